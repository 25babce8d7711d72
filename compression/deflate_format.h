// The numbers of the deflate format (RFC 1951), which its encoder and its decoder share.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

#include "compression/bits.h"

namespace orbaxw::deflate {

enum class BlockType { Stored, Fixed, Dynamic };

constexpr unsigned kMinMatch = 3;
constexpr unsigned kMaxMatch = 258;

// Literals, the end of a block and match lengths share one alphabet.
constexpr unsigned kEndOfBlock = 256;
constexpr unsigned kFirstLengthSymbol = 257;
constexpr unsigned kMaxMatchSymbol = 285;
constexpr unsigned kLiteralSymbols = 288;
constexpr unsigned kDistanceSymbols = 32;
constexpr unsigned kMaxCodeLength = 15;

constexpr Range LengthRange(unsigned symbol) {
    if (symbol == kMaxMatchSymbol)
        return {kMaxMatch, 0};
    const unsigned index = symbol - kFirstLengthSymbol;
    const unsigned extraBits = index < 4 ? 0 : index / 4 - 1;
    return {kMinMatch + ((index - 4 * extraBits) << extraBits), extraBits};
}

constexpr Range DistanceRange(unsigned symbol) {
    const unsigned extraBits = symbol < 2 ? 0 : symbol / 2 - 1;
    return {1 + ((symbol - 2 * extraBits) << extraBits), extraBits};
}

// A dynamic block opens with its code lengths, in an alphabet of the 16 lengths and three runs.
constexpr unsigned kRepeatPrevious = 16;
constexpr unsigned kFewZeros = 17;
constexpr unsigned kManyZeros = 18;
constexpr unsigned kHeaderSymbols = 19;
constexpr unsigned kMinHeaderSymbols = 4;
constexpr unsigned kMaxHeaderCodeLength = 7;
constexpr std::array<uint8_t, kHeaderSymbols> kHeaderOrder{16, 17, 18, 0, 8,  7, 9,  6, 10, 5,
                                                           11, 4,  12, 3, 13, 2, 14, 1, 15};

constexpr Range RunRange(unsigned symbol) {
    constexpr Range kRuns[] = {{3, 2}, {3, 3}, {11, 7}};
    return symbol < kRepeatPrevious ? Range{1, 0} : kRuns[symbol - kRepeatPrevious];
}

// The code lengths of a block's two alphabets.
struct CodeLengths {
    std::array<uint8_t, kLiteralSymbols> literals{};
    std::array<uint8_t, kDistanceSymbols> distances{};
};

inline CodeLengths FixedCodeLengths() {
    CodeLengths lengths;
    lengths.literals.fill(8);
    std::fill(&lengths.literals[144], &lengths.literals[256], 9);
    std::fill(&lengths.literals[256], &lengths.literals[280], 7);
    lengths.distances.fill(5);
    return lengths;
}

}  // namespace orbaxw::deflate
