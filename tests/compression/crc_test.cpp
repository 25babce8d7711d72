#include "compression/crc.h"

#include <gtest/gtest.h>

namespace orbaxw::test {
namespace {

TEST(Crc, GivesThePublishedCheckValue) {
    CRC crc;
    EXPECT_EQ(crc, 0U);
    crc.Calc(AsBytes("123456789"));
    EXPECT_EQ(crc, 0xCBF43926U);
}

}  // namespace
}  // namespace orbaxw::test
