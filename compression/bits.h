// Small steps on bits and bytes that the codecs share.
#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>

#include "base/byte_stream.h"

namespace orbaxw {

// Bits as they are sent, the lowest first.
struct Code {
    uint32_t bits = 0;
    uint32_t width = 0;
};

// What a length or distance symbol stands for: a base, plus a number in the bits behind its code.
struct Range {
    unsigned base;
    unsigned extraBits;
};

constexpr uint64_t LowBits(uint64_t value, unsigned count) {
    return value & ((uint64_t{1} << count) - 1);
}

// Prefix codes are defined from their first bit down, but streams fill from the lowest bit up.
constexpr uint32_t ReverseBits(uint32_t code, unsigned length) {
    code = (code & 0x5555) << 1 | (code >> 1 & 0x5555);
    code = (code & 0x3333) << 2 | (code >> 2 & 0x3333);
    code = (code & 0x0F0F) << 4 | (code >> 4 & 0x0F0F);
    code = (code & 0x00FF) << 8 | (code >> 8 & 0x00FF);
    return code >> (16 - length);
}

struct Match {
    unsigned length = 1;  // 1: there is none
    unsigned distance = 0;
};

// CommonLength may look at this many bytes beyond its limit.
constexpr size_t kCompareSlack = sizeof(uint64_t);

// How many bytes two strings share, up to `limit`.
inline unsigned CommonLength(const uint8_t* a, const uint8_t* b, unsigned limit) {
    for (unsigned length = 0; length < limit; length += sizeof(uint64_t)) {
        if (const uint64_t differing = Load<uint64_t>(a + length) ^ Load<uint64_t>(b + length))
            return std::min(length + std::countr_zero(differing) / 8U, limit);
    }
    return limit;
}

// Falls short only at the end of the input, so that what an encoder writes does not depend on the
// pieces that its input comes in.
inline size_t ReadFully(ByteSource& source, ByteSpan buffer) {
    size_t filled = 0;
    while (filled < buffer.size()) {
        const size_t count = source.Read(buffer.subspan(filled));
        if (count == 0)
            break;
        filled += count;
    }
    return filled;
}

}  // namespace orbaxw
