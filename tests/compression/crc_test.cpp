#include "compression/crc.h"

#include <gtest/gtest.h>

#include "tests/support/sample_data.h"

namespace orbaxw::test {
namespace {

TEST(Crc, GivesThePublishedCheckValue) {
    CRC crc;
    EXPECT_EQ(crc, 0U);
    crc.Calc(AsBytes("123456789"));
    EXPECT_EQ(crc, 0xCBF43926U);
}

// Pieces below 64 bytes take the portable path on every processor, and longer ones are folded.
TEST(Crc, GivesTheSameForPiecesOfAnySize) {
    constexpr uint32_t kStart = 0x1234ABCD;
    const std::string data = SampleNoise(5000);
    uint32_t expected = kStart;
    for (const uint8_t byte : data)
        expected = CRC::CalcCrcByte(byte, expected);

    for (size_t piece = 1; piece <= data.size(); piece += piece < 200 ? 1 : 1200) {
        CRC crc(kStart);
        for (size_t at = 0; at < data.size(); at += piece)
            crc.Calc(AsBytes(std::string_view(data).substr(at, piece)));
        EXPECT_EQ(crc, ~expected) << piece;
    }
}

}  // namespace
}  // namespace orbaxw::test
