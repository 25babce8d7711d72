/*
 * Checks which format is recognised from a file's name and contents, and how members of a TAR
 * archive are written or refused. The first test copies prepared sources to names with various
 * extensions and compares the type that Open reports. The second opens one archive and then
 * extracts its member 2 repeatedly under changing answers and disk space.
 */
#include "tests/formats/formats_fixture.h"

namespace orbaxw::test {
namespace {

using Detection = FormatsTest;

TEST_F(Detection, GoesByTheExtensionAndThenByTheContent) {
    using enum FileFormat;
    box.Write({{"mail", "MIME-Version: 1.0\n\nhello\n"}, {"uu", "begin 644 f\n`\nend\n"}});
    box.Shell(
        "tar -cf tar mail; gzip < mail > gz; 7zz a -tzip -mx0 zip.zip mail uu; "
        "echo > prefixed; head -c 1024 /dev/zero > zeros");
    box.Python(
        "import zipfile\nwith zipfile.ZipFile('prefixed', 'a') as z: "
        "z.writestr('m', '\\nMIME-Version: 1.0\\n')");
    // A known extension binds the check to its format: mail is found under a.txt and under plain,
    // but not under a.zip, and uu not under a.xxe. An archive of nothing but zeros has no members
    // and is refused as well.
    const std::tuple<const char*, const char*, FileFormat> cases[] = {
        {"mail", "a.txt", Mime},    {"mail", "plain", Mime},    {"mail", "a.MME", Mime},
        {"mail", "a.zip", None},    {"uu", "a.UUEnc", Uu},      {"uu", "a.xxe", None},
        {"tar", "a.Tar", Tar},      {"zeros", "a.tar", None},   {"gz", "a.z", Gzip},
        {"gz", "a.GZIP", Gzip},     {"zip.zip", "a.tgz", None}, {"zip.zip", "a.uue", None},
        {"prefixed", "a.jar", None}};
    for (const auto& [source, name, format] : cases) {
        box.Write(name, box.Read(source));
        EXPECT_EQ(Open(name), format) << source << " as " << name;
    }
}

TEST_F(Detection, MembersObeyTheGuardAndTheUser) {
    box.Python(R"(
import io, tarfile
with tarfile.open('a.tar', 'w') as archive:
    for name in '../x', '/x', './fine':
        member = tarfile.TarInfo(name); member.size = 2000
        archive.addfile(member, io.BytesIO(bytes(2000))))");
    // Only ./fine passes the guard. It is the third member, hence the index 2 from here on.
    EXPECT_EQ(Unpacked("a.tar").size(), 1U);
    EXPECT_THAT(user.Warnings(), ElementsAre(WarningCode::IllegalPath, WarningCode::IllegalPath));

    box.Write("out/fine", "mine");
    user.Clear();
    user.answers = {Answer::No, Answer::Cancel};
    EXPECT_EQ(Extract(2, OverwriteMode::Prompt), ExtractResult::NotWritten);
    EXPECT_EQ(Extract(2, OverwriteMode::Prompt), ExtractResult::Stopped);
    // Just one message for two calls: No reports a skipped file, while Cancel stops without one.
    EXPECT_THAT(user.Numbers(), ElementsAre(WM_ZIP_SKIPEXISTING));
    EXPECT_EQ(box.Read("out/fine"), "mine");

    // A full disk leaves the file that the member was to replace, and takes a new one back.
    box.SetEnvironment("ORBAX_DRIVES", "A=" + box.Path("out") + ":1000");
    // The member has 2000 bytes and the drive takes 1000, so the write fails midway.
    EXPECT_THROW(Extract(2), CZipFileException);
    EXPECT_EQ(box.Tree("out"), (Files{{"fine", "mine"}}));
    box.Remove("out/fine");
    EXPECT_THROW(Extract(2), CZipFileException);
    EXPECT_THAT(box.Tree("out"), IsEmpty());
}

}  // namespace
}  // namespace orbaxw::test
