/*
 * Checks DoExplode against streams from a test encoder and against trees and tokens built by hand.
 * Sample data goes through Implode, is confirmed by 7-Zip and only then decoded, so that a mistake
 * in the encoder is not blamed on the decoder. The hand-made streams lean on kFlatTree, whose
 * codes are easy to work out.
 */
#include "compression/explode.h"

#include <gtest/gtest.h>

#include "tests/compression/other_programs.h"
#include "tests/support/legacy_encoders.h"
#include "tests/support/memory_streams.h"
#include "tests/support/sample_data.h"

namespace orbaxw::test {
namespace {

using namespace std::string_literals;

// 64 codes of six bits: symbol n has the code 63 - n.
const std::string kFlatTree = "\x03\xF5\xF5\xF5\xF5";

TEST(Explode, DecodesAllFourVariants) {
    const std::string data =
        SampleText(60'000) + std::string(300'000, 'a') + SampleBinary(60'000) + SampleNoise(9000);
    // Flag 2 selects the 8 KB dictionary instead of 4 KB and flag 4 adds a tree for literals, so
    // the four values cover each pairing.
    for (const uint16_t flags : {0, 2, 4, 6}) {
        const std::string stream = Implode(data, flags);
        ASSERT_TRUE(SevenZipAgrees(stream, data, 6, flags)) << flags;
        MemorySource source(stream, 1000);
        MemorySink sink(data.size());
        EXPECT_EQ(DoExplode(source, sink, flags), WarningCode::None);
        EXPECT_TRUE(sink.Data() == data) << flags;
    }
}

TEST(Explode, FindsZerosBeforeTheFirstByte) {
    BitString tokens;
    tokens.Digits("1").Number('a', 8);
    // Code 63 is symbol 0, so the distance is 0 * 64 + 2 + 1 = 3, and symbol 4 gives the length 4
    // + 2 = 6. Two of the bytes copied lie before the "a" and must read as zero.
    tokens.Digits("0").Number(2, 6).Prefix(63, 6).Prefix(63 - 4, 6);  // 6 bytes from 3 back
    MemorySource source(kFlatTree + kFlatTree + tokens.Data());
    MemorySink sink;
    EXPECT_EQ(DoExplode(source, sink, 0), WarningCode::None);
    EXPECT_EQ(sink.Data(), "a\0\0a\0\0a"s);
}

// A tree is its number of runs less one, then a byte for each run: the number of codes less one in
// the high half, their length less one in the low half. So \xF5 is 16 codes of six bits, and \xE5
// in its place leaves 63 codes instead of 64. With \xF4, 48 codes of six bits and 16 of five would
// need 48/64 + 16/32 = 1.25 of the code space.
TEST(Explode, RefusesBadTrees) {
    const std::string tokens(100, '\xFF');
    const struct {
        const char* what;
        std::string stream;
        uint16_t flags;
    } cases[] = {
        {"no input", "", 0},
        {"cut short", kFlatTree + "\x04\xF6\xF6\xF6\xE6", 0},
        {"too many runs", '\x40' + std::string(65, '\x06') + kFlatTree + tokens, 0},
        {"too many codes", "\x04\xF6\xF6\xF6\xF6\x06" + kFlatTree + tokens, 0},
        {"too few codes", kFlatTree + "\x03\xF5\xF5\xF5\xE5" + tokens, 0},
        {"codes too short to differ", "\x03\xF5\xF5\xF5\xF4" + kFlatTree + tokens, 0},
        {"too few literals", kFlatTree + kFlatTree + kFlatTree + tokens, kImplodeLiteralTree},
    };
    for (const auto& [what, stream, flags] : cases) {
        MemorySource source(stream);
        MemorySink sink;
        EXPECT_EQ(DoExplode(source, sink, flags),
                  flags ? WarningCode::BadLiteralTable : WarningCode::BadTable)
            << what;
        EXPECT_EQ(sink.Data(), "") << what;
    }
}

TEST(Explode, StopsWhenTheSinkIsFull) {
    // Zero bits read as matches of 65 bytes or more, so the first one already overfills a sink of
    // ten bytes.
    MemorySource source(kFlatTree + kFlatTree + std::string(10'000, '\0'), 100);
    MemorySink sink(10);
    EXPECT_EQ(DoExplode(source, sink, 0), WarningCode::None);
    uint8_t byte = 0;
    // A byte left in the source shows that decoding stopped early instead of running through the
    // input.
    EXPECT_EQ(source.Read({&byte, 1}), 1U);
}

}  // namespace
}  // namespace orbaxw::test
