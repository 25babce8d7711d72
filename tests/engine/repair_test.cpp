/*
 * Damages archives, lets the engine offer a repair, and checks the rebuilt kvfixed.zip as well as
 * the damaged file, which must stay as it was. Mend is the common path: it writes the damaged
 * bytes, agrees to the questions, and loads and tests the archive. The tests then examine the
 * repaired copy by unpacking it, by listing it or with another program. Since kvfixed.zip stays in
 * the box, later repairs within a test also have to replace an earlier one.
 */
#include "tests/engine/engine_fixture.h"

namespace orbaxw::test {
namespace {

class Repair : public EngineTest {
protected:
    // Loads and tests the damaged archive, agreeing to everything.
    void Mend(const std::string& damaged, const std::string& name = "a.zip") {
        box.Write(name, damaged);
        // The first Yes accepts the repair, the second lets it overwrite a kvfixed.zip from an
        // earlier round.
        user.answers = {Answer::Yes, Answer::Yes};
        // An archive with a whole directory can load even if a local header is lost; testing its
        // entries then finds the damage. That run counts as failed although a repair was agreed
        // to.
        if (LoadFailure(name).empty()) {
            EXPECT_EQ(Check({"TEST", "PASSWORD=pw"}, name), 1);
            EXPECT_THAT(user.Completions(), ElementsAre(kFailed));
        }
        EXPECT_TRUE(box.Read(name) == damaged);
    }
};

TEST_F(Repair, RebuildsArchivesOfEveryMake) {
    Files files = MixedFiles();
    files[std::string(100, 'n')] = "a long name";
    // This member holds complete local headers in its own data. A scan for headers must not list
    // its entries among those of the outer archive.
    files["inner.zip"] =
        ArchiveWith({{"empty", SampleNoise(500)}, {"stranger", SampleNoise(500, 2)}});
    Pack(files, {}, "ours.zip");
    for (const char* writer : {
             "cp ../ours.zip ../good.zip",
             "bsdtar --format zip -cf ../good.zip *",
             "bsdtar --format zip --options encryption=traditional --passphrase pw -cf ../good.zip "
             "*",
             "7zz a -tzip ../good.zip .",
             "python3 -m zipfile -c ../good.zip *",
         }) {
        SCOPED_TRACE(writer);
        box.Shell(std::string("rm -f good.zip; cd in; ") + writer);
        const std::string good = box.Read("good.zip");
        const auto archive = Load("good.zip");
        // The first damage cuts off the directory and the end record. The others blank the 30
        // fixed bytes of one local header, keeping the length so that the directory's offsets
        // still hold.
        std::vector<std::string> damaged{good.substr(0, archive->GetCentralEnd().directoryOffset)};
        for (const central_fib& entry : archive->Entries()) {
            if (entry.name == "binary.dat" || entry.name == "sub/text.txt")
                damaged.push_back(std::string(good).replace(entry.localOffset, 30, 30, '\0'));
        }
        for (const std::string& bytes : damaged) {
            Mend(bytes);
            EXPECT_THAT(user.boxes, ElementsAre(HasSubstr(box.Path("kvfixed.zip"))));
            // Another program must find the result correct too, not just the engine that wrote it.
            EXPECT_THAT(box.Shell("7zz t -ppw kvfixed.zip"), Not(HasSubstr("WARNING")));
            EXPECT_TRUE(Unpacked("kvfixed.zip", "pw") == files);
        }
    }
}

TEST_F(Repair, FindsAHeaderAcrossTheScanWindowsAndKeepsWhatIsLeftOfACutEntry) {
    const std::string archive = ArchiveWith({{"whole"}, {"cut", SampleText(1000)}});
    // The six lengths let the first header start from five bytes before the 256 KiB mark up to the
    // mark itself, so its four-byte signature is split there in each possible way.
    for (size_t junk = 256 * 1024 - 5; junk <= 256 * 1024; ++junk) {
        Mend(std::string(junk, ' ') + archive.substr(0, 500));
        EXPECT_THAT(Names("kvfixed.zip"), ElementsAre("whole", "cut"));
    }
    Extract({"EXTRACT", "DIRECTORIES"}, "kvfixed.zip");
    // The header still carries the checksum of all 1000 bytes, so the shortened text is written
    // out but reported.
    EXPECT_THAT(user.Warnings(), ElementsAre(WarningCode::CrcMismatch));
    EXPECT_THAT(box.Read("out/cut"), StartsWith(SampleText(400)));
}

TEST_F(Repair, FailsWithoutHarm) {
    Mend(SampleText(1000));
    EXPECT_THAT(user.boxes, ElementsAre(StartsWith("No CE signature found ")));
    EXPECT_FALSE(box.Exists("kvfixed.zip"));

    const std::string damaged = ArchiveWith({{"a"}}).substr(0, 50);
    // Here the damaged archive has the very name that the repair would write to, so the repair
    // must give up and not overwrite its source.
    Mend(damaged, "kvfixed.zip");
    EXPECT_THAT(user.boxes, ElementsAre("Can't create: kvfixed.zip"));

    box.Write("a.zip", damaged);
    // Yes to the repair but No to overwriting: loading fails with the original error, and the
    // existing file keeps its bytes.
    user.answers = {Answer::Yes, Answer::No};
    EXPECT_THAT(LoadFailure(), StartsWith("No CE signature found "));
    EXPECT_EQ(user.questions.back(), "GetYesNo File kvfixed.zip already exists.  Overwrite");
    EXPECT_EQ(box.Read("kvfixed.zip"), damaged);
}

}  // namespace
}  // namespace orbaxw::test
