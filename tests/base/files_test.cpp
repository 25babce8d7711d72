/*
 * Checks the file layer against real files in a sandbox, with a string, the shell or stat as the
 * judge. Covered are buffered streams, searching by pattern, full paths through links, moving
 * files, and temporary files. The tests use relative names, so each makes its Sandbox before
 * touching a file.
 */
#include <gmock/gmock.h>

#include <random>

#include "base/file_copy.h"
#include "base/find_file.h"
#include "base/stream.h"
#include "base/temp_file.h"
#include "base/text.h"
#include "tests/support/recorder.h"
#include "tests/support/sample_data.h"
#include "tests/support/sandbox.h"

namespace orbaxw::test {
namespace {

using ::testing::ElementsAre;
using ::testing::EndsWith;

TEST(StreamFile, BehavesLikeAStringUnderAnyMixOfOperations) {
    const Sandbox box;
    StreamFile stream("f", OpenMode::Create);
    std::string model;
    // A fixed seed repeats the same operations on each run, so the step number printed on failure
    // can be traced.
    std::mt19937 random(1);
    for (unsigned step = 0; step < 2000; ++step) {
        // The + 1 makes the end of the file a possible target, but nothing beyond it.
        if (random() % 3 == 0)
            stream.SeekStream(random() % (model.size() + 1));
        const size_t at = stream.StreamOffset();
        const size_t count = random() % (random() % 8 == 0 ? 90'000 : 3000);
        // Of 40 values, 0 truncates, 1 to 13 read and 14 to 39 write, so the file mostly grows.
        const unsigned operation = random() % 40;
        if (operation == 0) {
            ASSERT_EQ(stream.TruncateStream(), SYS_RETURN::Success);
            model.resize(at);
        } else if (operation < 14) {
            Bytes read(count);
            // A read at the end comes back short, just as substr does.
            read.resize(stream.ReadStream(read).count);
            ASSERT_TRUE(AsText(read) == model.substr(at, count)) << step;
        } else {
            const std::string data = SampleNoise(count, step);
            ASSERT_TRUE(stream.WriteStream(AsBytes(data)).Succeeded());
            // Like the stream, replace overwrites up to the end and then extends: 4 bytes at
            // offset 5 of 7 make 9.
            model.replace(at, count, data);
        }
        ASSERT_EQ(stream.StreamSize(), model.size());
    }
    EXPECT_EQ(stream.CloseStream(), SYS_RETURN::Success);
    EXPECT_TRUE(box.Read("f") == model);
}

TEST(FindFile, TakesANameAsWrittenBeforeTakingItAsAPattern) {
    const Sandbox box;
    box.Write({{"b.TXT", ""}, {"a.txt", ""}, {"a*", ""}});
    const auto names = [](const char* pattern) {
        std::vector<std::string> found;
        for (const SYS_FIND_DATA& match : FindFile(pattern))
            found.push_back(match.name);
        return found;
    };
    EXPECT_THAT(names("*.txt"), ElementsAre("a.txt", "b.TXT"));
    // As a pattern this would find "a.txt" too, but a file of exactly that name wins. Without
    // wildcards, as below, case counts.
    EXPECT_THAT(names("a*"), ElementsAre("a*"));
    EXPECT_THAT(names("A.TXT"), ElementsAre());
}

TEST(FullPath, GoesUpFromWhereALinkLeads) {
    const Sandbox box;
    box.Shell("mkdir -p a/b; ln -s a/b link");
    EXPECT_EQ(sysGetFullPath("./link//new"), box.Path("link/new"));
    // The link leads to a/b, whose parent is a. Shortening the text alone would give "new".
    EXPECT_EQ(sysGetFullPath("link/../new"), box.Path("a/new"));
}

TEST(KvCopyFile, MovesWithTimeAndPermissionsButNeverOntoItself) {
    Sandbox box;
    box.Write("f", SampleText(600'000));
    const std::string status = box.Shell("chmod 750 f; ln -s f link; stat -c '%a %y' f");
    // The link is the same file, so a move would destroy the only copy.
    EXPECT_FALSE(KvCopyFile("f", "link", true));
    box.SetEnvironment("ORBAX_DRIVES", "A=" + box.Path("small") + ":1000");
    box.MakeDirectory("small");
    // A failed move must leave f whole, since the move to g below needs all its 600,000 bytes.
    EXPECT_FALSE(KvCopyFile("f", "small/f", true));
    EXPECT_TRUE(KvCopyFile("f", "g", true));
    EXPECT_FALSE(box.Exists("f"));
    EXPECT_TRUE(box.Read("g") == SampleText(600'000));
    EXPECT_EQ(box.Shell("stat -c '%a %y' g"), status);
}

TEST(TempFiles, ArePrivateAndNeverTakeAnotherFilesName) {
    const Sandbox box;
    const Recorder user;
    // The usual directory name is already taken, with open permissions, so a name ending in -1 is
    // expected instead.
    box.Shell("mkdir -m 777 $TMPDIR/orbaxw-$(id -u)");
    const TempFile first = sysGetTempFileName();
    const TempFile second = sysGetTempFileName();
    EXPECT_THAT(second.stream.Name(), EndsWith("-1/VEVEV001.TMP"));
    EXPECT_EQ(box.Shell("stat -c %a " + PrivateTempDirectory() + " " + first.stream.Name()),
              "700\n600\n");

    EXPECT_EQ(sysGetTempFileName("missing").result, SYS_RETURN::TempDirMissing);
    // Takes the names 000 to 998, after which the call has to fail and not reuse one.
    for (int number = 0; number < 999; ++number)
        box.Write(Format("VEVEV%03d.TMP", number), "");
    EXPECT_EQ(sysGetTempFileName(".").result, SYS_RETURN::Failure);
}

}  // namespace
}  // namespace orbaxw::test
