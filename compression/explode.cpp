// An imploded stream opens with the code lengths of two or three trees: literals (if they are
// coded), lengths and distances. Then one bit tells each literal from a match within the last 4 or
// 8 KB. Every code is decoded with a single look-up, and matches are copied in whole words.
#include "compression/explode.h"

#include <array>

#include "compression/output_window.h"
#include "compression/shannon_fano.h"

namespace orbaxw {
namespace {

constexpr size_t kLiteralCodes = 256;
constexpr size_t kMatchCodes = 64;
constexpr unsigned kLongLengthCode = kMatchCodes - 1;  // a byte follows, to be added

// A last token may reach this far into the zeros behind the input.
constexpr ptrdiff_t kGraceBits = 8;

// A count of runs, then a byte for each with its size and its code length: all three less one.
bool expand_bit_tab(BitInput& input, ByteSpan lengths) {
    for (unsigned runs = input.Take(8) + 1; runs > 0; --runs) {
        const uint8_t length = input.Take(4) + 1;
        const size_t size = input.Take(4) + 1;
        if (size > lengths.size())
            return false;
        std::fill_n(lengths.begin(), size, length);
        lengths = lengths.subspan(size);
    }
    return lengths.empty() && !input.Overrun();
}

class Explode {
public:
    Explode(ByteSource& source, ByteSink& sink, uint16_t flags)
        : codedLiterals_(flags & kImplodeLiteralTree),
          lowDistanceBits_(flags & kImplodeLargeWindow ? 7 : 6) {
        input_.Start(source);
        output_.Start(sink);
    }

    WarningCode Run() {
        if (codedLiterals_ && !ReadTree(literals_, kLiteralCodes))
            return WarningCode::BadLiteralTable;
        if (!ReadTree(lengths_, kMatchCodes) || !ReadTree(distances_, kMatchCodes))
            return WarningCode::BadTable;
        while (output_.MakeRoom() && (input_.Take(1) ? DecodeLiteral() : DecodeMatch())) {
        }
        output_.Flush();
        return WarningCode::None;
    }

private:
    bool ReadTree(ShannonFanoTable& table, size_t codeCount) {
        std::array<uint8_t, kLiteralCodes> storage{};
        const ByteSpan lengths(storage.data(), codeCount);
        return expand_bit_tab(input_, lengths) && table.Build(lengths);
    }

    bool Exhausted() const { return input_.BitsLeft() < -kGraceBits; }

    // These give false when there is no such token.
    bool DecodeLiteral() {
        const std::optional<uint8_t> byte =
            codedLiterals_ ? literals_.Decode(input_) : input_.Take(8);
        if (!byte || Exhausted())
            return false;
        output_.Put(*byte);
        return true;
    }

    bool DecodeMatch() {
        const unsigned low = input_.Take(lowDistanceBits_);
        const std::optional<uint8_t> high = distances_.Decode(input_);
        const std::optional<uint8_t> code = lengths_.Decode(input_);
        if (!high || !code)
            return false;
        const size_t distance = (*high << lowDistanceBits_ | low) + 1;
        size_t length = (codedLiterals_ ? 3 : 2) + *code;
        if (*code == kLongLengthCode)
            length += input_.Take(8);
        if (Exhausted())
            return false;
        // Zeros lie before the first byte.
        for (; length > 0 && !output_.Copy(distance, length); --length)
            output_.Put(0);
        return true;
    }

    const bool codedLiterals_;
    const unsigned lowDistanceBits_;
    BitInput input_;
    OutputWindow output_;
    ShannonFanoTable literals_;
    ShannonFanoTable lengths_;
    ShannonFanoTable distances_;
};

}  // namespace

WarningCode DoExplode(ByteSource& source, ByteSink& sink, uint16_t flags) {
    return Explode(source, sink, flags).Run();
}

}  // namespace orbaxw
