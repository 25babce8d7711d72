/*
 * Writes ZIP sets over several simulated disks and reads them back, with directories that are
 * renamed into and out of the place of the drive. NewDisks clears the scene and sets the capacity
 * through the environment; when the engine asks for a disk, the insertDisk callback normally calls
 * Insert, which swaps directories and keeps inDrive and lastDisk in step. After a successful Pack,
 * lastDisk therefore tells how many disks the set took, and the last of them is still in the
 * drive, ready for reading.
 */
#include <sys/resource.h>

#include <csignal>
#include <filesystem>

#include "stubs/sfx_images.h"
#include "tests/engine/engine_fixture.h"

namespace orbaxw::test {
namespace {

constexpr char kSet[] = "drive/a.zip";

// The directory "drive" is the drive. A disk that is not in it lies in "disk1", "disk2" and so on.
class Spanning : public EngineTest {
protected:
    void NewDisks(const std::string& capacity) {
        // lastDisk still belongs to the previous set here and tells how many shelves to clear, so
        // the counters may only be reset afterwards.
        for (unsigned number = 1; number <= lastDisk; ++number)
            box.Remove(Shelf(number));
        box.Remove("drive");
        box.MakeDirectory("drive");
        // A capacity such as ":40000" is appended to the path as it is; an empty one sets no
        // limit.
        box.SetEnvironment("ORBAX_DRIVES", "A=" + box.Path("drive") + capacity);
        inDrive = lastDisk = 1;
        // The number 0 asks for the last disk of the set, whichever that is.
        user.insertDisk = [this](unsigned number) { return Insert(number ? number : lastDisk); };
    }

    Answer Insert(unsigned number) {
        // The disk in the drive has to go to its shelf first, to free the name drive. This order
        // also works when the same disk is inserted again.
        std::filesystem::rename(box.Path("drive"), box.Path(Shelf(inDrive)));
        // A disk not seen before starts out empty, while a shelf that a test has prepared keeps
        // its files.
        box.MakeDirectory(Shelf(number));
        std::filesystem::rename(box.Path(Shelf(number)), box.Path("drive"));
        inDrive = number;
        lastDisk = std::max(lastDisk, number);
        return Answer::GoOn;
    }

    static std::string Shelf(unsigned number) { return "disk" + std::to_string(number); }

    // 7zz tests the set laid out as it expects one: a.z01, a.z02, ..., and the last disk as a.zip.
    ShellResult PeerTests(const std::string& password = {}) const {
        // The last disk must be in the drive when this runs. The copies turn disk1 into a.z01, and
        // since 7zz comes last, the status is its own.
        return box.TryShell(
            "rm -rf split; mkdir split; cp drive/a.zip split; for d in disk*; do "
            "cp $d/a.zip split/a.z$(printf %02d ${d#disk}); done; 7zz t " +
            (password.empty() ? "" : "-p" + password + " ") + "split/a.zip");
    }

    unsigned inDrive = 1;
    unsigned lastDisk = 1;
    const Files files{{"noise", SampleNoise(2500)}, {"text", SampleText(5000)}};
};

TEST_F(Spanning, WritesLabelsAndReadsASet) {
    for (const char* word : {"STORE", "NORMAL", "PASSWORD=pw"}) {
        SCOPED_TRACE(word);
        NewDisks(":40000");
        ASSERT_EQ(Pack(MixedFiles(), {word}, kSet), 0);
        EXPECT_EQ(user.questions.front(), "InsertSpecificDisk 2");
        // Disk 1 is in the drive from the start, so a set of three disks takes two questions.
        EXPECT_EQ(user.questions.size(), lastDisk - 1);
        EXPECT_EQ(box.Read("disk1/a.zip").size(), 40'000U);
        // The first disk opens with the four-byte signature of a spanned set, ahead of the first
        // local header.
        EXPECT_THAT(box.Read("disk1/a.zip"), StartsWith("PK\7\10PK\3\4"));
        EXPECT_EQ(box.Read("disk1/.volume-label") + box.Read("disk2/.volume-label"),
                  "ZIDOVU#.001ZIDOVU#.002");
        EXPECT_THAT(box.TemporaryFiles(), IsEmpty());

        const ShellResult peer = PeerTests("pw");
        EXPECT_EQ(peer.status, 0) << peer.output;

        // The central directory is at the end of a set, so with disk 1 in the drive reading must
        // begin by asking for the last disk.
        Insert(1);
        EXPECT_TRUE(Unpacked(kSet, "pw") == MixedFiles());
        EXPECT_EQ(user.questions.front(), "InsertLastDiskPrompt");
    }
}

TEST_F(Spanning, ReadsBackWhereverTheDisksEnd) {
    const Files small{{"a", SampleNoise(90)}, {"b", ""}, {"d/c", SampleText(150)}};
    // Steps of one byte let the disk ends wander through headers, data and central records alike.
    for (int capacity = 50; capacity < 200; ++capacity) {
        NewDisks(":" + std::to_string(capacity));
        ASSERT_EQ(Pack(small, {}, kSet), 0) << capacity;
        ASSERT_EQ(Unpacked(kSet), small) << capacity;
    }
}

// Local headers of long names land on every kind of disk end: none may straddle two disks.
TEST_F(Spanning, PeersReadEverySet) {
    // The longest name has 70 + 1 + 50 = 121 characters. Its central record takes 46 + 121 = 167
    // bytes, which still fits the smallest disk of 180.
    const Files named{{std::string(70, 'd') + "/" + std::string(50, 'n'), SampleNoise(900)},
                      {std::string(110, 'e'), ""},
                      {std::string(75, 't') + ".txt", SampleText(2000)},
                      {std::string(100, 'b'), SampleBinary(700)}};
    for (int capacity = 180; capacity <= 1400; capacity += 29) {
        NewDisks(":" + std::to_string(capacity));
        ASSERT_EQ(Pack(named, {}, kSet), 0) << capacity;
        const ShellResult peer = PeerTests();
        EXPECT_EQ(peer.status, 0) << capacity << '\n' << peer.output;
        EXPECT_EQ(Unpacked(kSet), named) << capacity;
    }
}

TEST_F(Spanning, ARecordLargerThanADiskEndsTheRun) {
    // The local header of this name takes 70 bytes, its central record 86.
    const Files one{{std::string(40, 'n'), ""}};
    // A record that does not fit an empty disk ends the run. With 60 bytes the local header fails
    // on disk 1; with 80 it fits, but the central record fails on the fresh disk 2. The end record
    // takes 22 + 300 = 322 bytes, more than the 200 there.
    const struct {
        const char* record;
        const char* capacity;
        Words options;
        unsigned disks;
    } cases[] = {{"local header", ":60", {}, 1},
                 {"central record", ":80", {}, 2},
                 {"end record", ":200", {"HEADER=" + std::string(300, 'c')}, 2}};
    for (const auto& [record, capacity, options, disks] : cases) {
        SCOPED_TRACE(record);
        NewDisks(capacity);
        // Cancelling beyond disk 3 keeps the test finite should the engine go on asking for disks.
        user.insertDisk = [this](unsigned number) {
            return number > 3 ? Answer::Cancel : Insert(number);
        };
        EXPECT_EQ(Pack(one, options, kSet), 1);
        EXPECT_THAT(user.boxes, ElementsAre("Disk full, file: " + box.Path(kSet)));
        EXPECT_EQ(user.questions.size(), disks - 1);
        EXPECT_EQ(lastDisk, disks);
        EXPECT_FALSE(box.Exists(kSet));
        // The shelved disks must not keep an empty archive either, hence the search through the
        // whole sandbox.
        EXPECT_EQ(box.Shell("find . -name a.zip -empty"), "");
        EXPECT_THAT(box.TemporaryFiles(), IsEmpty());
    }
}

TEST_F(Spanning, ADiskThatReportsItselfFullTakesTheSamePath) {
    NewDisks("");
    const Files pieces{
        {"a", SampleNoise(3000)}, {"b", SampleNoise(3000, 2)}, {"c", SampleNoise(3000, 3)}};
    rlimit limit;
    getrlimit(RLIMIT_FSIZE, &limit);
    // Only the soft limit is lowered, so that it can be raised again. The noise hardly shrinks:
    // 9000 bytes need three files of at most 4000.
    const rlimit small{4000, limit.rlim_max};
    // By default this signal ends the process; when it is ignored, the write that exceeds the
    // limit fails with an error instead.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &small);
    const int failed = Pack(pieces, {}, kSet);
    // The limit holds for the whole process, so it is lifted before the checks and the unpacking
    // write anything.
    setrlimit(RLIMIT_FSIZE, &limit);
    EXPECT_EQ(failed, 0);
    EXPECT_EQ(lastDisk, 3U);
    EXPECT_EQ(Unpacked(kSet), pieces);
}

TEST_F(Spanning, NothingHoldsADiskWhileTheNextIsAskedFor) {
    NewDisks(":3000");
    box.Write("in/noise", SampleNoise(5000));
    user.insertDisk = [&](unsigned number) {
        // $PPID is the parent of the shell, the test process itself. An open file or a working
        // directory on the disk would show up with the path of the drive.
        const std::string open = box.Shell("ls -l /proc/$PPID/fd /proc/$PPID/cwd");
        EXPECT_THAT(open, Not(HasSubstr(box.Path("drive"))));
        return Insert(number);
    };
    EXPECT_EQ(CreateZipFile(&user, {"ADD", "-PATH"}, {box.Path("in/noise")}, kSet, "drive"), 0);
    EXPECT_EQ(Unpacked(kSet).size(), 1U);
}

TEST_F(Spanning, OneDiskGetsItsMarkerAndStaysAnOrdinaryArchive) {
    NewDisks(":100000");
    Pack(files, {}, kSet);
    // A set that ends on its first disk carries PK00 where a real set has PK\7\10.
    EXPECT_THAT(box.Read(kSet), StartsWith("PK00PK\3\4"));
    ExpectOthersRead(files, kSet);
    // Deleting works here, although a set of several disks refuses to be modified.
    EXPECT_EQ(DeleteZipFiles(Load(kSet).get(), {"DELETE"}, {0}), 0);
}

TEST_F(Spanning, RefusesUsedDisksAndAsksAboutOldOnes) {
    NewDisks(":1500");
    box.Write({{"disk2/a.zip", "old"},
               {"disk2/.volume-label", "ZIDOVU#.007"},
               {"disk3/.volume-label", "zidovu#"}});
    SetTime("disk2/a.zip", "1999-01-01");
    user.answers = {Answer::No, Answer::All};
    // The first call changes nothing, so disk 1 is still in the drive and is refused with a box.
    // From then on the right disk is inserted. No rejects disk 2 and it is asked for again; All
    // accepts it and also covers disk 3, whose old label raises no question.
    user.insertDisk = [&](unsigned number) {
        return user.boxes.empty() ? Answer::GoOn : Insert(number);
    };
    EXPECT_EQ(Pack(files, {}, kSet), 0);
    EXPECT_THAT(user.boxes, ElementsAre(StartsWith("This disk has already been used")));
    EXPECT_THAT(user.questions,
                ElementsAre("InsertSpecificDisk 2", "InsertSpecificDisk 2",
                            "DiskFromPreviousBackup ZIDOVU#.007", "InsertSpecificDisk 2",
                            "DiskFromPreviousBackup ZIDOVU#.007", "InsertSpecificDisk 3"));
}

TEST_F(Spanning, WritingEndsWhenTheUserGivesUpOrTheDataCannotBeStaged) {
    NewDisks(":1500");
    // A directory with the name of the archive keeps the file on disk 2 from being created.
    box.MakeDirectory("disk2/a.zip");
    EXPECT_EQ(Pack(files, {"MOVE"}, kSet), 1);
    EXPECT_THAT(user.questions.back(), StartsWith("MessageBox Unable to create file"));
    EXPECT_THAT(user.boxes, ElementsAre(StartsWith("Can't create .ZIP file: ")));

    NewDisks(":1500");
    user.insertDisk = nullptr;
    EXPECT_EQ(Pack(files, {"MOVE"}, kSet), 1);
    EXPECT_THAT(user.boxes, ElementsAre("Aborted file compression"));
    // Disk 1 was complete before the question for the next one, and giving up there leaves it in
    // place.
    EXPECT_TRUE(box.Exists(kSet));

    user.tempDirectory = "missing";
    EXPECT_EQ(Pack(files, {"MOVE"}, kSet), 1);
    // MOVE deletes its sources only after success, so all three failed runs must have left them
    // untouched.
    EXPECT_EQ(box.Tree("in"), files);
}

TEST_F(Spanning, ReadingInsistsOnTheRightDiskAndASetIsNeverModified) {
    NewDisks(":1500");
    Pack(files, {}, kSet);
    EXPECT_EQ(Add({"ADD"}, {"*"}, kSet), 1);
    EXPECT_THAT(user.boxes, ElementsAre("Can't modify a spanned .ZIP file"));

    const auto archive = Load(kSet);
    user.Clear();
    user.insertDisk = [&](unsigned) {
        // The first question is answered with the wrong disk, which must lead to the same question
        // again; that one is cancelled.
        return user.questions.size() == 1 ? Insert(2) : Answer::Cancel;
    };
    EXPECT_EQ(TestZipFile(&user, archive.get(), {"TEST"}, {}), 1);
    EXPECT_THAT(user.questions, ElementsAre("InsertSpecificDisk 1", "InsertSpecificDisk 1"));
    EXPECT_THAT(user.Completions(), ElementsAre(kDiskPromptCancelled));
    EXPECT_THAT(user.boxes, ElementsAre("Aborted file extract"));

    user.insertDisk = [&](unsigned number) { return Insert(number); };
    // The same loaded archive is used again: a cancelled prompt must not spoil it for a later run.
    EXPECT_EQ(TestZipFile(&user, archive.get(), {"TEST"}, {}), 0);
}

TEST_F(Spanning, TheWindowsStubCarriesTheSignature) {
    user.sfxImage = EmbeddedSfxImage;
    // The stub and 1000 bytes fit on disk 1, so the 2500 bytes of noise force a second disk.
    NewDisks(":" + std::to_string(EmbeddedSfxImage(SfxType::Win16).size() + 1000));
    Pack(files, {"SFX=WIN16"}, "drive/a.exe");
    // A program has to begin with its own header, so the signature lies at offset 32 within the
    // stub instead of in front.
    EXPECT_EQ(box.Read("disk1/a.exe").substr(32, 4), "PK\7\10");
    Insert(1);
    EXPECT_EQ(Unpacked("drive/a.exe"), files);
}

}  // namespace
}  // namespace orbaxw::test
