// A short block gets the fixed codes; one with matches worth speaking of, codes of its own; and one
// that is nearly all literals is stored if that is shorter.
//
// Tokens are sent without a branch: a match's length and its extra bits are one entry in the table
// that also holds the literals, and a literal carries a distance whose code is empty.
#include "compression/deflate_blocks.h"

#include "compression/huffman.h"

namespace orbaxw::deflate {
namespace {

// Turns the tokens and counts gathered since the last block into one deflate block. SendBlock sums
// the counts into a census, builds code lengths from it, and has census and header work out their
// size in bits, so that a stored block can be weighed against a dynamic one before the type is
// sent. The steps share the token array, its counts and the output. Start must come first,
// WriteBlock clears the block for the next one, and Finish sends what is left as the last block,
// even if that is empty.
constexpr unsigned kFixedBlockBelow = 300;  // bytes of input
constexpr unsigned kLiteralsPerMatchedByte = 32;
constexpr unsigned kStoredHeaderSize = 4;

// The format allows one more.
constexpr unsigned kLongestZeroRun = 137;
constexpr unsigned kLongestRepeat = 6;

constexpr auto kLengthSymbols = [] {
    std::array<uint16_t, kMaxMatch + 1> symbols{};
    // Each pass fills from its base to the end, and the next symbol overwrites what lies beyond
    // its own base. Symbol 265 starts at 11 and 266 at 13, so 11 and 12 keep 265. For the same
    // reason length 258 ends up with its own symbol, not the one before.
    for (unsigned symbol = kFirstLengthSymbol; symbol <= kMaxMatchSymbol; ++symbol)
        std::fill(symbols.begin() + LengthRange(symbol).base, symbols.end(), symbol);
    return symbols;
}();

// The lengths without the zeros at their end.
ByteView InUse(ByteView lengths, size_t atLeast) {
    // The floor is the smallest count that the header's fields can express, so zeros below it
    // stay.
    while (lengths.size() > atLeast && lengths.back() == 0)
        lengths = lengths.first(lengths.size() - 1);
    return lengths;
}

}  // namespace

// How often a block uses each symbol.
struct BlockWriter::Census {
    std::array<uint32_t, kLiteralSymbols> literals{};
    std::array<uint32_t, kDistanceSymbols> distances{};
    size_t literalCount = 0;
    size_t matchCount = 0;
    size_t matchedBytes = 0;

    size_t InputSize() const { return literalCount + matchedBytes; }

    bool MostlyLiterals() const {
        // The division rounds down: 6400 literals give 200, which passes with 199 matched bytes
        // but not with 200.
        return matchCount < 2 || literalCount / kLiteralsPerMatchedByte > matchedBytes;
    }

    // The bits of all tokens and the end-of-block code, without the header.
    size_t CountBits(const CodeLengths& lengths) const {
        size_t bits = 0;
        for (unsigned symbol = 0; symbol <= kMaxMatchSymbol; ++symbol) {
            const unsigned extraBits = symbol > kEndOfBlock ? LengthRange(symbol).extraBits : 0;
            bits += literals[symbol] * (lengths.literals[symbol] + extraBits);
        }
        for (unsigned symbol = 0; symbol < kDistanceSymbols; ++symbol)
            bits +=
                distances[symbol] * (lengths.distances[symbol] + DistanceRange(symbol).extraBits);
        return bits;
    }
};

// The code lengths of both alphabets as one row of runs, and the code that those are sent in.
class BlockWriter::DynamicHeader {
public:
    // Keeps views into `lengths`, which must therefore outlive this object.
    explicit DynamicHeader(const CodeLengths& lengths)
        : literals_(InUse(lengths.literals, kFirstLengthSymbol)),
          distances_(InUse(lengths.distances, 1)) {
        std::array<uint8_t, kLiteralSymbols + kDistanceSymbols> row;
        const auto end =
            std::ranges::copy(distances_, std::ranges::copy(literals_, row.begin()).out).out;
        // Literal and distance lengths are adjacent in the row, so a run may cross from one
        // alphabet into the other, as the format allows. Each call may take only part of a run;
        // the loop then looks at the rest afresh.
        for (auto at = row.begin(); at != end;) {
            const auto other = std::find_if(at, end, [&](uint8_t length) { return length != *at; });
            at += *at == 0 ? AddZeros(other - at) : AddLengths(*at, other - at);
        }
        BuildCodeLengths(frequencies_, kMaxHeaderCodeLength, lengths_);
        // Lengths go out in kHeaderOrder, so only zeros at the end of that order can be dropped,
        // not those at the end of the alphabet.
        while (sentLengths_ > kMinHeaderSymbols && lengths_[kHeaderOrder[sentLengths_ - 1]] == 0)
            --sentLengths_;
    }

    size_t CountBits() const {
        // Must match what Send writes: three counts of 5, 5 and 4 bits, then 3 bits for each
        // length sent.
        size_t bits = 5 + 5 + 4 + 3 * sentLengths_;
        for (unsigned symbol = 0; symbol < kHeaderSymbols; ++symbol)
            bits += frequencies_[symbol] * (lengths_[symbol] + RunRange(symbol).extraBits);
        return bits;
    }

    void Send(BitOutput& output) const {
        output.Put(literals_.size() - kFirstLengthSymbol, 5);
        output.Put(distances_.size() - 1, 5);
        output.Put(sentLengths_ - kMinHeaderSymbols, 4);
        for (const uint8_t symbol : std::span(kHeaderOrder).first(sentLengths_))
            output.Put(lengths_[symbol], 3);

        std::array<Code, kHeaderSymbols> codes;
        AssignCanonicalCodes(lengths_, codes);
        for (const Run& run : std::span(runs_).first(runCount_)) {
            const Code code = codes[run.symbol];
            const Range range = RunRange(run.symbol);
            // The run's size goes above its code as an offset from the base: 137 zeros, with a
            // base of 11, send 126 in 7 bits. A single length is a run of 1, so its offset has to
            // come out as 0.
            output.Put(code.bits | (run.size - range.base) << code.width,
                       code.width + range.extraBits);
        }
    }

private:
    struct Run {
        uint8_t symbol;
        uint8_t size;
    };

    // These take as much of a run of equal lengths as they like, and say how much that was.
    unsigned Add(uint8_t symbol, uint8_t size) {
        // Every run covers at least one length of the row, so the array cannot overflow.
        runs_[runCount_++] = {symbol, size};
        ++frequencies_[symbol];
        return size;
    }

    // 140 zeros become a run of 137 here and, on the next call, one of 3. One or two zeros are
    // sent singly.
    unsigned AddZeros(unsigned size) {
        if (size < RunRange(kFewZeros).base)
            return Add(0, 1);
        if (size < RunRange(kManyZeros).base)
            return Add(kFewZeros, size);
        return Add(kManyZeros, std::min(size, kLongestZeroRun));
    }

    unsigned AddLengths(uint8_t length, unsigned size) {
        constexpr unsigned kShortestRepeat = RunRange(kRepeatPrevious).base;
        // A repeat refers to the length before it, so the first is sent as itself. Of eight equal
        // lengths, one goes plainly, six as a repeat, and the last is left to the next call.
        unsigned taken = Add(length, 1);
        if (size - taken < kShortestRepeat)
            return taken;
        do {
            taken += Add(kRepeatPrevious, std::min(size - taken, kLongestRepeat));
        } while (size - taken > kShortestRepeat);
        return taken;
    }

    ByteView literals_;
    ByteView distances_;
    std::array<Run, kLiteralSymbols + kDistanceSymbols> runs_{};
    size_t runCount_ = 0;
    std::array<uint32_t, kHeaderSymbols> frequencies_{};
    std::array<uint8_t, kHeaderSymbols> lengths_{};
    size_t sentLengths_ = kHeaderSymbols;
};

void BlockWriter::Start(ByteSink& sink) {
    output_.Start(sink);
    // Resets the partition, so a caller that wants another must set it after Start.
    SetPartition(kSmallPartition);
    ClearBlock();
}

bool BlockWriter::WriteBlock(ByteView behind) {
    SendBlock(behind, false);
    ClearBlock();
    // Room is made after each block, because the pen checks no bounds while tokens are sent.
    return output_.MakeRoom();
}

void BlockWriter::Finish(ByteView behind) {
    SendBlock(behind, true);
    output_.Finish();
}

void BlockWriter::ClearBlock() {
    packedBits_ = 0;
    tokenCount_ = 0;
    // The count arrays have no initial values of their own, so this must run before the first
    // token is added. Old tokens may stay, as tokenCount_ hides them.
    headCounts_.fill(0);
    distanceCounts_.fill(0);
}

BlockWriter::Census BlockWriter::TakeCensus() const {
    Census census{.distances = distanceCounts_};
    std::copy_n(headCounts_.begin(), kFirstMatchHead, census.literals.begin());
    // Each block ends with this symbol once, so it needs a code even though no token stands for
    // it.
    census.literals[kEndOfBlock] = 1;
    for (unsigned length = kMinMatch; length <= kMaxMatch; ++length) {
        const uint32_t count = headCounts_[kFirstMatchHead + length - kMinMatch];
        census.literals[kLengthSymbols[length]] += count;
        census.matchCount += count;
        census.matchedBytes += count * length;
    }
    census.literalCount = tokenCount_ - census.matchCount;
    return census;
}

void BlockWriter::SendBlock(ByteView behind, bool last) {
    output_.Put(last, 1);
    const Census census = TakeCensus();
    const size_t size = census.InputSize();
    if (size < kFixedBlockBelow) {
        SendType(BlockType::Fixed);
        SendTokens(FixedCodeLengths());
        return;
    }

    CodeLengths lengths;
    BuildCodeLengths(census.literals, kMaxCodeLength, lengths.literals);
    BuildCodeLengths(census.distances, kMaxCodeLength, lengths.distances);
    const DynamicHeader header(lengths);
    // A stored block copies the raw input, which is possible only while the window still holds all
    // of it.
    if (census.MostlyLiterals() && size <= behind.size() &&
        8 * (kStoredHeaderSize + size) < header.CountBits() + census.CountBits(lengths)) {
        SendStored(behind.last(size));
        return;
    }
    SendType(BlockType::Dynamic);
    header.Send(output_);
    SendTokens(lengths);
}

void BlockWriter::SendStored(ByteView bytes) {
    SendType(BlockType::Stored);
    output_.PadToByte();
    output_.Put(bytes.size(), 16);
    // Put does not mask, so the size must fit in 16 bits. It does: a block holds at most 21861
    // tokens, and comes here only with few matched bytes.
    output_.Put(bytes.size() ^ 0xFFFF, 16);
    output_.PutBytes(bytes);
}

void BlockWriter::SendTokens(const CodeLengths& lengths) {
    std::array<Code, kLiteralSymbols> literals;
    AssignCanonicalCodes(lengths.literals, literals);
    std::array<Code, kHeads> heads;
    std::copy_n(literals.begin(), kFirstMatchHead, heads.begin());
    for (unsigned length = kMinMatch; length <= kMaxMatch; ++length) {
        const Code code = literals[kLengthSymbols[length]];
        const Range range = LengthRange(kLengthSymbols[length]);
        heads[kFirstMatchHead + length - kMinMatch] = {
            code.bits | (length - range.base) << code.width, code.width + range.extraBits};
    }

    std::array<Code, kDistanceSymbols> distances;
    AssignCanonicalCodes(lengths.distances, distances);
    // Literals carry this symbol with no extra bits, so its empty code and zero width add nothing
    // to the output, whatever the code lengths say.
    distances[kNoDistance] = {};
    std::array<uint32_t, kDistanceSymbols> distanceWidths{};  // with the extra bits
    for (unsigned symbol = 0; symbol < kNoDistance; ++symbol)
        distanceWidths[symbol] = distances[symbol].width + DistanceRange(symbol).extraBits;

    // A local copy can live in registers during the loop. It must be put back before the
    // end-of-block code, which goes through the output's own pen.
    BitPen pen = output_.Pen();
    for (const Token token : std::span(tokens_).first(tokenCount_)) {
        const Code head = heads[token.Head()];
        const Code distance = distances[token.DistanceSymbol()];
        const uint64_t tail = distance.bits | token.DistanceExtra() << distance.width;
        // One Put takes a whole token: at most 15 + 5 bits for the length and 15 + 13 for the
        // distance, 48 in all and within its limit of 56.
        pen.Put(head.bits | tail << head.width,
                head.width + distanceWidths[token.DistanceSymbol()]);
    }
    output_.Pen() = pen;
    output_.Put(literals[kEndOfBlock]);
}

}  // namespace orbaxw::deflate
