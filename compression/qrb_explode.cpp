// The format is told in qrb_format.h. Every code is decoded with a single look-up, and matches are
// copied in whole words.
#include "compression/qrb_explode.h"

#include "compression/output_window.h"
#include "compression/shannon_fano.h"

namespace orbaxw {
namespace {

using namespace qrb;

// The fixed codes are complete, so any bits are a symbol.
class FixedCode {
public:
    explicit FixedCode(ByteView lengths) { table_.Build(lengths); }
    unsigned Decode(BitInput& input) const { return table_.Decode(input).value_or(0); }

private:
    ShannonFanoTable table_;
};

QrbResult DecodeTokens(BitInput& input, OutputWindow& output, unsigned literalMode,
                       unsigned dictionaryBits) {
    static const FixedCode literals(kLiteralCodeLengths);
    static const FixedCode lengths(kLengthCodeLengths);
    static const FixedCode distances(kDistanceCodeLengths);

    while (output.MakeRoom()) {
        if (input.Take(1) == 0) {
            const uint8_t byte =
                literalMode == kCodedLiterals ? literals.Decode(input) : input.Take(8);
            if (input.Overrun())
                return QrbResult::Truncated;
            output.Put(byte);
            continue;
        }
        const Range range = LengthRange(lengths.Decode(input));
        const ptrdiff_t bitsLeft = input.BitsLeft();
        const unsigned length = range.base + input.Take(range.extraBits);
        if (length == kEndLength)
            break;
        // The input may end within the end code's extra bits. Beyond the input, bits read as zeros,
        // so when every bit that came was a one, this was the end code.
        if (input.Overrun() && bitsLeft >= 0 &&
            range.base + LowBits(~0U, range.extraBits) == kEndLength &&
            length == range.base + LowBits(~0U, bitsLeft))
            break;
        const unsigned lowBits = LowDistanceBits(length, dictionaryBits);
        const unsigned high = distances.Decode(input);
        const unsigned distance = (high << lowBits | input.Take(lowBits)) + 1;
        if (input.Overrun() || !output.Copy(distance, length))
            return QrbResult::Truncated;
    }
    return QrbResult::Done;
}

}  // namespace

QrbResult explode(ByteSource& source, ByteSink& sink) {
    BitInput input;
    input.Start(source);
    if (input.Unread().size() < kMinStreamSize)
        return QrbResult::TooShort;
    const unsigned literalMode = input.Take(8);
    const unsigned dictionaryBits = input.Take(8);
    if (dictionaryBits < kMinDictionaryBits || dictionaryBits > kMaxDictionaryBits)
        return QrbResult::BadDictionary;
    if (literalMode > kCodedLiterals)
        return QrbResult::BadLiteralMode;

    OutputWindow output;
    output.Start(sink);
    const QrbResult result = DecodeTokens(input, output, literalMode, dictionaryBits);
    output.Flush();
    return result;
}

}  // namespace orbaxw
