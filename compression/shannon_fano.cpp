/*
 * Turns code lengths into prefix codes, and those into a table indexed by the next longest_ bits
 * of input. Build must come before Decode, which peeks at the widest code's bits but takes only
 * those of the code it found.
 */
#include "compression/shannon_fano.h"

namespace orbaxw {

// The code space is dealt out from the bottom: the longest codes first, the last symbol first.
std::vector<Code> gen_table(ByteView lengths) {
    std::vector<Code> codes(lengths.size());
    uint32_t taken = 0;
    for (unsigned length = kMaxShannonFanoLength; length > 0; --length) {
        const unsigned unusedBits = kMaxShannonFanoLength - length;
        for (size_t symbol = lengths.size(); symbol-- > 0;) {
            if (lengths[symbol] != length)
                continue;
            // Codes are counted from the top bit but stored reversed, first bit lowest. Lengths 1,
            // 2, 2 give symbol 2 the code 00, symbol 1 the code 01 and symbol 0 the code 1.
            codes[symbol] = {ReverseBits(taken >> unusedBits, length), length};
            taken += 1U << unusedBits;
        }
    }
    if (taken > 1U << kMaxShannonFanoLength)
        codes.clear();
    return codes;
}

bool ShannonFanoTable::Build(ByteView lengths) {
    const std::vector<Code> codes = gen_table(lengths);
    longest_ = std::ranges::max(lengths);
    entries_ = std::vector<Entry>(size_t{1} << longest_);
    for (size_t symbol = 0; symbol < codes.size(); ++symbol) {
        const Code code = codes[symbol];
        // Bits above the code belong to whatever follows, so each value of them gets an entry:
        // with longest_ 4, a two-bit code stored as 2 fills 2, 6, 10 and 14.
        for (size_t bits = code.bits; bits < entries_.size(); bits += size_t{1} << code.width)
            entries_[bits] = {static_cast<uint8_t>(symbol), lengths[symbol]};
    }
    return !codes.empty();
}

std::optional<uint8_t> ShannonFanoTable::Decode(BitInput& input) const {
    const Entry entry = entries_[input.Peek(longest_)];
    if (entry.width == 0)
        return std::nullopt;
    input.Take(entry.width);
    return entry.symbol;
}

}  // namespace orbaxw
