#include "tests/formats/formats_fixture.h"

namespace orbaxw::test {
namespace {

using Tar = FormatsTest;

TEST_F(Tar, ReadsWhatOtherProgramsWrite) {
    const std::string directory = "top/" + std::string(90, 'd') + "/";
    const std::string longName = directory + std::string(120, 'n');
    Files files{{"top/binary", SampleBinary(70'000)},
                {"top/grün", "a\nb\r\nc"},
                {"top/empty", ""},
                {directory + "split between prefix and name", "s"},
                {longName, "long"}};
    box.Write(files);
    box.Shell("ln top/binary top/hard; ln -s ../binary " + directory + "soft; ln -s " +
              longName.substr(4) +
              " top/far; ln -s far top/chain; touch -d '1996-05-17 17:30' top/empty;"
              "printf x > top/holes; truncate -s 1M top/holes; printf y >> top/holes; truncate -s "
              "2M top/holes");
    for (const std::string& name : {directory + "soft", std::string("top/hard")})
        files[name] = files["top/binary"];
    files["top/far"] = files["top/chain"] = "long";
    files["top/holes"] = box.Read("top/holes");

    for (const char* writer : {"tar -cf a.tar top", "tar --format=posix -Scf a.tar top",
                               "bsdtar -cf a.tar top", "python3 -m tarfile -c a.tar top"}) {
        SCOPED_TRACE(writer);
        box.Shell(writer);
        EXPECT_TRUE(Unpacked("a.tar") == files);
        EXPECT_THAT(user.Warnings(), IsEmpty());
        ExpectListedSizes(files);
        EXPECT_EQ(box.Shell("date -r out/top/empty '+%F %R'"), "1996-05-17 17:30\n");
    }
}

TEST_F(Tar, ExtractsTheChosenOneOfTwoNamesakesAndWarnsOfLinksThatLeadNowhere) {
    box.Shell(
        "printf 1 > f; ln -s loop loop; ln -s /etc/passwd away; tar -cf a.tar f loop away;"
        "printf 2 > f; tar -rf a.tar f");
    ASSERT_EQ(Open("a.tar"), FileFormat::Tar);
    for (const auto& [member, contents] : {std::pair{3, "2"}, {0, "1"}}) {
        Extract(member);
        EXPECT_EQ(box.Read("out/f"), contents);
    }
    EXPECT_EQ(Extract(1), ExtractResult::NotWritten);
    EXPECT_EQ(Extract(2), ExtractResult::NotWritten);
    EXPECT_THAT(user.Warnings(), ElementsAre(WarningCode::CannotOpen, WarningCode::CannotOpen));
    EXPECT_EQ(box.Read("out/away"), "");
}

TEST_F(Tar, AMemberOfManyBlocksIsWhole) {
    box.Shell("truncate -s 33M large; printf end >> large; tar -cf a.tar large");
    Open("a.tar");
    Extract(0);
    box.Shell("cmp large out/large");
}

TEST_F(Tar, NamesTheDamage) {
    box.Shell("touch first; head -c 600 /dev/zero > second; tar -cf a.tar first second");
    const std::string good = box.Read("a.tar");
    const auto with = [&](size_t offset, const std::string& text) {
        return std::string(good).replace(512 + offset, text.size(), text);
    };
    const std::pair<std::string, ErrorCode> cases[] = {
        {with(100, "0177777"), ErrorCode::TarMode},
        {with(136, "x"), ErrorCode::TarDate},
        {with(124, "9"), ErrorCode::TarSize},
        {with(148, "        "), ErrorCode::TarChecksumMissing},
        {with(0, "S"), ErrorCode::TarChecksum},
        {good.substr(0, 1500), ErrorCode::TarReading}};
    for (const auto& [contents, code] : cases)
        EXPECT_EQ(Refusal("a.tar", contents), code);
}

}  // namespace
}  // namespace orbaxw::test
