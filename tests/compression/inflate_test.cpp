/*
 * Checks Inflate on Deflate and Deflate64 streams written by zlib and 7-Zip, and on streams put
 * together bit by bit. Fixed and Dynamic write the start of a final block, and each case adds the
 * symbols it needs. Besides the output, the tests look at what the decoder leaves unread, how it
 * reports a stream that is cut short, and whether it stops once the sink is full.
 */
#include "compression/inflate.h"

#include <gtest/gtest.h>

#include <map>

#include "tests/support/bit_string.h"
#include "tests/support/memory_streams.h"
#include "tests/support/sample_data.h"
#include "tests/support/sandbox.h"

namespace orbaxw::test {
namespace {

using enum Inflate::Method;

constexpr auto kSound = WarningCode::None;
constexpr auto kBadTable = WarningCode::BadDeflateTable;

// Symbols in the fixed codes.
constexpr std::string_view kEnd = "0000000";
constexpr std::string_view kLength3 = "0000001";
// Symbol 285. In Deflate it means 258 bytes without extra bits, but in Deflate64 it is 3 plus a
// 16-bit number, so 0xFFFF gives 65,538.
constexpr std::string_view kLastLength = "11000101";

// Starts a final block with the fixed codes. Only bytes below 144 may be passed, as the higher
// ones have nine-bit codes: 'a' is 0x61 and gets 0x30 + 0x61 = 0x91.
BitString Fixed(std::string_view literals) {
    BitString bits = BitString().Digits("1 10");
    for (const uint8_t byte : literals)
        bits.Prefix(0x30 + byte, 8);
    return bits;
}

// The start of a block of 258 + 2 code lengths, whose header sends the lengths 0 to 15 in five bits
// (from 10000), and the runs 16, 17 and 18 as 010, 011 and 00.
BitString Dynamic() {
    BitString bits = BitString().Digits("1 01").Number(1, 5).Number(1, 5).Number(15, 4);
    // The header lists the lengths for 16, 17 and 18 first. Their 1/8 + 1/8 + 1/4 and the sixteen
    // codes of 1/32 below fill the code space exactly, as a valid code must.
    bits.Number(3, 3).Number(3, 3).Number(2, 3);
    for (int length = 0; length < 16; ++length)
        bits.Number(5, 3);
    return bits;
}

// The two distance symbols count as 258 and 259.
BitString Dynamic(std::map<unsigned, unsigned> lengths) {
    // The map is taken by value because looking up an absent symbol adds it with the length 0,
    // meaning unused. A length may be 15 at most, or the code would not fit in five bits.
    BitString bits = Dynamic();
    for (unsigned symbol = 0; symbol < 260; ++symbol)
        bits.Prefix(16 + lengths[symbol], 5);
    return bits;
}

std::string DeflatedByPython(const std::string& data, const std::string& level) {
    const Sandbox box;
    box.Write("in", data);
    // The slice drops the two header bytes and the four checksum bytes of the zlib format and
    // leaves bare Deflate data.
    box.Python("import zlib; open('out', 'wb').write(zlib.compress(open('in', 'rb').read(), " +
               level + ")[2:-4])");
    return box.Read("out");
}

// Has matches at every short distance, and bytes so rare that their codes are the longest.
std::string VariedData() {
    std::string data = SampleText(300'000) + SampleNoise(80'000) + SampleBinary(300'000);
    for (unsigned period = 1; period < 40; ++period) {
        const std::string unit = SampleNoise(period, period);
        for (int repeat = 0; repeat < 300; ++repeat)
            data += unit;
        data += SampleText(2000, period);
    }
    return data;
}

TEST(Inflate, ReadsWhatOthersWriteAndLeavesWhatFollows) {
    const std::string data = VariedData();
    const std::string trailer = SampleNoise(100);
    Inflate inflate;
    for (const char* level : {"0", "1", "9"}) {
        const std::string stream = DeflatedByPython(data, level);
        // One byte at a time makes the input run dry at each byte boundary, while SIZE_MAX sets no
        // limit.
        for (const size_t piece : {size_t{1}, size_t{37}, SIZE_MAX}) {
            MemorySource source(stream + trailer, piece);
            MemorySink sink;
            EXPECT_EQ(inflate.DoInflate(source, sink, Deflate), kSound);
            EXPECT_TRUE(sink.Data() == data) << level << ' ' << piece;

            // The decoder may have taken bytes beyond the end of its stream. Those in Unread(),
            // followed by what is still in the source, must make up the trailer with nothing lost
            // or doubled.
            std::string rest(AsText(inflate.Unread()));
            for (uint8_t byte = 0; source.Read({&byte, 1}) > 0;)
                rest += static_cast<char>(byte);
            EXPECT_EQ(rest, trailer) << level << ' ' << piece;
        }
    }
}

TEST(Inflate, ReadsDeflate64WithItsFarDistances) {
    // The copies lie 65,000 bytes apart, out of reach for Deflate with its 32 KB but not for
    // Deflate64. The size check below proves that such matches were really used.
    std::string data;
    for (int repeat = 0; repeat < 8; ++repeat)
        data += SampleBinary(65'000);
    const Sandbox box;
    box.Write("x", data);
    box.Shell("7zz a -tzip -mm=Deflate64 -mx=1 a.zip x");
    const std::string archive = box.Read("a.zip");
    // Bytes 28 and 29 of the local header hold the size of the extra field. The data starts after
    // the 30 header bytes, the one-byte name and that field.
    const size_t extraSize = Load<uint16_t>(&AsBytes(archive)[28]);
    ASSERT_LT(archive.size(), data.size() / 4);

    MemorySource source(archive.substr(31 + extraSize));
    MemorySink sink;
    EXPECT_EQ(Inflate().DoInflate(source, sink, Deflate64), kSound);
    EXPECT_TRUE(sink.Data() == data);
}

// One decoder takes them all, so each also shows that nothing is left of the one before.
TEST(Inflate, FollowsStreamsWrittenByHand) {
    // In "a lone distance code" the lengths give 'a' the code 0, the end 10, length 3 the code 11
    // and distance 1 the code 0, so the bits read as "a", a match of three and the end. A single
    // code may leave code space unused, but two codes of two bits may not. In "the marker" a
    // Deflate64 length with zero extra bits copies nothing and has no distance after it, so 0x92
    // is the literal "b". The overlong run asks for 2 * 138 = 276 zeros where 260 lengths fit.
    const struct {
        const char* what;
        BitString stream;
        std::string output;
        WarningCode result;
        Inflate::Method method = Deflate;
    } cases[] = {
        {"no input", {}, "", kSound},
        {"an empty block", Fixed("").Digits(kEnd), "", kSound},
        {"258 bytes", Fixed("a").Digits(kLastLength).Number(0, 5).Digits(kEnd),
         std::string(259, 'a'), kSound},
        {"65,538 bytes", Fixed("a").Digits(kLastLength).Number(0xFFFF, 16 + 5).Digits(kEnd),
         std::string(65'539, 'a'), kSound, Deflate64},
        {"the marker", Fixed("a").Digits(kLastLength).Number(0, 16).Prefix(0x92, 8).Digits(kEnd),
         "ab", kSound, Deflate64},
        {"a long match from before the start",
         Fixed("a").Digits(kLastLength).Number(1, 16).Prefix(1, 5).Digits(kEnd), "", kBadTable,
         Deflate64},
        {"a match from before the start", Fixed("a").Digits(kLength3).Prefix(1, 5).Digits(kEnd), "",
         kBadTable},
        {"symbol 286", Fixed("a").Digits("11000110").Number(0, 16), "", kBadTable},
        {"block type 3", BitString().Digits("1 11"), "", WarningCode::BadBlockType},
        {"a stored length unlike its complement", BitString().Number(1, 8).Number(0, 32), "",
         kBadTable},
        {"a lone distance code",
         Dynamic({{'a', 1}, {256, 2}, {257, 2}, {258, 1}}).Digits("0  11 0  10"), "aaaa", kSound},
        {"a lone long code", Dynamic({{256, 15}}).Number(0, 15), "", kSound},
        {"bits that are not the lone distance code",
         Dynamic({{'a', 1}, {256, 2}, {257, 2}, {258, 1}}).Digits("0  11 1  10"), "", kBadTable},
        {"bits that are not the lone code", Dynamic({{256, 15}}).Prefix(1, 15), "", kBadTable},
        {"no distance code", Dynamic({{'a', 1}, {256, 2}, {257, 2}}).Digits("0  11 0  10"), "",
         kBadTable},
        {"too many codes", Dynamic({{'a', 1}, {'b', 1}, {256, 1}}).Number(0, 8), "", kBadTable},
        {"too few codes", Dynamic({{'a', 2}, {256, 2}}).Digits("01"), "", kBadTable},
        {"nothing to repeat", Dynamic().Digits("010 00"), "", kBadTable},
        {"a run beyond the last length", Dynamic().Digits("00 1111111  00 1111111"), "", kBadTable},
        {"fixed codes again", Fixed("abc").Digits(kEnd), "abc", kSound},
    };
    Inflate inflate;
    for (const auto& [what, stream, output, result, method] : cases) {
        MemorySource source(stream.Data());
        MemorySink sink;
        EXPECT_EQ(inflate.DoInflate(source, sink, method), result) << what;
        // Where a stream is refused, even the "a" decoded before the fault must not reach the
        // sink.
        EXPECT_TRUE(sink.Data() == output) << what;
    }
}

TEST(Inflate, NoticesACutAnywhere) {
    Inflate inflate;
    for (const std::string& stream :
         {DeflatedByPython(SampleText(1000), "6"), DeflatedByPython(SampleText(100), "0"),
          Fixed("abc").Digits(kEnd).Data()}) {
        // Starts at one byte, since an empty source counts as sound.
        for (size_t size = 1; size < stream.size(); ++size) {
            MemorySource source(stream.substr(0, size));
            MemorySink sink;
            EXPECT_EQ(inflate.DoInflate(source, sink, Deflate), WarningCode::UnexpectedEnd) << size;
        }
    }
}

TEST(Inflate, StopsWhenTheSinkIsFull) {
    BitString bomb = Fixed("a");
    for (int match = 0; match < 1000; ++match)
        bomb.Digits(kLastLength).Number(0xFFFF, 16 + 5);
    MemorySource source(bomb.Data(), 100);
    MemorySink sink(10);
    // The stream has no end code, so a sound result can only come from stopping at the full sink.
    EXPECT_EQ(Inflate().DoInflate(source, sink, Deflate64), kSound);
    EXPECT_EQ(sink.Data(), "aaaaaaaaaa");
    uint8_t byte = 0;
    EXPECT_EQ(source.Read({&byte, 1}), 1U);
}

}  // namespace
}  // namespace orbaxw::test
