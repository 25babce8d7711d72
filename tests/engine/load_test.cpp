/*
 * Loads archives made by other programs, by a script or by hand, and checks the entries, names and
 * order that come out, or the error text when loading fails. Most tests write a.zip into the box
 * and then go through the fixture's helpers, which load it anew. The damage cases also check which
 * question the user is asked, so a change to an error text or to the offer of a repair shows up
 * here.
 */
#include "tests/engine/engine_fixture.h"

namespace orbaxw::test {
namespace {

using Loading = EngineTest;

TEST_F(Loading, ReadsWhatOtherProgramsWrite) {
    Files files = MixedFiles();
    files["grüße/日本語.txt"] = "not ASCII";
    for (const auto& [name, contents] : files)
        box.Write("in/" + name, contents);
    // The argument is the compression method, 0 for stored and 8 for deflated. Piped through cat,
    // the output cannot be seeked, so zipfile has to put sizes and checksums behind the data. The
    // comment has 65535 bytes, the most its 16-bit length can state, which puts the end record as
    // far forward as the format allows.
    box.Write("stream.py", R"(
import os, sys, zipfile
with zipfile.ZipFile(sys.stdout.buffer, 'w', int(sys.argv[1])) as archive:
    archive.comment = b'c' * 65535
    for directory, _, names in os.walk('.'):
        for name in names: archive.write(os.path.join(directory, name)))");
    for (const char* writer : {
             "python3 ../stream.py 0 > ../a.zip",
             "python3 ../stream.py 8 | cat > ../a.zip",
             "bsdtar --format zip -cf ../a.zip *",
             "bsdtar --format zip --options compression=store -cf ../a.zip *",
             "bsdtar --format zip --options encryption=traditional --passphrase pw -cf ../a.zip *",
             "7zz a -tzip -mx9 ../a.zip .",
             "7zz a -tzip -mm=Deflate64 ../a.zip .",
             "7zz a -tzip -ppw ../a.zip .",
         }) {
        SCOPED_TRACE(writer);
        // The old archive has to go first, because 7zz adds to one that exists.
        box.Shell(std::string("rm -f a.zip; cd in; ") + writer);
        // The password is given for every writer, though just two of them encrypt; it must not
        // disturb the others.
        EXPECT_TRUE(Unpacked("a.zip", "pw") == files);
        EXPECT_EQ(Check({"TEST", "PASSWORD=pw"}), 0);
        EXPECT_THAT(user.Completions(), ElementsAre(kCompleted));
    }
}

TEST_F(Loading, TakesUpToTheLimitOfEntries) {
    box.Python(R"(
import zipfile
for name, count in ('a.zip', 16383), ('over.zip', 16384), ('empty.zip', 0):
    with zipfile.ZipFile(name, 'w') as archive:
        for number in range(count): archive.writestr(str(number), 'x'))");
    EXPECT_EQ(Check(), 0);
    EXPECT_EQ(user.Texts(WM_ZIP_TESTOK).size(), 16383U);
    // One entry past 16383 is refused outright: too many files is not damage, so no repair is
    // offered.
    EXPECT_EQ(LoadFailure("over.zip"), "Too many files in " + box.Path("over.zip"));
    EXPECT_THAT(user.questions, IsEmpty());
    EXPECT_THAT(Names("empty.zip"), IsEmpty());
}

TEST_F(Loading, FindsTheEndRecordWhereverItLies) {
    const std::string archive = ArchiveWith({{"a"}});
    // With the record's own 22 bytes, it starts 65,527 to 65,566 bytes before the end of the file.
    // That range crosses both 64 KiB and 65,557, the farthest start that a comment of full length
    // can cause. The spaces are not declared as a comment, and the record must be found all the
    // same.
    for (size_t trailing = 65'505; trailing < 65'545; ++trailing) {
        box.Write("a.zip", archive + std::string(trailing, ' '));
        EXPECT_EQ(LoadFailure(), "") << trailing;
    }
}

TEST_F(Loading, NamesTheDamage) {
    const std::string good = ArchiveWith({{"a"}, {"b"}});
    const auto withEndField = [&](size_t offset, char value) {
        std::string damaged = good;
        // The archive has no comment, so the end record is its last part and offsets count from
        // the record's start.
        damaged[good.size() - kEndRecordSize + offset] = value;
        return damaged;
    };
    // The first case is one byte short of an end record, the second cuts off the record's last
    // byte. Offset 10 makes the total three entries while the count for this disk stays two.
    // Offset 15 is the top byte of the directory's size, 16 and 19 the lowest and the top byte of
    // its offset.
    const std::pair<std::string, const char*> cases[] = {
        {good.substr(0, 21), "File too small for valid .ZIP data "},
        {good.substr(0, good.size() - 1), "No CE signature found "},
        {withEndField(10, 3), "No CE signature found "},
        {withEndField(15, 0x7F), "Premature end of .ZIP "},
        {withEndField(16, 1), "Error Reading .ZIP file "},
        {withEndField(19, 0x7F), "Error Reading .ZIP file "}};
    for (const auto& [archive, text] : cases) {
        box.Write("a.zip", archive);
        EXPECT_EQ(LoadFailure(), text + box.Path("a.zip"));
        EXPECT_THAT(user.questions,
                    ElementsAre("GetYesNo Errors were found in .ZIP file, attempt to fix"));
    }
}

TEST_F(Loading, DecodesNamesByTheirCharacterSet) {
    HandMadeEntry flagged("\xC3\xA4");
    flagged.record.flags = kFlagUtf8;
    // Without the flag, bytes are read as code page 437: 84 is ä, and C3 B6 become two characters.
    // The flagged name is read as UTF-8, and a backslash turns into a slash.
    box.Write("a.zip", ArchiveWith({{"\x84"}, flagged, {"\xC3\xB6"}, {"a\\b"}}));
    EXPECT_THAT(Names(), ElementsAre("ä", "ä", "├╢", "a/b"));

    KvZipFile unconverted;
    // Conversion is switched off before the directory is read. The lone byte 84 then becomes code
    // point U+0084, while C3 B6, being valid UTF-8, is read as ö.
    unconverted.UseNameConversion(false);
    unconverted.SetName("a.zip");
    unconverted.OpenZip();
    unconverted.ReadZipDir();
    EXPECT_EQ(unconverted.Entries()[0].name, "\u0084");
    EXPECT_EQ(unconverted.Entries()[2].name, "ö");
}

TEST_F(Loading, SortsByEachKeyAndKeepsEqualKeysInOrder) {
    box.Write("a.zip",
              ArchiveWith({{"b.TXT", "22"}, {"x.y/README", "1"}, {"A.txt", "33"}, {"c.c", "4"}}));
    const auto archive = Load();
    // The digits are the entries' places in the archive. By extension, README comes first because
    // the dot in its directory does not count, and TXT equals txt, with A.txt ahead of b.TXT. The
    // size case puts the one-byte entries 1 and 3 before the two-byte entries 0 and 2, each pair
    // in archive order. The last case shows that the archive's own order can be had back after
    // other sorts.
    const std::pair<SortCode, const char*> cases[] = {{kSortByName, "2031"},
                                                      {kSortByExtension, "1320"},
                                                      {kSortBySize + kSortDescending, "1302"},
                                                      {kSortByDate, "0123"},
                                                      {kSortNatural, "0123"}};
    for (const auto& [code, expected] : cases) {
        archive->SortZipFile(code);
        std::string order;
        for (const central_fib* entry : archive->GetCentralPtrs())
            order += std::to_string(entry->index);
        EXPECT_EQ(order, expected) << code;
    }
}

}  // namespace
}  // namespace orbaxw::test
