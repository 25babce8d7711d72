/*
 * Checks the code lengths that deflate::BuildCodeLengths derives from symbol frequencies, both for
 * small cases worked out by hand and for a skewed set that has to be squeezed under a length
 * limit.
 */
#include "compression/huffman.h"

#include <gmock/gmock.h>

#include <vector>

namespace orbaxw::test {
namespace {

using testing::ElementsAre;

Bytes LengthsFor(const std::vector<uint32_t>& frequencies, unsigned limit) {
    // The filler is no valid length, so an entry that the builder leaves unwritten shows up.
    Bytes lengths(frequencies.size(), 0xFF);
    deflate::BuildCodeLengths(frequencies, limit, lengths);
    return lengths;
}

TEST(Huffman, GivesTheRarestSymbolsTheLongestCodes) {
    // 1 + 2 = 3, 3 + 4 = 7 and 7 + 9 = 16 are merged in turn, which puts 9 at depth 1, 4 at depth
    // 2, and 1 and 2 at depth 3.
    EXPECT_THAT(LengthsFor({4, 0, 1, 9, 2}, 15), ElementsAre(2, 0, 3, 1, 3));
    EXPECT_THAT(LengthsFor({0, 0, 7}, 15), ElementsAre(0, 0, 1));
    EXPECT_THAT(LengthsFor({0, 0, 0}, 15), ElementsAre(1, 0, 0));
}

TEST(Huffman, KeepsTheCodeCompleteWithinItsLimit) {
    // Fibonacci frequencies give the deepest tree: 19 of them would reach 18 bits, so both limits
    // below take effect.
    std::vector<uint32_t> fibonacci{1, 2};
    while (fibonacci.size() < 19)
        fibonacci.push_back(fibonacci.back() + fibonacci.end()[-2]);
    for (const unsigned limit : {7, 15}) {
        const Bytes lengths = LengthsFor(fibonacci, limit);
        ASSERT_TRUE(std::ranges::is_sorted(lengths, std::greater()));
        ASSERT_EQ(lengths.front(), limit);
        // A code of n bits fills 2^(limit - n) of 2^limit places; with limit 7, one bit fills 64
        // of 128. The two checks above keep the shift from going negative.
        unsigned space = 0;
        for (const uint8_t length : lengths)
            space += 1U << (limit - length);
        EXPECT_EQ(space, 1U << limit);
    }
}

}  // namespace
}  // namespace orbaxw::test
