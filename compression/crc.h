// The CRC-32 of ZIP and gzip.
#pragma once

#include <array>
#include <cstdint>

#include "base/bytes.h"

namespace orbaxw {

// Keeps a running checksum over data that may come in pieces: the table moves the register on by
// one byte, and reading the result inverts a copy, so more data can follow.
inline constexpr std::array<uint32_t, 256> CrcTable = [] {
    constexpr uint32_t kReflectedPolynomial = 0xEDB88320;
    std::array<uint32_t, 256> table{};
    for (uint32_t byte = 0; byte < table.size(); ++byte) {
        table[byte] = byte;
        for (int bit = 0; bit < 8; ++bit)
            table[byte] = table[byte] >> 1 ^ (table[byte] & 1 ? kReflectedPolynomial : 0);
    }
    return table;
}();

class CRC {
public:
    CRC() = default;
    // `start` is the raw register, not a finished checksum: CRC(0) reads as 0xFFFFFFFF.
    explicit CRC(uint32_t start) : register_(start) {}

    void Reset() { *this = CRC(); }
    void Calc(ByteView bytes);

    // The checksum of the bytes so far.
    operator uint32_t() const { return ~register_; }

    static constexpr uint32_t CalcCrcByte(uint8_t byte, uint32_t crc) {
        return crc >> 8 ^ CrcTable[(crc ^ byte) & 0xFF];
    }

private:
    uint32_t register_ = 0xFFFFFFFF;
};

}  // namespace orbaxw
