/*
 * Checks how mail messages are split into files by comparing a map of names and contents with what
 * the reader unpacks. Messages built by Python's email package cover the naming of parts, while
 * handwritten ones cover the transfer encodings. The rest covers a message without parts and
 * headers that must be refused.
 */
#include "tests/formats/formats_fixture.h"

namespace orbaxw::test {
namespace {

using Mime = FormatsTest;

TEST_F(Mime, ReadsWhatPythonWrites) {
    box.Write("data", SampleNoise(10'000));
    // A part with a name of its own uses up no number, so the image after "a b.bin" is 003.
    const Files expected{{"001.TXT", "plain_text\r\n" + std::string(300, 'l') + " grün\r\n"},
                         {"002.TXT", "<p>html</p>\r\n"},
                         {"a b.bin", box.Read("data")},
                         {"003", "x"},
                         {"004.TXT", "Subject: inner\r\n\r\n"}};
    // The default policy ends lines with LF and SMTP with CRLF, yet both must give the same files.
    for (const std::string policy : {"default", "SMTP"}) {
        box.Python(R"(
import email.policy
from email.message import EmailMessage
message = EmailMessage(email.policy.)" +
                   policy + R"()
message.set_content('plain_text\n' + 'l' * 300 + ' grün\n', cte='quoted-printable')
message.add_alternative('<p>html</p>', subtype='html')
message.add_attachment(open('data', 'rb').read(), 'application', 'octet-stream',
                       params={'name': 'a b.bin'}, headers=['X-Mailer: later'])
message.add_attachment(b'x', 'image', 'png')
inner = EmailMessage(); inner['Subject'] = 'inner'
message.add_attachment(inner)
open('a.mim', 'wb').write(message.as_bytes()))");
        EXPECT_EQ(Unpacked("a.mim"), expected) << policy;
        ExpectListedSizes(expected);
    }
}

TEST_F(Mime, DecodesEachTransferEncoding) {
    const std::string longLine(200'000, 'x');
    // The length is given because the text starts with a zero byte. The final CR must survive,
    // though the LF put after it belongs to the boundary.
    const std::string raw("\0\r--bb\n\r\n\xFF\r", 11);
    const std::tuple<const char*, std::string, std::string> cases[] = {
        {"7bit", "a\rb\r\n" + longLine, "a\r\nb\r\n" + longLine + "\r\n"},
        {"binary", raw, raw},
        {"quoted-printable", "=41=c3_=\nsoft= \n=zz=4\nend=", "A\xC3_soft=zz=4\r\nend"},
        {"quoted-printable", longLine.substr(0, 65'535) + "=41",
         longLine.substr(0, 65'535) + "A\r\n"},
        {"base64", "YW\nJjZA==\nZQ==\n-- \nfooter", "abcde"},
        {"base64", "", ""}};
    // In quoted-printable, = at a line end joins lines, even with a blank after it, while =zz and
    // =4 stay as they are. The escape after 65,535 characters straddles the 64 KiB mark.
    for (const auto& [encoding, body, expected] : cases) {
        box.Write(
            "a.mim",
            std::string("MIME-Version: 1.0\nContent-Type: multipart/mixed;\n\tboundary=b\n\n"
                        "--b\nContent-Type: text/plain; name=f\nContent-Transfer-Encoding:\n ") +
                encoding + "\n\n" + body + "\n--b--\nepilogue\n");
        EXPECT_TRUE(Unpacked("a.mim") == (Files{{"f", expected}}))
            << encoding << body.substr(0, 30);
    }
}

TEST_F(Mime, AMessageOfOneTextComesOutWhole) {
    box.Write("a.mim", "MIME-Version: 1.0\n\nlast line");
    EXPECT_EQ(Unpacked("a.mim"), (Files{{"001.TXT", "MIME-Version: 1.0\r\n\r\nlast line\r\n"}}));
}

TEST_F(Mime, RefusesABodyThatItCannotSplit) {
    const std::string start = "MIME-Version: 1.0\nContent-Type: multipart/";
    EXPECT_EQ(Refusal("a.mim", start + "mixed\n\n"), ErrorCode::MimeNoBoundary);
    EXPECT_EQ(Refusal("a.mim", start + "odd; boundary=b\n\n"), ErrorCode::MimeMultipartSubtype);
}

}  // namespace
}  // namespace orbaxw::test
