// The checksum is the remainder of the data, read as one long polynomial. Where the processor
// multiplies without carries, 64 bytes a step are folded onto the bytes that follow them, which
// keeps the remainder. Elsewhere, and for the ends, eight tables take eight bytes a step.
#include "compression/crc.h"

#ifdef __x86_64__
#include <wmmintrin.h>
#endif

namespace orbaxw {
namespace {

constexpr size_t kSliceCount = 8;

// Entry [n][b] is what byte b adds to the register when n more bytes follow it.
struct SliceTables : std::array<std::array<uint32_t, 256>, kSliceCount> {
    SliceTables() {
        for (size_t byte = 0; byte < CrcTable.size(); ++byte) {
            uint32_t crc = byte;
            for (auto& table : *this)
                table[byte] = crc = CRC::CalcCrcByte(0, crc);
        }
    }
};

uint32_t CalcBySlices(uint32_t crc, ByteView bytes) {
    static const SliceTables tables;
    for (; bytes.size() >= kSliceCount; bytes = bytes.subspan(kSliceCount)) {
        const uint64_t word = Load<uint64_t>(bytes.data()) ^ crc;
        crc = 0;
#pragma GCC unroll 8
        for (size_t i = 0; i < kSliceCount; ++i)
            crc ^= tables[kSliceCount - 1 - i][word >> 8 * i & 0xFF];
    }
    for (const uint8_t byte : bytes)
        crc = CRC::CalcCrcByte(byte, crc);
    return crc;
}

#ifdef __x86_64__

constexpr size_t kLaneSize = sizeof(__m128i);
constexpr size_t kLaneCount = 4;
constexpr size_t kStride = kLaneCount * kLaneSize;

// The remainder of x to the power 8 * bytes + 7.
constexpr uint32_t PowerOfX(size_t bytes) {
    uint32_t power = 1U << 24;
    while (bytes-- > 0)
        power = CRC::CalcCrcByte(0, power);
    return power;
}

// Adds a lane to the one that lies kDistance bytes further on.
template <size_t kDistance>
[[gnu::target("pclmul")]] __m128i Fold(__m128i lane, __m128i onto) {
    // Each half moves by the distance, give or take 32 bits; the product itself adds one more.
    constexpr uint32_t kForLowHalf = PowerOfX(kDistance + 3);
    constexpr uint32_t kForHighHalf = PowerOfX(kDistance - 5);
    const __m128i factors = _mm_set_epi64x(kForHighHalf, kForLowHalf);
    return _mm_clmulepi64_si128(lane, factors, 0x00) ^ _mm_clmulepi64_si128(lane, factors, 0x11) ^
           onto;
}

// Takes a whole number of strides, at least one.
[[gnu::target("pclmul")]] uint32_t CalcByFolding(uint32_t crc, ByteView bytes) {
    __m128i lanes[kLaneCount];
    std::memcpy(lanes, bytes.data(), kStride);
    lanes[0] ^= _mm_cvtsi32_si128(static_cast<int>(crc));
    for (size_t at = kStride; at < bytes.size(); at += kStride) {
#pragma GCC unroll 4
        for (size_t i = 0; i < kLaneCount; ++i)
            lanes[i] = Fold<kStride>(lanes[i], Load<__m128i>(&bytes[at + i * kLaneSize]));
    }
    const __m128i last = Fold<2 * kLaneSize>(Fold<kLaneSize>(lanes[0], lanes[1]),
                                             Fold<kLaneSize>(lanes[2], lanes[3]));
    return CalcBySlices(0, std::bit_cast<std::array<uint8_t, kLaneSize>>(last));
}

#endif

}  // namespace

void CRC::Calc(ByteView bytes) {
#ifdef __x86_64__
    if (bytes.size() >= kStride && __builtin_cpu_supports("pclmul")) {
        const size_t folded = bytes.size() / kStride * kStride;
        register_ = CalcByFolding(register_, bytes.first(folded));
        bytes = bytes.subspan(folded);
    }
#endif
    register_ = CalcBySlices(register_, bytes);
}

}  // namespace orbaxw
