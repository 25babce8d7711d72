/*
 * Checks the readers of UU, XX and BinHex text and the UU encoder. Python writes the input for the
 * readers, and in return decodes what the encoder wrote, so neither side is tested only against
 * itself. Short handwritten texts cover missing names and end lines, and further cases cover
 * damage, existing files and input that cannot be read.
 */
#include "formats/uu_encoder.h"
#include "tests/formats/formats_fixture.h"

namespace orbaxw::test {
namespace {

class TextEncodings : public FormatsTest {
protected:
    // Makes a.hqx of the file "data", with the CRC of the header or of the data spoiled on request.
    void MakeBinHex(int headerError = 0, int dataError = 0) {
        // The two errors are XORed into the checksums, so 0 leaves them right. A byte 0x90 marks a
        // run and is itself sent as 90 00; runs are cut at 255, so 600 equal bytes go out as 255,
        // 255 and 90. The two zero bytes at the end are the checksum of the empty resource fork.
        box.Python("errors = " + std::to_string(headerError) + ", " + std::to_string(dataError) +
                   R"py(
import base64, binascii, itertools, struct
data = open('data', 'rb').read()
header = b'\4na\xffe\0' + b'\xff' * 10 + struct.pack('>II', len(data), 0)
plain = b''.join(part + struct.pack('>H', binascii.crc_hqx(part, 0) ^ error)
                 for part, error in zip((header, data), errors)) + bytes(2)
packed = b''
for byte, run in itertools.groupby(plain):
    left = len(list(run))
    while left:
        count = min(left, 255); left -= count
        packed += (b'\x90\0' if byte == 0x90 else bytes([byte])) + (bytes([0x90, count]) if count > 1 else b'')
text = base64.b64encode(packed).decode().rstrip('=').translate(str.maketrans(
    'ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/',
    '!"#$%&\'()*+,-012345689@ABCDEFGHIJKLMNPQRSTUVXYZ[`abcdefhijklmpqr'))
open('a.hqx', 'w').write('Subject: (a) file\n\n(This file must be converted with BinHex 4.0)\n\n:' +
                         '\r\n'.join(text[at:at + 63] for at in range(0, len(text), 63)) + ':\n'))py");
    }
};

TEST_F(TextEncodings, UuAndXxGiveTheVeryBytes) {
    // In XX, the last line of this begins with "end".
    const std::string data = SampleBinary(4500) + "\xCE\x90" + std::string(40, '\0');
    box.Write("data", data);
    // The UU lines lose their trailing blanks, which stand for zero bits, so the reader must fill
    // them in again. The second "begin" must not add another file.
    box.Python(R"(
import binascii
data = open('data', 'rb').read()
lines = [binascii.b2a_uu(data[at:at + 45]).decode() for at in range(0, len(data) + 45, 45)]
xx = str.maketrans(''.join(map(chr, range(32, 96))),
                   '+-0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz')
stripped = ''.join(line.rstrip() + '\n' for line in lines[:-1]) + '`\n'
for name, body in ('a.uue', stripped), ('a.xxe', ''.join(lines).translate(xx)):
    open(name, 'w').write('text\nbegin 644 two words\n' + body + 'end\nbegin 644 second\n'))");
    ASSERT_THAT(box.Read("a.xxe"), ::testing::HasSubstr("\nend+"));
    for (const char* name : {"a.uue", "a.xxe"}) {
        EXPECT_TRUE(Unpacked(name) == (Files{{"two words", data}})) << name;
        ExpectListedSizes({{"two words", data}});
    }
    // Neither a name nor an "end" line is given here: the file is then called 0, and the end of
    // the text is accepted after the empty line.
    box.Write("a.uue", "begin\n#86)C\n`");
    EXPECT_EQ(Unpacked("a.uue"), (Files{{"0", "abc"}}));
    box.Write("a.uue", "begin 644 d\\f/\n#86)C\n`");
    EXPECT_EQ(Unpacked("a.uue"), (Files{{"d/f", "abc"}}));
    EXPECT_EQ(Refusal("a.uue", "begin 644 f\n`\ntext\n"), ErrorCode::UuCharacterCount);
    EXPECT_EQ(Refusal("a.uue", "BEGIN 644 f\n`\nend\n"), ErrorCode::UuNoBegin);
}

TEST_F(TextEncodings, BinHexGivesTheDataForkAndChecksIt) {
    // These need a run longer than 255, a run of the marker byte itself and a lone marker at the
    // very end.
    const std::string runs = std::string(600, '\xFF') + std::string(5, '\x90') + "A\x90";
    for (const std::string& data : {SampleBinary(9000) + runs, std::string()}) {
        box.Write("data", data);
        MakeBinHex();
        EXPECT_TRUE(Unpacked("a.hqx") == (Files{{"naÿe", data}}));
    }
    box.Write("data", SampleNoise(900));
    MakeBinHex();
    // The header lies whole within the first 500 characters, so the loss shows only in the data.
    EXPECT_EQ(Refusal("a.hqx", box.Read("a.hqx").substr(0, 500)), ErrorCode::BinHexDataCrc);
    MakeBinHex(1, 0);
    EXPECT_EQ(Refusal("a.hqx", box.Read("a.hqx")), ErrorCode::BinHexHeaderCrc);
    MakeBinHex(0, 1);
    EXPECT_EQ(Refusal("a.hqx", box.Read("a.hqx")), ErrorCode::BinHexDataCrc);
}

TEST_F(TextEncodings, TheEncoderIsReadByPythonAndByUs) {
    // A full line holds 45 bytes, so 46 and 47 leave one and two bytes for the last line.
    for (const size_t size : {0, 45, 46, 47, 100'000}) {
        box.Remove("my.dir");
        // The dot in the directory must not be taken for the start of an extension.
        box.Write("my.dir/a b", SampleNoise(size));
        KvUUencode encoder;
        ASSERT_TRUE(encoder.EncodeFile("my.dir/a b"));
        EXPECT_TRUE(Unpacked(encoder.OutputName()) == (Files{{"a b", SampleNoise(size)}}));
        box.Python(R"(
import binascii
lines = open('my.dir/a b.uue').read().splitlines()
assert b''.join(map(binascii.a2b_uu, lines[1:-1])) == open('my.dir/a b', 'rb').read())");
    }
    box.Write("data.bin", "abcd");
    KvUUencode().EncodeFile("data.bin");
    KvUUencode(KvUUencode::Mode::Base64).EncodeFile("data.bin", "base64");
    EXPECT_EQ(box.Read("data.uue"), "begin 766 data.bin\r\n$86)C9```\r\n`\r\nend\r\n");
    EXPECT_EQ(box.Read("base64"), "begin-base64 766 data.bin\r\nEYWJjZA==\r\n====\r\n");
}

TEST_F(TextEncodings, TheEncoderSparesFilesAndAdmitsFailure) {
    box.Write({{"a.zip", "data"}, {"a.uue", "mine"}});
    // No answer is waiting, which counts as No, so a.uue stays as it was.
    EXPECT_FALSE(KvUUencode().EncodeFile("a.zip"));
    EXPECT_THAT(user.questions, ElementsAre("AskOverwriteQuestion a.uue"));
    user.answers = {Answer::Yes};
    // The output would be the input itself, so even a Yes must not let it be overwritten.
    EXPECT_FALSE(KvUUencode().EncodeFile("a.uue"));
    EXPECT_EQ(box.Read("a.uue"), "mine");
    // This file can be opened, but reading from its start fails.
    EXPECT_FALSE(KvUUencode().EncodeFile("/proc/self/mem", "unreadable.uue"));
}

}  // namespace
}  // namespace orbaxw::test
