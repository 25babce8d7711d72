// The format of method 10, which its encoder and its decoder share.
//
// Two bytes give the literal mode and the dictionary's size. Then one bit tells each literal (0)
// from a match (1): its length, the high six bits of its distance, and the low bits plain. All
// codes are fixed, and a length beyond the longest ends the stream.
#pragma once

#include <array>
#include <cstdint>

#include "compression/bits.h"

namespace orbaxw {

enum class QrbResult { Done, BadDictionary, BadLiteralMode, TooShort, Truncated };

namespace qrb {

constexpr unsigned kPlainLiterals = 0;
constexpr unsigned kCodedLiterals = 1;

// The header names the dictionary by the low bits of a distance within it.
constexpr unsigned kMinDictionaryBits = 4;
constexpr unsigned kMaxDictionaryBits = 6;
constexpr unsigned kHighDistanceBits = 6;

constexpr size_t kMinStreamSize = 5;
constexpr unsigned kMinMatch = 2;
constexpr unsigned kEndLength = 519;

constexpr unsigned LowDistanceBits(unsigned length, unsigned dictionaryBits) {
    return length == kMinMatch ? 2 : dictionaryBits;
}

constexpr Range LengthRange(unsigned symbol) {
    constexpr unsigned kLastExact = 7;
    if (symbol <= kLastExact)
        return {kMinMatch + symbol, 0};
    const unsigned extraBits = symbol - kLastExact;
    return {kMinMatch + 6 + (1U << extraBits), extraBits};
}

// clang-format off
inline constexpr std::array<uint8_t, 16> kLengthCodeLengths{
     3,  2,  3,  3,  4,  4,  4,  5,  5,  5,  5,  6,  6,  6,  7,  7,
};

inline constexpr std::array<uint8_t, 1 << kHighDistanceBits> kDistanceCodeLengths{
     2,  4,  4,  5,  5,  5,  5,  6,  6,  6,  6,  6,  6,  6,  6,  6,
     6,  6,  6,  6,  6,  6,  7,  7,  7,  7,  7,  7,  7,  7,  7,  7,
     7,  7,  7,  7,  7,  7,  7,  7,  7,  7,  7,  7,  7,  7,  7,  7,
     8,  8,  8,  8,  8,  8,  8,  8,  8,  8,  8,  8,  8,  8,  8,  8,
};

inline constexpr std::array<uint8_t, 256> kLiteralCodeLengths{
    11, 12, 12, 12, 12, 12, 12, 12, 12,  8,  7, 12, 12,  7, 12, 12,
    12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 13, 12, 12, 12, 12, 12,
     4, 10,  8, 12, 10, 12, 10,  8,  7,  7,  8,  9,  7,  6,  7,  8,
     7,  6,  7,  7,  7,  7,  8,  7,  7,  8,  8, 12, 11,  7,  9, 11,
    12,  6,  7,  6,  6,  5,  7,  8,  8,  6, 11,  9,  6,  7,  6,  6,
     7, 11,  6,  6,  6,  7,  9,  8,  9,  9, 11,  8, 11,  9, 12,  8,
    12,  5,  6,  6,  6,  5,  6,  6,  6,  5, 11,  7,  5,  6,  5,  5,
     6, 10,  5,  5,  5,  5,  8,  7,  8,  8, 10, 11, 11, 12, 12, 12,
    13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13,
    13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13,
    13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13,
    12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12,
    12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12,
    12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12,
    13, 12, 13, 13, 13, 12, 13, 13, 13, 12, 13, 13, 13, 13, 12, 13,
    13, 13, 12, 12, 12, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13,
};
// clang-format on

}  // namespace qrb
}  // namespace orbaxw
