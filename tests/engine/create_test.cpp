/*
 * Runs the creating, adding, deleting and copying entry points on real files and compares the
 * archives, messages and return values with what is expected. Pack starts from an empty "in" and a
 * new archive, while Create and Add work on whatever the test has left in the sandbox. Results are
 * read back through Load, through the engine's own extraction or through other programs. Create
 * updates an archive that already exists, so tests that need a fresh one remove it first.
 */
#include "base/attributes.h"
#include "base/drives.h"
#include "engine/options/zip_options.h"
#include "engine/write/short_names.h"
#include "tests/engine/engine_fixture.h"

namespace orbaxw::test {
namespace {

using Creating = EngineTest;

class EveryLevel : public EngineTest, public ::testing::WithParamInterface<int> {};

TEST_P(EveryLevel, IsReadByOtherPrograms) {
    Files files = MixedFiles();
    // The lengths lie closely on both sides of 32,768, the reach of a deflate window, and end with
    // 65,536, the first that 16 bits can't hold.
    for (const size_t size :
         {32'506, 32'507, 32'765, 32'766, 32'767, 32'769, 33'026, 33'027, 65'536})
        files["slide" + std::to_string(size)] = SampleText(size, size);
    ASSERT_EQ(Pack(files, {"LEVEL=" + std::to_string(GetParam())}), 0);
    ExpectOthersRead(files);
    // Comparing inside EXPECT_TRUE keeps a failure from printing hundreds of kilobytes of file
    // contents.
    EXPECT_TRUE(Unpacked() == files);
}

// Range leaves out its end, so the levels run from 0 to 9.
INSTANTIATE_TEST_SUITE_P(Creating, EveryLevel, ::testing::Range(0, 10));

TEST_F(Creating, EnciphersSoThatOtherProgramsDecipher) {
    Files files = MixedFiles();
    files["large noise"] = SampleNoise(300'000);
    ASSERT_EQ(Pack(files, {"PASSWORD=secret"}), 0);
    ExpectOthersRead(files, "a.zip", "secret");
    // Noise doesn't compress, so without encryption a run of its bytes could turn up unchanged in
    // the archive.
    EXPECT_THAT(box.Read("a.zip"), Not(HasSubstr(files["noise.dat"].substr(1000, 16))));
}

TEST_F(Creating, WritesTheAgreedFieldsAndMessages) {
    Pack({{"d/grün.txt", SampleText(999)}, {"€", "x"}}, {"MAXIMUM"});
    // The one-byte file gets a ratio and only then the storing message: compression is tried first
    // and dropped when it gains nothing. The directory is stored without a try.
    EXPECT_THAT(user.Numbers(),
                ElementsAre(WM_ZIP_SCANDIR, WM_ZIP_SCANFILES, WM_ZIP_SCANFILES, WM_ZIP_SCANDIR,
                            WM_ZIP_SCANFILES, WM_ZIP_NUMFILESADDING, WM_ZIP_ADDINGFILE,
                            WM_ZIP_STORINGFILE, WM_ZIP_ADDINGFILE, WM_ZIP_COMPRATIO,
                            WM_ZIP_STORINGFILE, WM_ZIP_DONECOMPRESSING, WM_ZIP_ADDINGFILE,
                            WM_ZIP_COMPRATIO, WM_ZIP_DONECOMPRESSING, WM_ZIP_PROCESSCOMPLETE));
    // The euro sign is missing from code page 437, so its name is written as UTF-8 with flag 2048;
    // "ü" is in that page and needs no flag. Flag 2 on the deflated text marks maximum
    // compression. Attributes 16 and 32 are the directory and archive bits.
    EXPECT_EQ(box.Python(R"(
import zipfile
for i in zipfile.ZipFile('a.zip').infolist():
    print(i.filename, i.create_version, i.extract_version, i.flag_bits, i.compress_type,
          i.external_attr))"),
              "d/ 25 10 0 0 16\n€ 25 10 2048 0 32\nd/grün.txt 25 20 2 8 32\n");
}

TEST_F(Creating, StoresNamesByThePathMode) {
    box.Write("top/sub/.x", "x");
    // Stored names have no leading slash, so the absolute path loses its first character.
    const std::string full = box.Path("top/sub/.x").substr(1);
    // Every case finds the same file through "../work/top/.x". SPECIFY keeps the path as typed but
    // drops "../", and RELATIVE starts at the directory of the specification. A base that differs
    // in case doesn't match, so "TOP" gives the full path.
    const std::tuple<const char*, const char*, std::string> cases[] = {
        {"PATH=NONE", "", ".x"},           {"PATH=CURRENT", "", "top/sub/.x"},
        {"PATH=CURRENT", "top", "sub/.x"}, {"PATH=CURRENT", "TOP", full},
        {"PATH=FULL", "", full},           {"PATH=SPECIFY", "", "work/top/sub/.x"},
        {"PATH=RELATIVE", "", "sub/.x"}};
    for (const auto& [word, base, name] : cases) {
        box.Remove("a.zip");
        Option.baseDirectory = base;
        Create({"ADD", "RECURSE", word}, {"../work/top/.x"});
        EXPECT_THAT(Names(), ElementsAre(name)) << word;
    }
    // Option is global and Create leaves this field alone, so the last base would reach later
    // tests.
    Option.baseDirectory.clear();
}

TEST_F(Creating, FiltersWhatItFinds) {
    box.Write(
        {{"Makefile", ""}, {"makefile", ""}, {"hidden", ""}, {"old.TXT", ""}, {".d/a.txt", ""}});
    // A linked directory is stored as an entry of its own but isn't entered: "link/" appears
    // below, "link/a.txt" doesn't.
    box.Shell("ln -s .d link");
    sysSetFileAttributes("hidden", kAttrHidden | kAttrArchive);
    SetTime("old.TXT", "1990-06-01");
    // A file matched by two specifications is stored once, and hidden files need ATTRIBUTES.
    // Wildcards ignore case, while the plain name "makefile" finds only that spelling. Dates are
    // month, day, year: 060290 is 2 June 1990, a day after old.TXT. An option such as "exclude=m*"
    // may also stand among the specifications.
    const std::tuple<Words, Words, Words> cases[] = {
        {{}, {"*.*", "makefile"}, {"Makefile", "makefile", "old.TXT"}},
        {{}, {"makefile", "missing"}, {"makefile"}},
        {{"ATTRIBUTES=HIDDEN"}, {"h*"}, {"hidden"}},
        {{"RECURSE"}, {"*.txt"}, {"old.TXT", ".d/a.txt"}},
        {{"RECURSE", "AFTER=060290"}, {"exclude=m*", "*"}, {".d/", "link/", ".d/a.txt"}},
        {{"RECURSE", "EXCLUDE=.d/*"}, {"*.txt"}, {"old.TXT"}},
        {{"BEFORE=060290"}, {}, {"old.TXT"}}};
    for (auto [words, specs, names] : cases) {
        // The archive lies outside the directory being searched, so it can't turn up among the
        // files found.
        box.Remove("../a.zip");
        words.emplace_back("ADD");
        EXPECT_EQ(Create(words, specs, "../a.zip"), 0);
        EXPECT_EQ(Names("../a.zip"), names);
    }
    // A missing name fails the run only when nothing else was found; the second case above has one
    // and still returns 0.
    EXPECT_EQ(Create({"ADD"}, {"missing"}), 1);
    EXPECT_THAT(user.Texts(WM_ZIP_FILENOTFOUND), ElementsAre("missing"));
    EXPECT_THAT(user.boxes, ElementsAre("Nothing to do!"));
    EXPECT_FALSE(box.Exists("a.zip"));
}

TEST_F(Creating, AddModesChooseTheirFiles) {
    // The file "stale" has exactly the time of its entry, which isn't newer, so UPDATE and FRESHEN
    // leave it. The entry named "*" has to stay "old" in each mode, since its name is no pattern.
    const std::pair<const char*, Files> cases[] = {
        {"ADD", {{"*", "old"}, {"fresh", "new"}, {"new", "new"}, {"stale", "new"}}},
        {"ADD=UPDATE", {{"*", "old"}, {"fresh", "new"}, {"new", "new"}, {"stale", "old"}}},
        {"ADD=FRESHEN", {{"*", "old"}, {"fresh", "new"}, {"stale", "old"}}}};
    box.Write({{"fresh", "new"}, {"stale", "new"}, {"new", "new"}});
    SetTime("stale", "1996-05-17 13:30:20");
    for (const auto& [word, expected] : cases) {
        box.Write("a.zip", ArchiveWith({{"stale", "old"}, {"*", "old"}, {"fresh", "old"}}));
        // The specification "*.*" also matches the archive and this hard link to it. Neither may
        // be added, so the archive has to be known by more than its name.
        box.Shell("ln -f a.zip twin");
        EXPECT_EQ(Add({word}, {"*.*"}), 0);
        EXPECT_EQ(Unpacked(), expected) << word;
    }
}

TEST_F(Creating, AddsByTheArchiveBit) {
    box.Write({{"in/a", "a"}, {"in/b", "b"}});
    // The minus sign leaves the archive bits set, so the second run still finds both files. That
    // run clears them, and the third has nothing to do until a write sets the bit of "in/b" again.
    EXPECT_EQ(Create({"ADD=-INCREMENTAL"}, {"in/*"}), 0);
    EXPECT_EQ(Create({"ADD=INCREMENTAL"}, {"in/*"}), 0);
    EXPECT_EQ(Create({"ADD=INCREMENTAL"}, {"in/*"}), 1);
    box.Write("in/b", "changed");
    Create({"ADD=INCREMENTAL"}, {"in/*"});
    EXPECT_THAT(user.Texts(WM_ZIP_UPDATINGFILE), ElementsAre("in/b"));
}

TEST_F(Creating, MakesShortNames) {
    // Spaces vanish, forbidden characters become "_", and six letters of the stem stay before
    // "~1". The OS/2 style below turns a space into "_" and "=" into "!", and cuts to 8.3 without
    // a tail.
    const std::pair<const char*, const char*> dos[] = {{"Long File Name.text", "LONGFI~1.TEX"},
                                                       {"a;b.txt", "A_B~1.TXT"},
                                                       {"My Documents/", "MYDOCU~1/"},
                                                       {"a.b.c/a.b.c", "A~1.C/A.C"},
                                                       {"größenwahn", "GRÖßEN~1"}};
    for (const auto& [name, shortName] : dos)
        EXPECT_EQ(CreateDosShortName(name), shortName);
    EXPECT_EQ(CreateOS2ShortName("my dir/a=b and more.text"), "MY_DIR/A!B_AND_.TEX");
    // A longer number takes its room from the stem: "LONGFI~9" becomes "LONGF~10", still eight
    // characters. The OS/2 style overwrites the last character instead.
    const std::pair<const char*, const char*> tails[] = {
        {"D/ABCDEFG.C", "D/ABCDEF~1.C"}, {"LONGFI~9.TEX", "LONGF~10.TEX"}, {"A1/", "A1~1/"}};
    for (const auto& [name, next] : tails)
        EXPECT_EQ(IncrementShortName(name, ShortNameStyle::Dos), next);
    EXPECT_EQ(IncrementShortName("ABCDEFGH", ShortNameStyle::Os2), "ABCDEFG1");

    Pack({{"long name 1.txt", "1"}, {"long name 2.txt", "2"}, {"long name 3.txt", "3"}},
         {"SHORTNAME=DOS"});
    // The third file finds both "~1" and "~2" taken but warns once, so three files give two
    // warnings.
    EXPECT_THAT(user.Warnings(),
                ElementsAre(WarningCode::ShortNameExists, WarningCode::ShortNameExists));
    EXPECT_EQ(Unpacked(),
              (Files{{"LONGNA~1.TXT", "1"}, {"LONGNA~2.TXT", "2"}, {"LONGNA~3.TXT", "3"}}));
}

TEST_F(Creating, KeepsOneLabelAndMasksAttributes) {
    box.Write("f", "");
    sysSetFileAttributes("f", kAttrReadOnly | kAttrHidden | kAttrArchive);
    // The second round works on the archive of the first, so its label has to replace the old one
    // instead of joining it.
    for (const char* label : {"FIRST", "SECOND"}) {
        sysSetVolumeLabel({}, label);
        // MASK drops the named bits when storing, so of the three set above the hidden one is
        // missing from the entry.
        Create({"ADD", "VOLUME=C", "ATTRIBUTES", "MASK=HIDDEN"}, {"f"});
        EXPECT_THAT(Names(), ElementsAre("f", label));
    }
    const auto archive = Load();
    EXPECT_EQ(archive->Entries()[0].externalAttributes, kAttrReadOnly | kAttrArchive);
    EXPECT_EQ(archive->Entries()[1].externalAttributes, kAttrVolumeLabel);
}

TEST_F(Creating, SetsAndKeepsComments) {
    const auto comments = [&] {
        const auto archive = Load();
        Words all{archive->GetCentralEnd().comment};
        for (const central_fib& entry : archive->Entries())
            all.push_back(entry.comment);
        return all;
    };
    const std::string sixty(60, 'c');
    user.comment = "typed";
    // An entry comment is cut at 60 characters, which removes "cut".
    user.lines = {sixty + "cut", "second"};
    Pack({{"a", ""}, {"b", ""}}, {"COMMENT", "HEADER"});
    // PATH=NONE turns "in/a" into "a", the name Pack stored, so the entry is replaced and its
    // comment has to survive.
    Add({"ADD", "PATH=NONE"}, {"in/a"});
    EXPECT_THAT(comments(), ElementsAre("typed", sixty, "second"));

    user.comment.reset();
    // A single space clears the comment of "b".
    user.lines = {" "};
    Add({"COMMENT", "PATH=NONE"}, {"in/b"});
    box.Write("file", std::string(20'000, 'x'));
    // The archive comment is cut from 20,000 to 16,384 characters, and the entries keep theirs.
    Add({"HEADER=@file"}, {});
    EXPECT_THAT(comments(), ElementsAre(std::string(16'384, 'x'), sixty, ""));
}

TEST_F(Creating, DatesTheArchive) {
    box.Write({{"old", ""}, {"new", ""}});
    SetTime("old", "1991-02-03 04:05:06");
    SetTime("new", "2001-02-03 04:05:06");
    Create({"ADD", "ZIPDATE=OLDEST"}, {"new", "old"});
    EXPECT_EQ(TimeOf("a.zip"), TimeOf("old"));
    Add({"ADD", "ZIPDATE=RETAIN"}, {"new"});
    EXPECT_EQ(TimeOf("a.zip"), TimeOf("old"));
    // Only "old" is added here, yet the time comes from "new": NEWEST looks at the whole archive.
    Add({"ADD", "ZIPDATE=NEWEST"}, {"old"});
    EXPECT_EQ(TimeOf("a.zip"), TimeOf("new"));
}

TEST_F(Creating, APreviewChangesNothing) {
    box.Write({{"a.zip", ArchiveWith({{"a"}})}, {"f", SampleText(999)}});
    const Files before = box.Tree(".");
    for (const char* name : {"a.zip", "new.zip"}) {
        // MOVE would delete "f" after adding it. The loop covers both an existing archive and one
        // that must not appear.
        EXPECT_EQ(Create({"MOVE", "PREVIEW", "PASSWORD=x", "SPAN"}, {"f"}, name), 0);
        EXPECT_THAT(user.Texts(WM_ZIP_ADDINGFILE), ElementsAre("f"));
    }
    EXPECT_EQ(box.Tree("."), before);
}

TEST_F(Creating, DeletesExactlyTheChosenEntriesAndKeepsTheSortedOrder) {
    box.Write("a.zip", ArchiveWith({{"z"}, {"*"}, {"a"}, {"A"}}));
    EXPECT_EQ(DeleteZipFiles(Load().get(), {"DELETE"}, {4}), 0);
    const auto archive = Load();
    archive->SortZipFile(kSortByName);
    // Indices follow the order the loaded archive has after sorting. That "A" and "z" survive
    // shows that "*" wasn't used as a pattern and that "a" wasn't taken for "A".
    EXPECT_EQ(DeleteZipFiles(archive.get(), {"sfx=UNKNOWN", "DELETE"}, {1, 2}), 0);
    EXPECT_THAT(Names(), ElementsAre("A", "z"));
}

TEST_F(Creating, ARewriteKeepsThePrefixAndDataDescriptors) {
    box.Write({{"in/streamed", SampleText(5000)}, {"added", "x"}});
    box.Python(R"(
import zipfile
with open('prefixed.zip', 'wb') as file:
    file.write(b'MZ prefix')
    with zipfile.ZipFile(file, 'w') as archive: archive.writestr('a', 'a'))");
    Add({"ADD", "SPAN"}, {"added"}, "prefixed.zip");
    // The local header has to follow the prefix directly, with no spanning marker between them.
    EXPECT_THAT(box.Read("prefixed.zip"), StartsWith("MZ prefixPK\3\4"));

    box.Shell("bsdtar --format zip -cf a.zip -C in streamed");
    Add({"ADD"}, {"added"});
    // A pipe can't seek, so bsdtar has to find its way by the local headers and data descriptors
    // instead of the directory.
    EXPECT_EQ(box.Shell("cat a.zip | bsdtar -xOf -"), SampleText(5000) + "x");
    ExpectOthersRead({{"added", "x"}, {"streamed", SampleText(5000)}});
}

TEST_F(Creating, CopiesEntriesFromAnotherArchive) {
    box.Write("s.zip", ArchiveWith({{"new", "S"}, {"KEPT", "S"}, {"same", "S"}, {"\x84", "S"}}));
    box.Write("a.zip", ArchiveWith({{"SAME", "T"}, {"kept", "T"}, {"same", "T"}}));
    const auto source = Load("s.zip");
    const auto copy = [&](const EntryIndices& indices) {
        const auto target = Load();
        target->GetSubZip().Init(source.get(), indices, SubZip::Overwrite::Prompt);
        AddZipFile(&user, target.get(), {"sfx=UNKNOWN"}, {""});
        return target->GetSubZip().GetMoved();
    };
    user.answers = {Answer::No, Answer::Yes};
    // Index 9 doesn't exist and is passed over. "KEPT" meets "kept" despite the case and is
    // refused. "same" replaces the entry of exactly that spelling, not "SAME", and keeps its
    // place. Byte 0x84 is "ä" in code page 437.
    EXPECT_THAT(copy({3, 0, 1, 2, 9}), ElementsAre(3, 0, 2));
    EXPECT_THAT(Names(), ElementsAre("SAME", "kept", "same", "ä", "new"));
    EXPECT_EQ(Unpacked()["same"], "S");

    box.Shell("chmod a-w a.zip");
    EXPECT_THAT(copy({0}), IsEmpty());
    EXPECT_THAT(user.boxes, ElementsAre(StartsWith("Can't open for write access, file: ")));
}

}  // namespace
}  // namespace orbaxw::test
