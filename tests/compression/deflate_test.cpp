/*
 * Tests the compressor from three sides: zlib and the program's own Inflate must restore the
 * input, fixed checksums hold its choices still, and single cases probe block types, type
 * guessing, progress and interruption. Deflated and Inflated run whole streams through memory. One
 * ZipDeflate is reused within a test, so state left over from an earlier stream would show.
 */
#include "compression/deflate.h"

#include <gmock/gmock.h>

#include <map>
#include <vector>

#include "base/ratio.h"
#include "compression/inflate.h"
#include "tests/compression/other_programs.h"
#include "tests/support/memory_streams.h"
#include "tests/support/sample_data.h"

namespace orbaxw::test {
namespace {

using testing::Each;
using testing::ElementsAre;

// A smaller `piece` hands the input over in portions. The ratio is checked on each call, so every
// test that comes through here covers it.
std::string Deflated(ZipDeflate& deflate, const std::string& data, unsigned level,
                     size_t piece = SIZE_MAX) {
    MemorySource source(data, piece);
    MemorySink sink;
    const unsigned ratio = deflate.DoDeflate(source, sink, level, data.size(), {});
    EXPECT_EQ(ratio, GetRatio(sink.Data().size(), data.size()));
    return sink.Data();
}

std::string Inflated(const std::string& stream) {
    MemorySource source(stream);
    MemorySink sink;
    EXPECT_EQ(Inflate().DoInflate(source, sink, Inflate::Method::Deflate), WarningCode::None);
    return sink.Data();
}

uint32_t Checksum(const std::string& data) {
    CRC crc;
    crc.Calc(AsBytes(data));
    return crc;
}

TEST(Deflate, IsReadByOthersAtEveryLevel) {
    const std::string page = SampleNoise(32'768);
    // In "far" a page of noise returns after 32,768 bytes, the longest distance that deflate can
    // express.
    const Files inputs{
        {"empty", ""},
        {"byte", "x"},
        {"text", SampleText(100'000)},
        {"binary", SampleBinary(100'000)},
        {"noise", SampleNoise(100'000)},
        {"run", std::string(3'000'000, 'a')},
        {"far", page + page + page},
        {"text then noise", SampleText(13'000) + SampleNoise(150'000)},
    };
    const Sandbox box;
    box.Write(inputs);
    ZipDeflate deflate;
    for (const auto& [name, data] : inputs) {
        for (unsigned level = 1; level <= 9; ++level)
            box.Write("out/" + name + std::to_string(level), Deflated(deflate, data, level));
    }
    // The -15 asks zlib for a raw stream without a header. Cutting the last character off "text9"
    // gives the input's name, and the printed count, 9 levels times 8 inputs, proves that no
    // stream was left out.
    EXPECT_EQ(box.Python(R"(
import os, zlib
streams = os.listdir("out")
for name in streams:
    data = zlib.decompress(open("out/" + name, "rb").read(), -15)
    assert data == open(name[:-1], "rb").read(), name
print(len(streams), end="")
)"),
              std::to_string(9 * inputs.size()));
}

TEST(Deflate, LosesNothingAroundTheSlides) {
    // For each level: where it slides, where its window ends, and where the next window does.
    const std::map<unsigned, std::vector<size_t>> edges{{1, {32'769, 33'026, 44'290}},
                                                        {2, {32'507, 32'766, 43'770}},
                                                        {9, {32'507, 32'766, 34'042}}};
    ZipDeflate deflate;
    // Zeros give the longest matches, which run across each edge; the other sample gives ordinary
    // ones.
    for (const std::string& data : {SampleBinary(45'000), std::string(45'000, '\0')}) {
        for (const auto& [level, sizes] : edges) {
            for (const size_t edge : sizes) {
                // Six sizes around each edge: for 32,769 these are 32,767 to 32,772.
                for (size_t size = edge - 2; size <= edge + 3; ++size) {
                    const std::string part = data.substr(0, size);
                    EXPECT_TRUE(Inflated(Deflated(deflate, part, level)) == part)
                        << level << ' ' << size;
                }
            }
        }
    }
}

// Mechanics may change; which matches, blocks and codes are chosen may not. Neither do they depend
// on the pieces that the input comes in, or on the stream before.
TEST(Deflate, KeepsItsDecisions) {
    const struct {
        std::string data;
        std::array<uint32_t, 9> streamChecksums;
    } cases[] = {
        {SampleText(150'000) + SampleNoise(50'000) + SampleText(20'000),
         {0xC98E47B3, 0x7BCB6950, 0xA578FA64, 0x841B58A4, 0xAFD06523, 0x9710E2AA, 0x621CB18A,
          0x375521B8, 0x99BFA3C2}},
        {SampleBinary(150'000) + SampleText(50'000),
         {0xEC39B48D, 0x8210858E, 0x0D1BA2AC, 0x45FA042A, 0x2B2D4984, 0xF769E7A1, 0x8F333470,
          0x4919E6A7, 0x83772F02}},
    };
    ZipDeflate deflate;
    for (const auto& [data, streamChecksums] : cases) {
        for (unsigned level = 1; level <= 9; ++level) {
            // Pieces grow from 777 bytes at level 1 to 6,993 at level 9, and the checksums must
            // not notice.
            EXPECT_EQ(Checksum(Deflated(deflate, data, level, 777 * level)),
                      streamChecksums[level - 1])
                << level;
        }
    }
}

TEST(Deflate, ChoosesTheKindOfBlock) {
    ZipDeflate deflate;
    // The bit for the last block, two bits for fixed codes and seven zero bits for the end of the
    // block make ten bits, hence two bytes. The length is given because the second byte is zero.
    EXPECT_EQ(Deflated(deflate, "", 5), std::string("\3\0", 2));

    const auto kind = [&](const std::string& data) {
        // Bit 0 marks the last block and the next two hold its kind: 0 is stored, 1 has fixed
        // codes, 2 has codes of its own.
        return Deflated(deflate, data, 5)[0] >> 1 & 3;
    };
    EXPECT_EQ(kind(SampleText(299)), 1);
    EXPECT_EQ(kind(SampleText(300)), 2);
    EXPECT_EQ(kind(SampleNoise(300)), 0);

    // Hardly any matches, yet worth coding.
    std::string sevenBits = SampleNoise(5000);
    // Each byte keeps 7 random bits of 8, so codes alone bring 5,000 bytes down to about 4,375,
    // plus the code tables.
    for (char& byte : sevenBits)
        byte &= 0x7F;
    EXPECT_EQ(kind(sevenBits), 2);
}

TEST(Deflate, GuessesTheTypeFromASample) {
    const std::string text(10'240, '\xC4');
    const std::string binary(10'240, '\0');
    // The majority does not decide: after 10,240 zero bytes, 2,048 bytes of text make it text, and
    // one fewer leaves it binary.
    const std::pair<std::string, FileType> cases[] = {
        {"", FileType::Text},
        {std::string(85, '\x1A') + text, FileType::Text},
        {std::string(128, '\xFF') + text, FileType::Binary},
        {text.substr(0, 2048 - 255) + binary, FileType::Text},
        {binary + text.substr(0, 2047), FileType::Binary},
        {binary + text.substr(0, 2048), FileType::Text},
    };
    for (const auto& [data, type] : cases)
        EXPECT_EQ(DetermineFileType(AsBytes(data)), type) << data.size();
}

TEST(Deflate, ReportsProgressAtEachSlide) {
    const auto percents = [](uint64_t inputSize) {
        MemorySource source(SampleText(60'000));
        MemorySink sink;
        std::vector<unsigned> heard;
        ZipDeflate().DoDeflate(source, sink, 2, inputSize,
                               [&](unsigned percent) { heard.push_back(percent); });
        return heard;
    };
    // 54 percent of 60,000 is 32,400 bytes, close to the first slide of level 2 in the table
    // above; the others follow about 11,000 bytes apart.
    EXPECT_THAT(percents(60'000), ElementsAre(54, 72, 91));
    // With an announced size of 0 the figure has to stay at 99 instead of dividing by zero or
    // passing 100.
    EXPECT_THAT(percents(0), Each(99));  // the file has grown
}

TEST(Deflate, CanBeStoppedAndUsedAgain) {
    const std::string data = SampleNoise(200'000);
    ZipDeflate deflate;
    for (const unsigned level : {1, 5}) {
        const std::string expected = Deflated(deflate, data, level);
        MemorySource source(data);
        MemorySink full(10);
        // The exception leaves DoDeflate from inside the progress callback, in the middle of a
        // stream.
        const auto cancel = [](unsigned) { ThrowUserAbort(); };
        EXPECT_THROW(deflate.DoDeflate(source, full, level, data.size(), cancel),
                     CZipFileException);

        // This call returns without an exception before the input is used up, so the source still
        // has a byte to give.
        deflate.DoDeflate(source, full, level, data.size(), {});
        uint8_t byte = 0;
        EXPECT_EQ(source.Read({&byte, 1}), 1U);
        // After both broken streams the same object must produce what it did before them, so each
        // stream has to start from a clean state.
        EXPECT_TRUE(Deflated(deflate, data, level) == expected);
    }
}

}  // namespace
}  // namespace orbaxw::test
