/*
 * Checks DoUnshrink on data from a test encoder, which 7-Zip confirms first, and on lists of codes
 * that Pack turns into bits. The lists aim at what happens to the code table around a partial
 * clear: codes that are freed, given out again, or still in use as a prefix. The rest covers
 * malformed input, strings that would grow without end, and a full sink.
 */
#include "compression/unshrink.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/compression/other_programs.h"
#include "tests/support/legacy_encoders.h"
#include "tests/support/memory_streams.h"
#include "tests/support/sample_data.h"

namespace orbaxw::test {
namespace {

// This code is no data: the code after it is a request, either to widen the codes by one bit or to
// clear the table partially.
constexpr unsigned kControl = 256;
constexpr unsigned kWiden = 1;
constexpr unsigned kClear = 2;

// Follows the requests to widen.
std::string Pack(const std::vector<unsigned>& codes) {
    BitString bits;
    unsigned width = 9;
    for (size_t i = 0; i < codes.size(); ++i) {
        bits.Number(codes[i], width);
        // The request itself still has the old width; only the codes after it are wider.
        width += i > 0 && codes[i - 1] == kControl && codes[i] == kWiden;
    }
    return bits.Data();
}

TEST(Unshrink, DecodesEveryCodeSizeAndManyPartialClears) {
    const std::string data = SampleText(150'000) + std::string(40'000, 'a') + SampleNoise(40'000) +
                             SampleBinary(150'000);
    const std::string stream = Shrink(data);
    ASSERT_TRUE(SevenZipAgrees(stream, data, 1));
    for (const size_t piece : {size_t{7}, SIZE_MAX}) {
        MemorySource source(stream, piece);
        MemorySink sink;
        EXPECT_EQ(DoUnshrink(source, sink), WarningCode::None);
        EXPECT_TRUE(sink.Data() == data) << piece;
    }
}

TEST(Unshrink, FollowsStreamsWrittenByHand) {
    constexpr auto kSound = WarningCode::None;
    constexpr auto kMalformed = WarningCode::BadTable;
    // In "leaves are reused", "ab" and "bc" get 257 and 258, and the clear frees both since no
    // other code builds on them. The "d" then makes 257 anew as "cd". In "a code that is its own
    // prefix" the string before the clear was 257 itself, so the new 257 would point to itself. In
    // "no free code", 257 to 8191 are 7935 codes, one for each "a" after the first. They are used
    // up at the 7936th, and one more "a" still comes out before the refusal.
    const struct {
        const char* what;
        std::vector<unsigned> codes;
        std::string output;
        WarningCode result;
    } cases[] = {
        {"nothing", {}, "", kSound},
        {"the code being made", {'a', 257, 258}, "aaaaaa", kSound},
        {"leaves are reused", {'a', 'b', 'c', kControl, kClear, 'd', 257}, "abcdcd", kSound},
        {"a prefix that is being made",
         {'a', 'b', 'c', 258, kControl, kClear, 'd', 257},
         "abcbcdddd",
         kSound},
        {"a code that is its own prefix",
         {'a', 'b', 257, kControl, kClear, 'c', 257},
         "ababc",
         kMalformed},
        {"a string first", {257, 'a'}, "", kMalformed},
        {"an unknown request", {'a', kControl, 3, 'b'}, "a", kMalformed},
        {"no request", {'a', kControl}, "a", kMalformed},
        {"fourteen bits",
         {'a', kControl, kWiden, kControl, kWiden, kControl, kWiden, kControl, kWiden, 'b',
          kControl, kWiden, 'c'},
         "ab",
         kMalformed},
        {"no free code", std::vector<unsigned>(8000, 'a'), std::string(7937, 'a'), kMalformed},
    };
    for (const auto& [what, codes, output, result] : cases) {
        MemorySource source(Pack(codes));
        MemorySink sink;
        EXPECT_EQ(DoUnshrink(source, sink), result) << what;
        EXPECT_EQ(sink.Data(), output) << what;
    }
}

// Each use of a free code lengthens the string, and each clear frees the code again.
TEST(Unshrink, RefusesAStringThatGrowsWithoutEnd) {
    std::vector<unsigned> codes{'a'};
    // 8200 rounds are more than the 8192 codes that thirteen bits can tell apart. The codes 500 to
    // 502 fit in nine bits, so no request to widen is needed.
    for (unsigned round = 0; round < 8200; ++round)
        codes.insert(codes.end(), {500 + round % 3, kControl, kClear});
    MemorySource source(Pack(codes));
    MemorySink sink;
    EXPECT_EQ(DoUnshrink(source, sink), WarningCode::BadTable);
}

TEST(Unshrink, StopsWhenTheSinkIsFull) {
    MemorySource source(Shrink(SampleText(200'000)), 100);
    MemorySink sink(10);
    EXPECT_EQ(DoUnshrink(source, sink), WarningCode::None);
    uint8_t byte = 0;
    // Something must be left over, or the decoder went on reading for a sink that takes no more.
    EXPECT_EQ(source.Read({&byte, 1}), 1U);
}

}  // namespace
}  // namespace orbaxw::test
