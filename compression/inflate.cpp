// A deflate stream is a row of blocks: stored, or made of Huffman-coded literals and matches. In
// Deflate64 the last length symbol carries 16 extra bits.
//
// One look-up gives all there is to know of a symbol, extra bits included; one fill of the bit
// buffer serves a whole match; the next symbol is looked up before a match is copied, in whole
// words; and both buffers have margins, so their ends are checked once for each round.
#include "compression/inflate.h"

#include <optional>
#include <utility>

#include "compression/bit_input.h"
#include "compression/deflate_format.h"
#include "compression/output_window.h"

namespace orbaxw {
namespace {

using namespace deflate;

// What a code stands for, packed so that the hot loop can use each field with one instruction. From
// the top: 16 bits of base, 3 of kind, 5 of code length and 8 of width.
class Entry {
public:
    enum Kind : uint32_t {
        Number = 0,  // a base and extra bits: a length, a distance or a symbol of the header
        Literal = 1 << 15,
        Link = 1 << 14,  // to the table for the rest of a long code, indexed by the extra bits
        Stop = 1 << 13,  // anything that the hot loop leaves to its caller
    };

    Entry() = default;
    constexpr Entry(Kind kind, unsigned base, unsigned extraBits = 0)
        : word_(base << 16 | kind | extraBits) {}

    Entry WithCodeLength(unsigned length) const {
        Entry entry = *this;
        entry.word_ += length << 8 | length;
        return entry;
    }

    [[gnu::always_inline]] bool Is(uint32_t kinds) const { return word_ & kinds; }
    [[gnu::always_inline]] unsigned Base() const { return word_ >> 16; }

    // Of the code and its extra bits together.
    [[gnu::always_inline]] unsigned Width() const { return word_ & 0x3F; }

    // `bits` begin with the code.
    [[gnu::always_inline]] unsigned Value(uint64_t bits) const {
        return Base() + (LowBits(bits, Width()) >> (word_ >> 8 & 0x1F));
    }

private:
    uint32_t word_;
};

// The base of a Stop entry.
enum StopReason { kInvalid, kBlockEnds, kLongMatch };
constexpr Entry kInvalidEntry(Entry::Stop, kInvalid);

// Fills `table` for the canonical code with these lengths. False when they over- or under-fill the
// code space, which only a lone code may do.
bool BuildTable(ByteView lengths, const Entry* meanings, unsigned rootBits, Entry* table) {
    std::array<uint16_t, kMaxCodeLength + 1> counts{};
    for (const uint8_t length : lengths)
        ++counts[length];

    std::array<uint16_t, kMaxCodeLength + 1> starts;
    unsigned used = 0;
    unsigned space = 0;
    for (unsigned length = 1; length <= kMaxCodeLength; ++length) {
        starts[length] = used;
        used += counts[length];
        space += counts[length] << (kMaxCodeLength - length);
    }
    if (space != 1U << kMaxCodeLength && used > 1)
        return false;

    std::array<uint16_t, kLiteralSymbols> sorted;
    starts[0] = used;
    for (unsigned symbol = 0; symbol < lengths.size(); ++symbol)
        sorted[starts[lengths[symbol]]++] = symbol;

    // The table doubles with each length, which repeats the shorter codes wherever they belong.
    const uint16_t* symbol = sorted.data();
    unsigned code = 0;
    table[0] = kInvalidEntry;
    for (unsigned length = 1; length <= rootBits; ++length, code *= 2) {
        const size_t half = size_t{1} << (length - 1);
        std::copy_n(table, half, table + half);
        for (unsigned left = counts[length]; left > 0; --left)
            table[ReverseBits(code++, length)] = meanings[*symbol++].WithCodeLength(length);
    }

    // Longer codes get one table for each root, wide enough for the longest code of all.
    unsigned longest = kMaxCodeLength;
    while (longest > rootBits && counts[longest] == 0)
        --longest;
    const unsigned linkSize = 1U << (longest - rootBits);
    unsigned end = 1U << rootBits;
    for (unsigned length = rootBits + 1; length <= longest; ++length, code *= 2) {
        for (unsigned left = counts[length]; left > 0; --left) {
            const unsigned bits = ReverseBits(code++, length);
            Entry& link = table[LowBits(bits, rootBits)];
            if (!link.Is(Entry::Link)) {
                link = Entry(Entry::Link, end, longest - rootBits).WithCodeLength(rootBits);
                std::fill_n(table + end, linkSize, kInvalidEntry);
                end += linkSize;
            }
            for (unsigned i = bits >> rootBits; i < linkSize; i += 1U << (length - rootBits))
                table[link.Base() + i] = meanings[*symbol].WithCodeLength(length);
            ++symbol;
        }
    }
    return true;
}

template <unsigned kSymbols, unsigned kRootBits, unsigned kLongestCode>
struct Alphabet {
    bool Build(ByteView lengths) {
        return BuildTable(lengths, meanings.data(), kRootBits, table.data());
    }

    // May give a link.
    [[gnu::always_inline]] Entry Root(uint64_t bits) const {
        return table[LowBits(bits, kRootBits)];
    }

    [[gnu::always_inline]] Entry Find(uint64_t bits) const {
        const Entry entry = Root(bits);
        if (entry.Is(Entry::Link)) [[unlikely]]
            return table[entry.Value(bits)];
        return entry;
    }

    // In a complete code at least two symbols lie behind each link.
    std::array<Entry, (1 << kRootBits) + (kSymbols / 2 << (kLongestCode - kRootBits))> table;
    std::array<Entry, kSymbols> meanings;
};

}  // namespace

class Inflate::Decoder {
public:
    Decoder();

    WarningCode Run(ByteSource& source, ByteSink& sink, Method method);
    ByteView Unread() const { return input_.Unread(); }

private:
    // Nothing while the stream goes on; else the result that it ends with.
    using Ending = std::optional<WarningCode>;

    Ending ReadBlock(BlockType type);
    Ending CopyStored();
    void UseFixedCodes();
    bool ReadDynamicCodes();
    bool ReadCodeLengths(ByteSpan lengths);
    Ending DecodeBlock();
    std::optional<Entry> DecodeRounds();
    Ending DecodeLongMatch();

    BitInput input_;
    OutputWindow output_;
    Alphabet<kLiteralSymbols, 11, kMaxCodeLength> literals_;
    Alphabet<kDistanceSymbols, 8, kMaxCodeLength> distances_;
    Alphabet<kHeaderSymbols, kMaxHeaderCodeLength, kMaxHeaderCodeLength> header_;
    Method method_ = Method::Deflate;
    bool haveFixedCodes_ = false;
};

Inflate::Decoder::Decoder() {
    literals_.meanings.fill(kInvalidEntry);
    for (unsigned symbol = 0; symbol < kEndOfBlock; ++symbol)
        literals_.meanings[symbol] = {Entry::Literal, symbol};
    literals_.meanings[kEndOfBlock] = {Entry::Stop, kBlockEnds};
    for (unsigned symbol = kFirstLengthSymbol; symbol <= kMaxMatchSymbol; ++symbol) {
        const Range range = LengthRange(symbol);
        literals_.meanings[symbol] = {Entry::Number, range.base, range.extraBits};
    }
    for (unsigned symbol = 0; symbol < kDistanceSymbols; ++symbol) {
        const Range range = DistanceRange(symbol);
        distances_.meanings[symbol] = {Entry::Number, range.base, range.extraBits};
    }
    for (unsigned symbol = 0; symbol < kHeaderSymbols; ++symbol)
        header_.meanings[symbol] = {Entry::Number, symbol};
}

WarningCode Inflate::Decoder::Run(ByteSource& source, ByteSink& sink, Method method) {
    if (std::exchange(method_, method) != method) {
        literals_.meanings[kMaxMatchSymbol] = method == Method::Deflate64
                                                  ? Entry(Entry::Stop, kLongMatch)
                                                  : Entry(Entry::Number, kMaxMatch);
        haveFixedCodes_ = false;
    }
    output_.Start(sink);
    input_.Start(source);
    if (input_.BitsLeft() == 0)
        return WarningCode::None;

    for (bool last = false; !last;) {
        last = input_.Take(1);
        const Ending ending = ReadBlock(static_cast<BlockType>(input_.Take(2)));
        // Whatever the zeros behind a cut stream seemed to say, the cut is the fault.
        if (input_.Overrun())
            return WarningCode::UnexpectedEnd;
        if (ending)
            return *ending;
    }
    output_.Flush();
    return WarningCode::None;
}

Inflate::Decoder::Ending Inflate::Decoder::ReadBlock(BlockType type) {
    switch (type) {
    case BlockType::Stored:
        return CopyStored();
    case BlockType::Fixed:
        UseFixedCodes();
        return DecodeBlock();
    case BlockType::Dynamic:
        return ReadDynamicCodes() ? DecodeBlock() : WarningCode::BadDeflateTable;
    }
    return WarningCode::BadBlockType;
}

Inflate::Decoder::Ending Inflate::Decoder::CopyStored() {
    input_.SkipToByte();
    size_t length = input_.Take(16);
    if ((input_.Take(16) ^ length) != 0xFFFF)
        return WarningCode::BadDeflateTable;
    while (length > 0) {
        if (!output_.MakeRoom())
            return WarningCode::None;
        const ByteView bytes = input_.TakeBytes(length);
        if (bytes.empty())
            return WarningCode::UnexpectedEnd;
        output_.Put(bytes);
        length -= bytes.size();
    }
    return std::nullopt;
}

void Inflate::Decoder::UseFixedCodes() {
    if (std::exchange(haveFixedCodes_, true))
        return;
    const CodeLengths lengths = FixedCodeLengths();
    literals_.Build(lengths.literals);
    distances_.Build(lengths.distances);
}

bool Inflate::Decoder::ReadDynamicCodes() {
    haveFixedCodes_ = false;
    const unsigned literalCount = input_.Take(5) + kFirstLengthSymbol;
    const unsigned distanceCount = input_.Take(5) + 1;
    const unsigned headerCount = input_.Take(4) + kMinHeaderSymbols;

    std::array<uint8_t, kHeaderSymbols> headerLengths{};
    for (unsigned i = 0; i < headerCount; ++i)
        headerLengths[kHeaderOrder[i]] = input_.Take(3);

    std::array<uint8_t, kLiteralSymbols + kDistanceSymbols> storage;
    const ByteSpan lengths(storage.data(), literalCount + distanceCount);
    return header_.Build(headerLengths) && ReadCodeLengths(lengths) &&
           literals_.Build(lengths.first(literalCount)) &&
           distances_.Build(lengths.last(distanceCount));
}

bool Inflate::Decoder::ReadCodeLengths(ByteSpan lengths) {
    for (size_t done = 0; done < lengths.size();) {
        const Entry entry = header_.Root(input_.Peek(kMaxHeaderCodeLength));
        if (entry.Is(Entry::Stop))
            return false;
        input_.Take(entry.Width());
        const unsigned symbol = entry.Base();
        if (symbol < kRepeatPrevious) {
            lengths[done++] = symbol;
            continue;
        }
        const Range range = RunRange(symbol);
        const size_t run = range.base + input_.Take(range.extraBits);
        if (run > lengths.size() - done || (symbol == kRepeatPrevious && done == 0))
            return false;
        std::fill_n(&lengths[done], run, symbol == kRepeatPrevious ? lengths[done - 1] : 0);
        done += run;
    }
    return true;
}

Inflate::Decoder::Ending Inflate::Decoder::DecodeBlock() {
    while (!input_.Overrun()) {
        if (!output_.MakeRoom())
            return WarningCode::None;
        input_.Fill();
        const std::optional<Entry> stop = DecodeRounds();
        if (!stop)
            continue;
        if (stop->Base() == kBlockEnds)
            return std::nullopt;
        if (stop->Base() == kInvalid)
            return WarningCode::BadDeflateTable;
        if (const Ending ending = DecodeLongMatch())
            return ending;
    }
    return WarningCode::UnexpectedEnd;
}

// Goes on until a buffer needs attention, or until the Stop entry that it returns. A round is a
// few literals or a match, and starts with a full bit buffer and its first entry looked up.
std::optional<Entry> Inflate::Decoder::DecodeRounds() {
    BitCursor in = input_.Cursor();
    uint8_t* out = output_.Next();
    const uint8_t* const inLimit = input_.Limit();
    const uint8_t* const outLimit = output_.Limit();
    const uint8_t* const oldest = output_.Oldest();
    std::optional<Entry> stop;

    Entry entry = literals_.Root(in.bits);
    const auto putLiteral = [&]() __attribute__((always_inline)) {
        in.Drop(entry.Width());
        *out++ = entry.Base();
        entry = literals_.Root(in.bits);
    };
    do {
        if (entry.Is(Entry::Literal)) {
            putLiteral();
            if (entry.Is(Entry::Literal)) {
                putLiteral();
                if (entry.Is(Entry::Literal))
                    putLiteral();
            }
            in.Fill();
            continue;
        }
        if (entry.Is(Entry::Link | Entry::Stop)) [[unlikely]] {
            entry = literals_.Find(in.bits);
            if (entry.Is(Entry::Literal)) {
                putLiteral();
                in.Fill();
                continue;
            }
            if (entry.Is(Entry::Stop)) {
                in.Drop(entry.Width());
                stop = entry;
                break;
            }
        }
        const size_t length = entry.Value(in.bits);
        in.Drop(entry.Width());
        entry = distances_.Find(in.bits);
        const size_t distance = entry.Value(in.bits);
        in.Drop(entry.Width());
        // An invalid entry gives the distance 0, which wraps.
        if (distance - 1 >= static_cast<size_t>(out - oldest)) [[unlikely]] {
            stop = kInvalidEntry;
            break;
        }
        // A fill leaves all 64 bits valid, so at least 15 remain for this look-up.
        entry = literals_.Root(in.bits);
        in.Fill();
        CopyMatch(out, distance, length);
        out += length;
    } while (in.next < inLimit && out < outLimit);

    input_.Cursor() = in;
    output_.Next() = out;
    return stop;
}

// The extra value 0 is no match but a marker, at which the output so far is handed over.
Inflate::Decoder::Ending Inflate::Decoder::DecodeLongMatch() {
    const size_t extra = input_.Take(16);
    if (extra == 0)
        return input_.Overrun() || output_.Flush() ? Ending() : WarningCode::None;
    const uint32_t bits = input_.Peek(32);
    const Entry entry = distances_.Find(bits);
    input_.Take(entry.Width());
    if (entry.Is(Entry::Stop) || !output_.Copy(entry.Value(bits), kMinMatch + extra))
        return WarningCode::BadDeflateTable;
    return std::nullopt;
}

Inflate::Inflate() : decoder_(std::make_unique<Decoder>()) {}

Inflate::~Inflate() = default;

WarningCode Inflate::DoInflate(ByteSource& source, ByteSink& sink, Method method) {
    return decoder_->Run(source, sink, method);
}

ByteView Inflate::Unread() const {
    return decoder_->Unread();
}

}  // namespace orbaxw
