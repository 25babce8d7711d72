// The back half of the deflate encoder: it gathers literals and matches, and writes them as blocks.
#pragma once

#include <array>
#include <bit>
#include <cstdint>

#include "compression/bit_output.h"
#include "compression/bits.h"
#include "compression/deflate_format.h"

namespace orbaxw::deflate {

// A block's tokens are measured as if packed: a byte for a literal, three for a match, and a flag
// bit for each.
constexpr unsigned kSmallPartition = 0x5000;
constexpr unsigned kLargePartition = 0x6000;

class BlockWriter {
public:
    void Start(ByteSink& sink);
    void SetPartition(unsigned bytes) { partitionBits_ = bytes * 8; }

    void AddLiteral(uint8_t byte) {
        tokens_[tokenCount_++] = {byte, kNoDistance, 0};
        ++headCounts_[byte];
        packedBits_ += 1 + 8;
    }

    void AddMatch(unsigned length, unsigned distance) {
        const unsigned head = kFirstMatchHead + length - kMinMatch;
        const unsigned extraBits = std::bit_width((distance - 1) | 2) - 2;
        const unsigned symbol = 2 * extraBits + ((distance - 1) >> extraBits);
        tokens_[tokenCount_++] = {head, symbol, LowBits(distance - 1, extraBits)};
        ++headCounts_[head];
        ++distanceCounts_[symbol];
        packedBits_ += 1 + 3 * 8;
    }

    // A block ends only after a whole group of tokens.
    bool Full() const { return packedBits_ >= partitionBits_ && tokenCount_ % kGroupSize == 0; }

    // `behind` is the input that is still at hand, up to the end of the last token. WriteBlock
    // gives false once the sink wants no more.
    bool WriteBlock(ByteView behind);
    void Finish(ByteView behind);

    uint64_t Size() const { return output_.Size(); }

private:
    // A token's head is a literal, or from kFirstMatchHead on the length of a match.
    static constexpr unsigned kFirstMatchHead = 256;
    static constexpr unsigned kHeads = kFirstMatchHead + kMaxMatch - kMinMatch + 1;
    static constexpr unsigned kNoDistance = kDistanceSymbols - 1;  // no match of ours is that far
    static constexpr unsigned kGroupSize = 16;

    class Token {
    public:
        Token() = default;
        Token(unsigned head, unsigned distanceSymbol, uint64_t distanceExtra)
            : word_(distanceExtra << 16 | distanceSymbol << 9 | head) {}

        unsigned Head() const { return word_ % kHeads; }
        unsigned DistanceSymbol() const { return word_ >> 9 & (kDistanceSymbols - 1); }
        uint64_t DistanceExtra() const { return word_ >> 16; }

    private:
        uint32_t word_;
    };

    struct Census;
    class DynamicHeader;

    void ClearBlock();
    Census TakeCensus() const;
    void SendBlock(ByteView behind, bool last);
    void SendType(BlockType type) { output_.Put(static_cast<unsigned>(type), 2); }
    void SendStored(ByteView bytes);
    void SendTokens(const CodeLengths& lengths);

    BitOutput output_;
    size_t partitionBits_ = 0;
    size_t packedBits_ = 0;
    size_t tokenCount_ = 0;
    std::array<uint32_t, kHeads> headCounts_;
    std::array<uint32_t, kDistanceSymbols> distanceCounts_;
    std::array<Token, kLargePartition * 8 / (1 + 8) + kGroupSize> tokens_;
};

}  // namespace orbaxw::deflate
