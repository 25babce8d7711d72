// Whatever happens to a run, nothing that the user had is lost.
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/sfx/wsfx_opts.h"
#include "stubs/sfx_images.h"
#include "tests/engine/engine_fixture.h"

namespace orbaxw::test {
namespace {

using ::testing::MatchesRegex;

// The work's exit status in a child that kills itself at the given message or poll.
int StatusKilledAt(int stop, Recorder& user, const std::function<int()>& work) {
    // The lambda owns its counter: with stop 2 it lets two calls pass and raises the signal at the
    // third. SIGKILL cannot be caught, so raise does not return. The callback is set before the
    // fork and therefore stays set in the parent too.
    user.cancelWhen = [left = stop](const Message&) mutable {
        return left-- == 0 && raise(SIGKILL);
    };
    const pid_t child = fork();
    // _exit skips the destructors and exit handlers that the child inherited from the test
    // program, which are the parent's to run.
    if (child == 0)
        _exit(work());
    int status = 0;
    // This is the raw wait status: 0 for an exit with 0, and otherwise to be taken apart with
    // macros such as WTERMSIG.
    waitpid(child, &status, 0);
    return status;
}

// Starts with an archive that holds an old version of kept and a file of its own, beside a
// directory with a newer kept and a large file. Moving the directory in must end with the old
// archive and all sources, or with a complete new archive.
class Safety : public EngineTest {
protected:
    void SetUp() override {
        // The loops below call this before each round, so it has to clear away what a partly
        // finished move left of the sources.
        box.Remove("in");
        box.Write({{"a.zip", oldArchive}, {"in/kept", "newer"}, {"in/d/large", large}});
    }

    int Move(Words words = {}) {
        // The caller's words come first and these after them. PATH=RELATIVE makes the names count
        // from in, which gives kept and d/large.
        words.insert(words.end(), {"MOVE", "RECURSE", "PATH=RELATIVE", "STORE"});
        return Add(words, {"in/*"});
    }

    void ExpectUntouched() {
        EXPECT_EQ(box.Read("a.zip"), oldArchive);
        EXPECT_TRUE(box.Tree("in") == (Files{{"kept", "newer"}, {"d/large", large}}));
    }

    // True for the new archive, which then must be complete.
    bool ExpectOldOrNew() {
        // Unpacking sends messages as well. A callback left in place could cancel it or, after
        // StatusKilledAt, kill the test program itself.
        user.cancelWhen = nullptr;
        // A new archive is accepted whatever is left of the sources, because they are deleted
        // after it is in place. With the old one, every source must still be there.
        const bool isNew = box.Read("a.zip") != oldArchive;
        if (isNew)
            EXPECT_TRUE(Unpacked() ==
                        (Files{{"kept", "newer"}, {"other", "old"}, {"d/large", large}}));
        else
            ExpectUntouched();
        return isNew;
    }

    const std::string oldArchive = ArchiveWith({{"kept", "old"}, {"other", "old"}});
    const std::string large = SampleNoise(600'000);
};

TEST_F(Safety, ACancelAtAnyMessageOrPoll) {
    int failed = 1;
    // Each round cancels one message later than the last. The loop ends with the first run that
    // gets through without reaching its stop, so the number of messages need not be known.
    for (int stop = 0; failed; ++stop) {
        SetUp();
        user.cancelWhen = [left = stop](const Message&) mutable { return left-- == 0; };
        failed = Move();
        EXPECT_THAT(user.boxes, IsEmpty()) << stop;
        EXPECT_THAT(box.TemporaryFiles(), IsEmpty()) << stop;
        // A run that reports success must have left the new archive; a cancelled one may leave
        // either.
        EXPECT_TRUE(ExpectOldOrNew() || failed) << stop;
    }
    EXPECT_FALSE(box.Exists("in"));
}

TEST_F(Safety, AKillAtAnyMessageOrPoll) {
    int status = 1;
    for (int stop = 0; status != 0; ++stop) {
        SetUp();
        status = StatusKilledAt(stop, user, [this] { return Move(); });
        // A child that exits with an error would never bring the status to 0, so the test stops
        // here instead of looping on.
        ASSERT_TRUE(status == 0 || WTERMSIG(status) == SIGKILL);
        EXPECT_TRUE(ExpectOldOrNew() || status != 0) << stop;
    }
}

TEST_F(Safety, AFullDisk) {
    box.MakeDirectory("../small");
    // The directory is declared a drive of 100,000 bytes, too small for the 600,000 bytes of
    // in/d/large.
    box.SetEnvironment("ORBAX_DRIVES", "A=" + box.Path("../small") + ":100000");
    EXPECT_EQ(Move({"TEMP=../small"}), 1);
    EXPECT_THAT(user.boxes,
                ElementsAre(AllOf(StartsWith("Disk full, file: "), EndsWith("VEVEV000.TMP"))));
    ExpectUntouched();

    // Now the archive itself is to be made on the small drive. Its unfinished file has to be gone
    // afterwards, as must the temporary one from the run above.
    EXPECT_EQ(Create({"MOVE", "RECURSE", "SFX=DOSFULL"}, {"in/*"}, "../small/new.exe"), 1);
    EXPECT_THAT(user.boxes,
                ElementsAre(AllOf(StartsWith("Disk full, file: "), EndsWith("new.exe"))));
    EXPECT_THAT(box.Tree("../small"), IsEmpty());
    ExpectUntouched();
}

TEST_F(Safety, NoRoomBesideTheArchiveLeavesBothVersions) {
    // The sources and the old archive already take over 600,000 of the 700,000 bytes, so the
    // finished archive cannot be copied back beside them.
    box.SetEnvironment("ORBAX_DRIVES", "A=" + box.Path() + ":700000");
    EXPECT_EQ(Move(), 1);
    const std::string text = "Renaming temporary .ZIP file, saved as: ";
    ASSERT_THAT(user.boxes, ElementsAre(StartsWith(text)));
    // The rest of the message is the path where the new archive was kept. It must be loadable from
    // there, or the user could not get at the result.
    EXPECT_THAT(Names(user.boxes[0].substr(text.size())), Contains("d/large"));
    ExpectUntouched();
    EXPECT_EQ(box.Shell("ls"), "a.zip\nin\n");
}

TEST_F(Safety, TheNewArchiveTakesThePlaceAndPermissionsOfTheOld) {
    // The archive is reached through a symbolic link. The file behind it must be replaced with its
    // mode 640 kept, and the link must stay a link.
    box.Shell("mv a.zip real.zip; chmod 640 real.zip; ln -s real.zip a.zip");
    box.SetEnvironment("ORBAX_DRIVES", "A=" + box.Path());
    // A TEMP directory that does not exist costs a warning, not the run.
    EXPECT_EQ(Move({"TEMP=missing"}), 0);
    EXPECT_THAT(user.Warnings(), ElementsAre(WarningCode::TemporaryDirectoryMissing));
    EXPECT_EQ(box.Shell("readlink a.zip; stat -c %a real.zip"), "real.zip\n640\n");
    EXPECT_THAT(box.TemporaryFiles(), IsEmpty());
    EXPECT_TRUE(ExpectOldOrNew());
}

TEST_F(Safety, AnArchiveThatSomeoneElseChangedIsNotReplaced) {
    // The archive is changed from within the message that announces the update, when the engine
    // has already loaded it. Returning false means the failure below comes from the change and not
    // from a cancel.
    user.cancelWhen = [&](const Message& message) {
        if (message.number == WM_ZIP_UPDATINGFILE)
            box.Write("a.zip", oldArchive + "theirs");
        return false;
    };
    EXPECT_EQ(Move(), 1);
    EXPECT_THAT(user.boxes, ElementsAre("Can't open for write access, file: " + box.Path("a.zip")));
    EXPECT_EQ(box.Read("a.zip"), oldArchive + "theirs");
    // As the move did not take place, its sources must not be deleted.
    EXPECT_TRUE(box.Exists("in/kept"));
}

TEST_F(Safety, AFileThatChangedSinceItWasReadIsNotDeleted) {
    // The change falls between reading the file and deleting it. Deleting it now would lose the
    // newest text, which no archive holds; the unchanged d/large still goes.
    user.cancelWhen = [&](const Message& message) {
        if (message.number == WM_ZIP_NUMFILESMOVING)
            box.Write("in/kept", "the newest");
        return false;
    };
    Move();
    EXPECT_THAT(user.Warnings(), ElementsAre(WarningCode::CannotDelete));
    EXPECT_EQ(box.Tree("in"), (Files{{"kept", "the newest"}}));
}

TEST_F(Safety, FilesThatCannotBeStoredAreNeitherAddedNorMoved) {
    // Seven names, each with its own obstacle: memory that cannot be read from its start, a link
    // to nothing, a pipe, a file of 4 GiB that exceeds a 32-bit size, a backslash, a colon, and a
    // byte that is not UTF-8. The raw string needs the delimiter sh because the shell text itself
    // contains a parenthesis followed by a quote.
    box.Shell(R"sh(rm -r in/*; cd in; ln -s /proc/self/mem kept; ln -s nowhere dangling; mkfifo pipe
                   truncate -s 4G huge; touch 'a\b' c:d "$(printf '\377')")sh");
    EXPECT_EQ(Move({"NORMAL"}), 0);
    EXPECT_EQ(user.Warnings(), std::vector(7, WarningCode::CannotOpen));
    EXPECT_EQ(box.Read("a.zip"), oldArchive);
    // The option -b escapes unusual characters, so each name takes one line and the count is
    // right.
    EXPECT_EQ(box.Shell("ls -b in | wc -l"), "7\n");
}

TEST_F(Safety, AnArchiveNeverOutgrowsItsFormat) {
    // The file is 96 bytes short of 4 GiB, so its own size still fits into 32 bits. Its two
    // headers with the name and the end record need 110 bytes more, which takes the archive over
    // the limit.
    box.Shell("truncate -s 4294967200 sparse");
    EXPECT_EQ(Add({"ADD", "STORE", "PREVIEW"}, {"sparse"}), 1);
    EXPECT_THAT(user.boxes, ElementsAre(StartsWith("Disk full, file: ")));

    // The archive is filled to the limit with empty entries called e. The added file has another
    // name, so it cannot replace one and would be one too many.
    const std::string full = ArchiveWith(std::vector<HandMadeEntry>(kMostEntries, {"e", ""}));
    box.Write("a.zip", full);
    EXPECT_EQ(Add({"ADD"}, {"in/kept"}), 1);
    EXPECT_THAT(user.boxes, ElementsAre(StartsWith("Too many files in ")));
    EXPECT_TRUE(box.Read("a.zip") == full);
}

TEST_F(Safety, AConversionSparesItsSourceAndAnExistingOutput) {
    // The output is the source under another spelling, so comparing the two names as text would
    // not reveal it.
    EXPECT_EQ(Convert({"SFX=NONE"}, "a.zip", "./a.zip"), 0);
    EXPECT_EQ(box.Read("a.zip"), oldArchive);

    // Only the first local header loses its signature and the directory stays whole, so the damage
    // is not in what is read first. An existing output must survive this failure as well as a
    // missing source.
    box.Write({{"a.zip", "XX" + oldArchive.substr(2)}, {"output", "mine"}});
    EXPECT_EQ(Convert({"SFX=NONE"}, "a.zip", "output"), 1);
    EXPECT_EQ(Convert({"SFX=NONE"}, "vanished.zip", "output"), 1);
    EXPECT_EQ(box.Read("output"), "mine");
}

// An entry that replaces a file leaves either the old file or the new one, whole.
class Replacing : public EngineTest {
protected:
    // Runs before each round of the loops, so that extraction again meets the older file in an
    // otherwise empty directory.
    void SetUp() override {
        Pack({{"large", newer}});
        box.Remove("out");
        box.Write("out/large", older);
    }

    int Replace() { return Extract({"EXTRACT", "OVERWRITE"}); }

    // True for the new file. Nothing else may lie beside it.
    bool ExpectOldOrNew(bool killed = false) {
        user.cancelWhen = nullptr;
        const std::string now = box.Read("out/large");
        EXPECT_TRUE(now == older || now == newer);
        // grep returns 1 when it prints nothing, which is the good case here; true keeps that from
        // counting as a failed command.
        const std::string rest = box.Shell("cd out; ls -A | grep -vx large || true");
        // A killed process cannot clean up, so one temporary file may remain. After a cancel there
        // must be none.
        if (killed) {
            EXPECT_THAT(rest, AnyOf(IsEmpty(), MatchesRegex("VEVEV[0-9]{3}\\.TMP\n")));
        } else {
            EXPECT_THAT(rest, IsEmpty());
        }
        return now == newer;
    }

    const std::string older = SampleText(200'000, 2);
    const std::string newer = SampleText(1'000'000);
};

TEST_F(Replacing, ACancelAtAnyMessageOrPoll) {
    int failed = 1;
    int stop = 0;
    for (; failed; ++stop) {
        SetUp();
        user.cancelWhen = [left = stop](const Message&) mutable { return left-- == 0; };
        failed = Replace();
        EXPECT_TRUE(ExpectOldOrNew() || failed) << stop;
    }
    // If extraction never asked whether to cancel, the loop would end after one round and prove
    // nothing. More than five rounds mean that at least five cancels took effect.
    EXPECT_GT(stop, 5);
}

TEST_F(Replacing, AKillAtAnyMessageOrPoll) {
    int status = 1;
    for (int stop = 0; status != 0; ++stop) {
        SetUp();
        status = StatusKilledAt(stop, user, [this] { return Replace(); });
        ASSERT_TRUE(status == 0 || WTERMSIG(status) == SIGKILL);
        EXPECT_TRUE(ExpectOldOrNew(true) || status != 0) << stop;
        box.Shell("rm -f out/VEVEV*");
    }
}

// On a disk that really fills, from the archive and from a self-extractor.
TEST_F(Replacing, AFullDisk) {
    user.sfxImage = EmbeddedSfxImage;
    // The options go into the self-extractor when it is packed, so it replaces existing files
    // without a question.
    user.editSfxOptions = [](WsfxOpts& options) {
        options = {.overwrite = OverwriteMode::All};
        return true;
    };
    const std::string noise = SampleNoise(10'000'000);
    Pack({{"large", noise}}, {"SFX=WIN16"}, "NEW.EXE");
    box.Remove("in");
    // Old and new file have 10,000,000 bytes each. Both cannot lie on a disk of 15 MB at once, yet
    // the old one has to stay until the new one is whole.
    box.Write("old", SampleNoise(10'000'000, 2));
    // Prints the exit status, whether the old file is unchanged, and all that lies on the disk,
    // then frees the space for the next run. This text must contain no single quote, since it is
    // put between single quotes below.
    const std::string check =
        R"(; echo "status $?"; cmp -s old disk/large && echo kept; ls -A disk; rm -f disk/large)";
    // The limit is set inside the parentheses and so binds the extraction alone, not the cp that
    // prepares the old file. The driver writes to a log whose box line is shown later, while the
    // self-extractor's message appears before its status.
    const auto runs = [&](const std::string& limit) {
        return "cp old disk/large; (" + limit + ENGINE_DRIVER +
               " extract NEW.EXE -w EXTRACT -w OVERWRITE -d disk >log)" + check +
               "; grep ^box log; cp old disk/large; (" + limit + "./NEW.EXE disk >/dev/null)" +
               check;
    };
    box.MakeDirectory("disk");
    // A tmpfs of 15 MB where a namespace of our own may mount one, else a limit on file sizes.
    ShellResult result = box.TryShell(
        "unshare -rm sh -c 'mount -t tmpfs -o size=15m tmpfs disk || exit 99; " + runs("") + "'");
    // Status 99 says that the mount failed, and a message naming unshare that there was no
    // namespace. In the fallback the ignored XFSZ signal is inherited, so a write past the limit
    // returns an error and does not kill the program. With blocks of 512 bytes the limit is
    // 5,120,000 bytes, about half the file.
    if (result.status == 99 || result.output.find("unshare") != std::string::npos)
        result = box.TryShell("trap '' XFSZ; " + runs("ulimit -f 10000; "));
    EXPECT_EQ(result.output,
              "status 2\nkept\nlarge\nbox\tDisk full, file: large\n"
              "Disk full, file: large\nstatus 2\nkept\nlarge\n");
}

// Replacing files costs no wait for the disk; only the archive's own commit is synced. strace
// shows which calls the programs make.
TEST_F(Replacing, WaitsForNoDisk) {
    if (box.TryShell("strace -o /dev/null true").status != 0)
        GTEST_SKIP() << "strace cannot trace processes here";
    user.sfxImage = EmbeddedSfxImage;
    user.editSfxOptions = [](WsfxOpts& options) {
        options = {.overwrite = OverwriteMode::All, .subdir = true};
        return true;
    };
    const Files files = MixedFiles();
    Pack(files, {"SFX=WIN16"}, "NEW.EXE");
    box.Remove("out");
    const std::string extract = std::string(ENGINE_DRIVER) +
                                " extract NEW.EXE -w EXTRACT -w DIRECTORIES -w OVERWRITE -d out";
    // The leak checker of a sanitized build cannot run under a tracer.
    const std::string traced =
        "ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0 strace -f -qq -e signal=none "
        "-e trace=fsync,fdatasync,sync_file_range,syncfs,sync -o ";
    // The first extraction is not traced; it creates the files, so that the traced runs replace
    // them. An empty trace gives a count of 0. The commit trace must contain an fsync, which also
    // proves that such calls are recorded at all.
    EXPECT_EQ(box.Shell(extract + " >/dev/null; " + traced + "driver " + extract + " >/dev/null; " +
                        traced + "sfx sh NEW.EXE out >/dev/null; " + traced + "commit " +
                        ENGINE_DRIVER + " create new.zip -w ADD NEW.EXE >/dev/null; " +
                        "grep -c . driver sfx; grep -q ' fsync(' commit && echo synced"),
              "driver:0\nsfx:0\nsynced\n");
    EXPECT_TRUE(box.Tree("out") == files);
}

// Two windows on one archive, both committing at once: the one that comes second finds the
// archive replaced, as it would at any other moment.
class TwoWriters : public EngineTest {
protected:
    // Differs from 0 and EXIT_FAILURE, so that losing the race is not confused with success or
    // with another error.
    static constexpr int kReplaced = 16;

    // Loads the archive, says so, waits for the word to go, and adds the file.
    pid_t StartWriter(const std::string& file, int loaded, const int (&go)[2]) {
        const pid_t child = fork();
        if (child != 0)
            return child;
        // The child must close its copy of the writing end, or its own read below would never see
        // the end of the pipe.
        close(go[1]);
        const std::unique_ptr<KvZipFile> archive = Load();
        char byte = 0;
        // A byte in the first pipe reports that the archive is loaded. The read returns 0 once
        // every writing end of the other pipe is closed, which wakes all writers together; an
        // actual byte would reach just one.
        if (write(loaded, &byte, 1) != 1 || read(go[0], &byte, 1) != 0)
            _exit(EXIT_FAILURE);
        user.Clear();
        const int result = AddZipFile(&user, archive.get(), {"ADD", "STORE"}, {file});
        const std::vector<std::string> replaced = {"Can't open for write access, file: " +
                                                   box.Path("a.zip")};
        // Success counts only without any message box, and a lost race only with exactly the
        // expected one.
        _exit(result == 0 && user.boxes.empty() ? 0
              : user.boxes == replaced          ? kReplaced
                                                : EXIT_FAILURE);
    }

    // The status of each writer, released together once both have loaded the archive.
    std::vector<int> Race(const std::vector<std::string>& files) {
        int loaded[2];
        int go[2];
        EXPECT_EQ(pipe(loaded), 0);
        EXPECT_EQ(pipe(go), 0);
        std::vector<pid_t> writers;
        for (const std::string& file : files)
            writers.push_back(StartWriter(file, loaded[1], go));
        char byte = 0;
        // The size is tested before the read, so the loop does not wait for a byte beyond the last
        // writer's.
        for (size_t ready = 0; ready < files.size() && read(loaded[0], &byte, 1) == 1;)
            ++ready;
        // Closing the last writing end of go is the starting signal, so it must not happen before
        // both writers have reported.
        for (const int end : {loaded[0], loaded[1], go[0], go[1]})
            close(end);
        std::vector<int> statuses;
        for (const pid_t writer : writers) {
            int status = 0;
            waitpid(writer, &status, 0);
            // Statuses keep the order of the files, and -1 marks a writer that a signal ended.
            statuses.push_back(WIFEXITED(status) ? WEXITSTATUS(status) : -1);
        }
        return statuses;
    }
};

TEST_F(TwoWriters, LoseNothing) {
    constexpr int kRounds = 24;
    // The sizes differ by one byte, so both writers have about the same work and reach their
    // commits close together. As the timing varies, the race is repeated.
    box.Write({{"first", SampleNoise(3'000'000)}, {"second", SampleNoise(3'000'001)}});
    for (int round = 0; round < kRounds; ++round) {
        box.Write("a.zip", ArchiveWith({{"old"}}));
        const std::vector<int> statuses = Race({"first", "second"});
        // Exactly one writer may win each round. Two successes would mean that one archive had
        // silently overwritten the other and its file was lost.
        ASSERT_THAT(statuses, AnyOf(ElementsAre(0, kReplaced), ElementsAre(kReplaced, 0))) << round;
        const std::string winner = statuses[0] == 0 ? "first" : "second";
        EXPECT_THAT(Names(), ElementsAre("old", winner)) << round;
        EXPECT_EQ(Check(), 0) << round;
    }
}

}  // namespace
}  // namespace orbaxw::test
