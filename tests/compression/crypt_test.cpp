/*
 * Encrypts data, has Python's zipfile read it, and then decrypts it with the same Cipher. Both
 * directions work in place and carry their keys from one call to the next, which the uneven pieces
 * put to the test.
 */
#include "compression/crypt.h"

#include <gtest/gtest.h>

#include "tests/compression/other_programs.h"
#include "tests/support/sample_data.h"

namespace orbaxw::test {
namespace {

TEST(Cipher, IsReadByOthersAndByItself) {
    const std::string password = "se\xC3\xA7ret";
    const std::string data = SampleBinary(3000);
    CRC crc;
    crc.Calc(AsBytes(data));

    Cipher cipher;
    CryptHeader header = cipher.InitCrypt(password, crc);
    Bytes bytes(data.begin(), data.end());
    cipher.EncryptBuff(ByteSpan(bytes).first(1000));
    cipher.EncryptBuff(ByteSpan(bytes).subspan(1000));

    const Sandbox box;
    box.Write("a.zip", ZipOf(std::string(AsText(header)).append(AsText(bytes)), data, 0, 1));
    box.Python(R"(import zipfile; zipfile.ZipFile("a.zip").extractall(pwd=b"se\xC3\xA7ret"))");
    EXPECT_TRUE(box.Read("x") == data);

    // Starts the keys afresh and decrypts the header in place. Its last byte is then the top byte
    // of the CRC, by which a wrong password is noticed.
    cipher.InitDecrypt(password, header);
    EXPECT_EQ(header.back(), crc >> 24);
    cipher.DecryptBuf(ByteSpan(bytes).first(1));
    cipher.DecryptBuf(ByteSpan(bytes).subspan(1));
    EXPECT_TRUE(AsText(bytes) == data);
}

TEST(Cipher, NeverRepeatsAHeader) {
    EXPECT_NE(Cipher().InitCrypt("password", 0), Cipher().InitCrypt("password", 0));
}

}  // namespace
}  // namespace orbaxw::test
