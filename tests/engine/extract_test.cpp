/*
 * Extracts, tests, prints and browses archives and checks the files on disk, the messages and the
 * return value. Most archives are made by hand, so that one field or byte can be wrong while the
 * rest stays sound. An entry that can't be handled gives a warning and the run goes on to the next
 * with result 0; a failure of the run itself gives a box and result 1. Answers are put into user
 * before the run that needs them.
 */
#include "base/attributes.h"
#include "base/drives.h"
#include "compression/qrb_implode.h"
#include "engine/run_state.h"
#include "tests/engine/engine_fixture.h"
#include "tests/support/legacy_encoders.h"
#include "tests/support/memory_streams.h"

namespace orbaxw::test {
namespace {

using Extracting = EngineTest;

TEST_F(Extracting, ReportsEachStepInOrderAndRestoresTheTime) {
    box.Write("a.zip", ArchiveWith({{"d/", ""}, {"d/f"}}));
    EXPECT_EQ(Extract(), 0);
    EXPECT_THAT(user.Numbers(),
                ElementsAre(WM_ZIP_CREATEDIR, WM_ZIP_CURRENTFILE, WM_ZIP_EXTRACTCOMPMETHOD,
                            WM_ZIP_CURRENTFILE, WM_ZIP_EXTRACTCOMPMETHOD, WM_ZIP_EXTRACTOK,
                            WM_ZIP_PROCESSCOMPLETE));
    EXPECT_EQ(box.Shell("date -r out/d/f '+%F %T'"), "1996-05-17 13:30:20\n");

    // Without DIRECTORIES the path is dropped, and "d/f" lands directly in "out".
    EXPECT_EQ(Extract({"EXTRACT"}), 0);
    EXPECT_EQ(box.Read("out/f"), "data");
}

TEST_F(Extracting, EachEndOfARunClearsItsState) {
    box.Write("a.zip", ArchiveWith({{"../refused"}, {"a"}}));
    const auto expectEnd = [&](unsigned completion, const Words& boxes) {
        EXPECT_THAT(user.Completions(), ElementsAre(completion));
        EXPECT_EQ(user.boxes, boxes);
        // These globals belong to a single run; one left set would leak into the next, however
        // this one ended.
        EXPECT_TRUE(!TargetWindow && !ZipFile && !InputClass);
    };
    EXPECT_EQ(Extract(), 0);
    expectEnd(kCompletedWithWarnings, {});
    // Testing writes no files, so the name that extraction refuses gives no warning here.
    EXPECT_EQ(Check(), 0);
    expectEnd(kCompleted, {});
    EXPECT_EQ(Check({"TEST", "BOGUS"}), 1);
    expectEnd(kFailed, {"Unknown or illegal option - BOGUS"});
    EXPECT_EQ(Check({"TEST", "EXCLUDE=*"}), 1);
    expectEnd(kFailed, {"No file(s) found"});
    // The run is cancelled once at the message for a finished entry and once at the regular check
    // for cancelling. Neither shows a box.
    for (const ZipMessage stop : {WM_ZIP_TESTOK, WM_ZIP_CHECKCANCEL}) {
        box.Write("a.zip", ArchiveWith({{"large", SampleNoise(200'000)}}));
        user.cancelWhen = [stop](const Message& message) { return message.number == stop; };
        EXPECT_EQ(Check(), 1);
        expectEnd(kAborted, {});
    }
    EXPECT_THROW(TestZipFile(&user, nullptr, {"TEST"}, {}), CZipFileException);
}

TEST_F(Extracting, RefusesNamesThatLeaveTheTarget) {
    box.MakeDirectory("outside");
    // The link leads out of the target, so "link/x" looks harmless as text but would be written to
    // "outside".
    box.Shell("mkdir out; ln -s ../outside out/link");
    using namespace std::string_literals;
    // The names are std::string literals because a plain one would end at the zero byte in
    // "a\0/x".
    for (const std::string& name : {"../x"s, "a/../../x"s, "/x"s, "C:x"s, "..\\x"s, "a\0/x"s,
                                    "link/x"s, "link/d/"s, "../d/"s}) {
        box.Write("a.zip", ArchiveWith({{name}}));
        Extract();
        EXPECT_THAT(user.Warnings(), ElementsAre(WarningCode::IllegalPath)) << name;
        // The complete listing also catches directories made before the refusal, such as "a" from
        // "a/../../x".
        EXPECT_EQ(box.Shell("find . -mindepth 1 | sort"),
                  "./a.zip\n./out\n./out/link\n./outside\n");
    }
    // The colon follows two digits, not a drive letter, and the dots are no ".." component, so
    // this name is accepted.
    box.Write("a.zip", ArchiveWith({{"12:30..x"}}));
    EXPECT_EQ(Unpacked(), (Files{{"12:30..x", "data"}}));
}

TEST_F(Extracting, ReplacesLinksAndSparesTheArchiveAndReadOnlyFiles) {
    const std::string archive = ArchiveWith({{"soft"}, {"hard"}, {"a.zip"}, {"locked"}});
    box.Write({{"out/a.zip", archive}, {"one", "mine"}, {"two", "mine"}, {"out/locked", "mine"}});
    // Writing through either link would change "one" or "two". Both have to be replaced by new
    // files instead.
    box.Shell("ln -s ../one out/soft; ln two out/hard; chmod a-w out/locked");
    // The archive lies in the target and holds an entry of its own name, which would overwrite it
    // while it is being read.
    Extract({"EXTRACT", "OVERWRITE"}, "out/a.zip");
    EXPECT_THAT(user.Texts(WM_ZIP_WARNING),
                ElementsAre("out/a.zip can't create: ", "out/locked can't create: "));
    EXPECT_EQ(box.Tree("out"),
              (Files{{"a.zip", archive}, {"hard", "data"}, {"locked", "mine"}, {"soft", "data"}}));
    EXPECT_EQ(box.Read("one") + box.Read("two"), "minemine");
}

TEST_F(Extracting, TakesExactlyTheChosenEntries) {
    box.Write("a.zip", ArchiveWith({{"A.TXT"}, {"*"}, {"a.txt"}, {"b.doc"}}));
    // The order of the indices doesn't count: entry 1 comes out before entry 2. Index 99 doesn't
    // exist and is ignored.
    Extract({"EXTRACT", "DIRECTORIES"}, "a.zip", {2, 1, 99});
    EXPECT_THAT(user.Texts(WM_ZIP_CURRENTFILE), ElementsAre("*", "a.txt"));
    // "b.doc" is included by one pattern and excluded by another, and the exclusion wins.
    Check({"TEST", "INCLUDE=*.txt", "INCLUDE=?.doc", "EXCLUDE=b*"});
    EXPECT_THAT(user.Texts(WM_ZIP_CURRENTFILE), ElementsAre("A.TXT", "a.txt"));
    EXPECT_EQ(Check({"TEST", "AFTER=051896"}), 1);
    // AFTER includes the day it names, so an entry of 17 May 1996 passes 051796 but not 051896.
    EXPECT_EQ(Check({"TEST", "AFTER=051796", "BEFORE=051896"}), 0);
}

TEST_F(Extracting, ObeysTheOverwriteAnswers) {
    using enum Answer;
    box.Write("a.zip", ArchiveWith({{"a", "N"}, {"b", "N"}, {"c", "N"}}));
    // Each result shows a, b and c in turn, "N" for replaced and "o" for kept. All, Never and
    // Cancel settle the files that follow, so there are as many questions as answers.
    const std::pair<std::deque<Answer>, const char*> cases[] = {{{Yes, No, Yes}, "NoN"},
                                                                {{No, All}, "oNN"},
                                                                {{Yes, Never}, "Noo"},
                                                                {{Yes, Cancel}, "Noo"},
                                                                {{Rename, All}, "oNN"}};
    for (const auto& [answers, expected] : cases) {
        box.Write({{"out/a", "o"}, {"out/b", "o"}, {"out/c", "o"}});
        user.answers = answers;
        // A new name with a wildcard is refused and asked for again, so Rename uses up both lines.
        user.lines = {"wild*", "renamed"};
        EXPECT_EQ(Extract(), 0);
        EXPECT_EQ(user.questions.size(), answers.size());
        EXPECT_EQ(box.Read("out/a") + box.Read("out/b") + box.Read("out/c"), expected);
    }
    EXPECT_EQ(box.Read("out/renamed"), "N");
}

TEST_F(Extracting, FreshenAndUpdateLookAtTheFileThatWouldBeWritten) {
    box.Write("a.zip", ArchiveWith({{"d/newer"}, {"d/older"}, {"d/missing"}}));
    // The entries lie under "d/" but are written straight into "out", so that is where their dates
    // have to be compared.
    box.Write({{"out/newer", "mine"}, {"out/older", "mine"}});
    SetTime("out/older", "1990-01-01");
    Extract({"EXTRACT=FRESHEN", "OVERWRITE"});
    EXPECT_EQ(box.Tree("out"), (Files{{"newer", "mine"}, {"older", "data"}}));
    // The previous run gave "older" the time of its entry, so it no longer counts as out of date
    // and only "missing" is left.
    Extract({"EXTRACT=UPDATE", "OVERWRITE"});
    EXPECT_THAT(user.Texts(WM_ZIP_CURRENTFILE), ElementsAre("missing"));
}

// Data that could not be decoded to its end never replaces a file; where there was none, what came
// out is kept. A file that fails only its CRC check is kept either way.
TEST_F(Extracting, WarnsOfEntriesThatItCannotRead) {
    struct Case {
        void (*damage)(HandMadeEntry&);
        const char* warning;
        const char* overAnOldFile;
        const char* asANewFile;
    };
    // This stands for a file that doesn't exist, as opposed to an empty one.
    constexpr char kNone[] = "(none)";
    using E = HandMadeEntry&;
    // Byte 0x07 sets deflate's last-block bit and the reserved block type 3. The shrunk bytes hold
    // the 9-bit codes 65, 256 and 3: "A" comes out, then 256 announces a control code, and 3 is
    // none. A version of 26 is shown as 2.6.
    const Case cases[] = {
        {[](E e) { e.record.versionNeeded = 26; }, "requires ORBAX version  2.6 to extract: f",
         "old", kNone},
        {[](E e) { e.record.flags = kFlagEncrypted; }, "f Skipping encrypted file: ", "old", kNone},
        {[](E e) { e.record.method = 3; }, "f Can't extract reduced files ", "old", kNone},
        {[](E e) { e.record.method = 7; }, "f Can't extract tokenized files ", "old", kNone},
        {[](E e) { e.record.method = 99; }, "f Unknown compression method for file: ", "old",
         kNone},
        {[](E e) { e.data = "date"; }, "f file fails CRC check ", "date", "date"},
        {[](E e) { e.record.size = 0xFFFFFFF0; }, " Unexpected size in .ZIP file ", "data", "data"},
        {[](E e) { e.Packed(kDeflated, "\x07"); }, "f has bad compression block type", "old", ""},
        {[](E e) { e.Packed(kShrunk, std::string("A\0\x0E\0", 4)); }, "f has bad table", "old",
         "A"},
        {[](E e) { e.Packed(kQrbImploded, "junk junk"); }, " has bad table", "old", ""}};
    for (const auto& [damage, warning, overAnOldFile, asANewFile] : cases) {
        HandMadeEntry entry("f");
        damage(entry);
        box.Write({{"a.zip", ArchiveWith({entry, {"next"}})}, {"out/f", "old"}});
        EXPECT_EQ(Extract({"EXTRACT", "OVERWRITE"}), 0);
        EXPECT_THAT(user.Texts(WM_ZIP_WARNING), ElementsAre(warning));
        // The entry "next" shows that the run went on, and the exact listing that no temporary
        // file stayed behind.
        EXPECT_EQ(box.Shell("ls out"), "f\nnext\n") << warning;
        EXPECT_EQ(box.Read("out/f"), overAnOldFile) << warning;

        box.Remove("out/f");
        EXPECT_EQ(Extract({"EXTRACT", "OVERWRITE"}), 0);
        EXPECT_EQ(box.Exists("out/f") ? box.Read("out/f") : kNone, asANewFile) << warning;
    }
}

TEST_F(Extracting, ALocalHeaderThatDisagreesEndsTheRun) {
    // The entry is first in the archive, so offset 0 lies in the signature of its local header and
    // 14 in its CRC.
    for (const size_t offset : {0, 14}) {
        std::string archive = ArchiveWith({{"a"}});
        archive[offset] ^= 1;
        box.Write("a.zip", archive);
        // With NOFIX the run ends without offering a repair, so no question may be recorded.
        EXPECT_EQ(Check({"TEST", "NOFIX"}), 1);
        EXPECT_THAT(user.boxes, ElementsAre(StartsWith("Local header corrupt or not found ")));
        EXPECT_THAT(user.questions, IsEmpty());
    }
}

TEST_F(Extracting, AsksOnceForAPasswordAndRefusesAWrongOne) {
    box.Write({{"a", "one"}, {"b", "two"}});
    box.Shell("7zz a -tzip -ppw a.zip a b");
    user.lines = {"pw", "never asked"};
    Check({"TEST", "PASSWORD"});
    // Both entries pass with the first line, so the password was kept between them.
    EXPECT_EQ(user.Texts(WM_ZIP_TESTOK).size(), 2U);
    // The check byte lets one wrong password in 256 through, and the CRC catches that one.
    Check({"TEST", "PASSWORD=wrong"});
    const auto refused = AnyOf(WarningCode::IncorrectPassword, WarningCode::CrcMismatch);
    EXPECT_THAT(user.Warnings(), ElementsAre(refused, refused));
}

TEST_F(Extracting, DecodesTheOlderMethods) {
    const std::string text = SampleText(50'000);
    MemorySource source(text);
    MemorySink qrb;
    implode(source, qrb, 1, 4096);
    // Flags 6 set bits 1 and 2, which for method 6 mean the 8K dictionary and three trees. The
    // encoder gets the same 6, since the decoder relies on those bits.
    box.Write("a.zip", ArchiveWith({HandMadeEntry("1", text).Packed(kShrunk, Shrink(text)),
                                    HandMadeEntry("6", text).Packed(kImploded, Implode(text, 6), 6),
                                    HandMadeEntry("10", text).Packed(kQrbImploded, qrb.Data())}));
    EXPECT_TRUE(Unpacked() == (Files{{"1", text}, {"6", text}, {"10", text}}));
    EXPECT_THAT(user.Texts(WM_ZIP_EXTRACTCOMPMETHOD),
                ElementsAre("  Unshrinking", "    Exploding", "QRB Exploding"));
}

TEST_F(Extracting, RestoresAttributesAndTheLabelOnlyWhenAsked) {
    HandMadeEntry file("f");
    file.record.externalAttributes = kAttrMaskable;
    HandMadeEntry label("MY DISK", "");
    label.record.externalAttributes = kAttrVolumeLabel;
    box.Write("a.zip", ArchiveWith({file, label}));
    // This makes "out" drive A, so the label is set inside the sandbox.
    box.SetEnvironment("ORBAX_DRIVES", "A=" + box.Path("out"));

    // Unpacked expects no warnings, so the label entry has to be passed over silently and not
    // written as an empty file.
    EXPECT_EQ(Unpacked(), (Files{{"f", "data"}}));
    EXPECT_EQ(sysGetFileAttributes("out/f"), 0U);
    // Here MASK names the attributes to restore, while in creating it names those to leave out.
    Extract({"EXTRACT", "OVERWRITE", "MASK=ReadOnly,Hidden", "VOLUME"});
    EXPECT_EQ(sysGetFileAttributes("out/f"), kAttrReadOnly | kAttrHidden);
    EXPECT_EQ(sysGetVolumeName(*DriveOfLetter('A'))->name, "MY DISK");
}

// Only DOS, OS/2 and Windows NT mean DOS attributes by the low byte; elsewhere a file comes out
// with its archive bit set.
TEST_F(Extracting, TakesAttributesOnlyFromTheHostsThatHaveThem) {
    struct Case {
        unsigned host;
        unsigned stored;
        unsigned restored;
    };
    const Case cases[] = {{0, 0, 0},
                          {3, kAttrReadOnly, kAttrReadOnly},
                          {6, kAttrReadOnly | kAttrArchive, kAttrReadOnly | kAttrArchive},
                          {10, kAttrHidden, 0},
                          {19, 0, kAttrArchive},
                          {19, kAttrReadOnly | kAttrHidden, kAttrArchive},
                          {1, 0x81ed0000 | kAttrSystem, kAttrArchive}};
    for (const auto& [host, stored, restored] : cases) {
        HandMadeEntry file("f");
        // The host is the high byte and the version the low one: host 10 gives 10 * 256 + 20 =
        // 2580.
        file.record.versionMadeBy = host << 8 | 20;
        file.record.externalAttributes = stored;
        box.Write("a.zip", ArchiveWith({file}));
        // OVERWRITE isn't given, so a file from the previous case would raise a question.
        box.Remove("out");
        EXPECT_EQ(Extract({"EXTRACT", "DIRECTORIES", "MASK=ReadOnly"}), 0);
        EXPECT_EQ(sysGetFileAttributes("out/f"), restored) << host << " " << stored;
    }
}

TEST_F(Extracting, AFullDiskTakesThePartialFileBack) {
    box.Write("a.zip", ArchiveWith({{"fits"}, {"large", SampleText(5000)}}));
    // The number after the path limits the drive: four bytes fit into 1,000, but 5,000 don't.
    box.SetEnvironment("ORBAX_DRIVES", "A=" + box.Path("out") + ":1000");
    EXPECT_EQ(Extract(), 1);
    EXPECT_THAT(user.boxes, ElementsAre("Disk full, file: large"));
    // The partial file is removed, while the entry finished before it stays.
    EXPECT_EQ(box.Tree("out"), (Files{{"fits", "data"}}));
}

TEST_F(Extracting, PrintsPreviewsAndBrowses) {
    // The script takes the place of the system's print command because its directory comes first
    // in PATH.
    box.Write({{"a.zip", ArchiveWith({{"d/a", "one"}, {"b", "two"}})},
               {"device", "zero"},
               {"bin/lp", "#!/bin/sh\ncat > printed\n"}});
    box.Shell("chmod +x bin/lp");
    box.SetEnvironment("PATH", box.Path("bin") + ":" + std::getenv("PATH"));
    EXPECT_EQ(Extract({"PRINT=device"}) + Extract({"EXTRACT", "PRINT"}), 0);
    // Printing to a named file appends, so "zero" stays in front of the two entries. The rest is
    // what the script received.
    EXPECT_EQ(box.Read("device") + box.Read("printed"), "zeroonetwoonetwo");
    // The script still reads all its input, so only its exit status tells of the failure.
    box.Write("bin/lp", "#!/bin/sh\ncat > printed; exit 1\n");
    EXPECT_EQ(Extract({"PRINT"}), 1);
    EXPECT_THAT(user.boxes, ElementsAre("Can't open for write access, file: PRN"));

    box.Write("out/b", "mine");
    EXPECT_EQ(Extract({"EXTRACT", "OVERWRITE", "PREVIEW"}), 0);
    // Only the last part of the BROWSE path is used, and the entry lands in "out" as "copy".
    EXPECT_EQ(BrowseZipFile(Load().get(), {"EXTRACT", "-PATH", "BROWSE=/any/copy"}, {0}, "out"), 0);
    EXPECT_EQ(box.Tree("out"), (Files{{"b", "mine"}, {"copy", "one"}}));
}

}  // namespace
}  // namespace orbaxw::test
