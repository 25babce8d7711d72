/*
 * Checks implode and explode against each other and each against bits worked out by hand. Round
 * trips cover both literal modes and the three dictionary sizes. The hand-made streams start with
 * Header or Plain, go on with matches spelled out in digits, and close with kEnd unless a missing
 * end is the point. Further tests fix the result for input that runs out, the encoder's choice
 * between matches, and the behaviour with bad parameters or a full sink.
 */
#include <gtest/gtest.h>

#include <vector>

#include "base/text.h"
#include "compression/qrb_explode.h"
#include "compression/qrb_implode.h"
#include "tests/support/bit_string.h"
#include "tests/support/memory_streams.h"
#include "tests/support/sample_data.h"

namespace orbaxw::test {
namespace {

// A match whose length code has eight extra bits, counting from 264. All ones would be 264 + 255 =
// 519, which stands for the end, so 518 is the longest real match.
constexpr std::string_view kEnd = "1 0000000 11111111";

BitString Header(unsigned literalMode, unsigned dictionaryBits) {
    return BitString().Number(literalMode, 8).Number(dictionaryBits, 8);
}

// Adds each literal as a 0 bit and eight plain bits, which fits literal mode 0 only. The default
// header stands for a dictionary of 1024 bytes.
BitString Plain(std::string_view literals, BitString bits = Header(0, 4)) {
    for (const uint8_t byte : literals)
        bits.Digits("0").Number(byte, 8);
    return bits;
}

std::string Imploded(const std::string& data, unsigned literalMode, unsigned dictionarySize) {
    MemorySource source(data, 999);
    MemorySink sink;
    EXPECT_EQ(implode(source, sink, literalMode, dictionarySize), QrbResult::Done);
    return sink.Data();
}

TEST(Qrb, GoesThereAndBackInEveryMode) {
    const std::string mixed =
        SampleText(40'000) + std::string(300'000, 'a') + SampleNoise(30'000) + SampleBinary(40'000);
    for (const unsigned literalMode : {0, 1}) {
        for (const unsigned dictionarySize : {1024, 2048, 4096}) {
            // Noise hardly matches itself, so the second copy of a page can only be shortened by
            // matches exactly one dictionary size back.
            const std::string page = SampleNoise(dictionarySize);
            for (const std::string& data : {mixed, page + page, std::string(), std::string("a")}) {
                MemorySource source(Imploded(data, literalMode, dictionarySize), 3);
                MemorySink sink;
                EXPECT_EQ(explode(source, sink), QrbResult::Done);
                EXPECT_TRUE(sink.Data() == data) << literalMode << ' ' << dictionarySize;
            }
            // A match reaches to the very end of the dictionary.
            EXPECT_LT(Imploded(page + page, literalMode, dictionarySize).size(),
                      Imploded(page, literalMode, dictionarySize).size() + 100);
        }
    }
}

TEST(Qrb, DecodesStreamsWorkedOutByHand) {
    // Distance digits have their lowest bit first, and one is added: 11 1000 is 0 * 16 + 1 + 1 =
    // 2. A match of two bytes has just two low bits, whatever the dictionary, so 1011 10 is 1 * 4
    // + 1 + 1 = 6. Header and end code alone make four bytes, which is too short, while one more
    // byte makes "nothing" valid. A header with both fields wrong is reported for its dictionary,
    // and a distance beyond the output counts as truncated.
    const struct {
        const char* what;
        BitString stream;
        std::string output;
        QrbResult result;
    } cases[] = {
        {"nothing", Header(0, 4).Digits(kEnd).Number(0, 8), "", QrbResult::Done},
        {"11 bytes from 2 back", Plain("ab").Digits("1 00100 1  11 1000").Digits(kEnd),
         "ababababababa", QrbResult::Done},
        {"2 bytes from 6 back", Plain("abcdef").Digits("1 101  1011 10").Digits(kEnd), "abcdefab",
         QrbResult::Done},
        {"518 bytes", Plain("a").Digits("1 0000000 01111111  11 0000").Digits(kEnd),
         std::string(519, 'a'), QrbResult::Done},
        {"coded literals",
         Header(1, 6).Digits("0 1111  0 11101  0 0000000000000  1 11 11 010000").Digits(kEnd),
         " E\xFF E\xFF", QrbResult::Done},
        {"four bytes", Header(0, 4).Digits(kEnd), "", QrbResult::TooShort},
        {"small dictionary", Plain("abc", Header(2, 3)), "", QrbResult::BadDictionary},
        {"large dictionary", Plain("abc", Header(0, 7)), "", QrbResult::BadDictionary},
        {"literal mode", Plain("abc", Header(2, 4)), "", QrbResult::BadLiteralMode},
        {"no end", Plain("abc"), "abc", QrbResult::Truncated},
        {"before the first byte", Plain("ab").Digits("1 11  11 0100").Digits(kEnd), "ab",
         QrbResult::Truncated},
    };
    for (const auto& [what, stream, output, result] : cases) {
        MemorySource source(stream.Data());
        MemorySink sink;
        EXPECT_EQ(explode(source, sink), result) << what;
        EXPECT_EQ(sink.Data(), output) << what;
    }
}

TEST(Qrb, EndsWhereTheInputRunsOutInTheEndCodesExtraBits) {
    struct Case {
        std::string what;
        BitString stream;
        std::string output;
        QrbResult result;
    };
    // A literal takes nine bits, so with one fewer the input runs out one extra bit later.
    std::vector<Case> cases;
    // The stream has 16 + 9 * (8 - present) + 8 + present = 96 - 8 * present bits. That is always
    // a whole number of bytes, so no filler bits follow that could pass for extra bits. The end is
    // accepted if the extra bits that did arrive are all ones.
    for (unsigned present = 0; present < 8; ++present) {
        const std::string literals = std::string("abcdefgh", 8 - present);
        cases.push_back({Format("%u of its extra bits", present),
                         Plain(literals).Digits("1 0000000").Digits(std::string(present, '1')),
                         literals, QrbResult::Done});
    }
    // The cases from here on also fill whole bytes, here 16 + 63 + 8 + 1 = 88 bits. A zero among
    // the extra bits means an ordinary long match, so running out is then an error.
    cases.push_back(
        {"a zero first", Plain("abcdefg").Digits("1 0000000 0"), "abcdefg", QrbResult::Truncated});
    cases.push_back({"a zero among them", Plain("abcd").Digits("1 0000000 1101"), "abcd",
                     QrbResult::Truncated});
    cases.push_back({"in the end code's length", Plain("abcdef").Digits("1 0"), "abcdef",
                     QrbResult::Truncated});
    cases.push_back({"after a match's first bit", Plain("abcdefg").Digits("1"), "abcdefg",
                     QrbResult::Truncated});
    cases.push_back({"in a long match's extra bits", Plain("abcdefg").Digits("1 0000001 1"),
                     "abcdefg", QrbResult::Truncated});
    for (const auto& [what, stream, output, result] : cases) {
        MemorySource source(stream.Data());
        MemorySink sink;
        EXPECT_EQ(explode(source, sink), result) << what;
        EXPECT_EQ(sink.Data(), output) << what;
    }
}

TEST(Qrb, PutsOffAShortMatchOnlyForAClearlyBetterOne) {
    // At the last "a", "ab" is 7 back. One byte on, "bcd" is one longer and "bcde" two.
    EXPECT_EQ(Imploded("ab-bcd+abcd", 0, 1024),
              Plain("ab-bcd+").Digits("1 101 1011 01  1 101 1011 00").Digits(kEnd).Data());
    // The "a" goes out as a literal, then 100 is a match of four bytes and 11 1010 is 5 + 1 = 6
    // back.
    EXPECT_EQ(Imploded("ab-bcde+abcde", 0, 1024),
              Plain("ab-bcde+a").Digits("1 100 11 1010").Digits(kEnd).Data());
}

TEST(Qrb, WritesNothingWithBadParameters) {
    MemorySource source("data");
    MemorySink sink;
    // Both parameters are wrong here, and the dictionary is the one reported. Nothing may be
    // written in either call, not even the header.
    EXPECT_EQ(implode(source, sink, 2, 8192), QrbResult::BadDictionary);
    EXPECT_EQ(implode(source, sink, 2, 4096), QrbResult::BadLiteralMode);
    EXPECT_EQ(sink.Data(), "");
}

TEST(Qrb, StopsWhenTheSinkIsFull) {
    const std::string data = SampleNoise(100'000);
    MemorySource plain(data);
    MemorySource stream(Imploded(data, 0, 1024), 100);
    // With no room at all, both directions must still report Done, as a full sink is not an error.
    MemorySink full(0);
    EXPECT_EQ(implode(plain, full, 0, 1024), QrbResult::Done);
    EXPECT_EQ(explode(stream, full), QrbResult::Done);
    uint8_t byte = 0;
    EXPECT_EQ(plain.Read({&byte, 1}), 1U);
    EXPECT_EQ(stream.Read({&byte, 1}), 1U);
}

}  // namespace
}  // namespace orbaxw::test
