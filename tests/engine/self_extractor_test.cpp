/*
 * Packs archives into self-extracting programs, runs them through the sandbox shell and compares
 * what they leave on disk with what went in. The constructor supplies the embedded stub images and
 * a callback that hands out stored, so a test steers the extractor's options by assigning stored
 * before it packs. Start runs a command inside the directory run, and ExpectExtracts adds the
 * checks for a complete success. The last test runs no program: it checks the bytes of the options
 * record and how reading reacts to damaged ones.
 */
#include "engine/sfx/wsfx_opts.h"
#include "stubs/sfx_images.h"
#include "tests/engine/engine_fixture.h"

namespace orbaxw::test {
namespace {

class SelfExtractor : public EngineTest {
protected:
    SelfExtractor() {
        user.sfxImage = EmbeddedSfxImage;
        // The lambda reads stored when it is called, not when it is made, so a test may still
        // replace stored after construction.
        user.editSfxOptions = [this](WsfxOpts& options) {
            options = stored;
            return true;
        };
    }

    // Runs in "run", which is emptied first unless it is to be kept.
    ShellResult Start(const std::string& command, bool keep = false) {
        if (!keep)
            box.Remove("run");
        // This call is made for a kept directory too, so it has to accept one that already exists.
        box.MakeDirectory("run");
        return box.TryShell("cd run; " + command);
    }

    void ExpectExtracts(const std::string& command, const Files& expected) {
        const ShellResult result = Start(command);
        EXPECT_EQ(result.status, 0) << result.output;
        // Comparing inside EXPECT_TRUE keeps a mismatch from printing whole file contents; the
        // command is enough to find the case.
        EXPECT_TRUE(box.Tree("run") == expected) << command;
        EXPECT_THAT(box.TemporaryFiles(), IsEmpty());
    }

    WsfxOpts stored{.subdir = true};
    const Files files{{"a", "one"}, {"d/b", SampleText(5000)}};
};

TEST_F(SelfExtractor, EachTypeExtractsAndIsAnArchiveToOthers) {
    Pack(files);
    for (const std::string word : {"SFX=DOSFULL", "SFX=MINIDOS", "SFX=WIN16"}) {
        SCOPED_TRACE(word);
        Pack(files, {word}, "NEW.EXE");
        ExpectExtracts("../NEW.EXE", files);
        ExpectOthersRead(files, "NEW.EXE");
        EXPECT_THAT(box.Read("NEW.EXE"), StartsWith("MZ"));

        Convert({word}, "a.zip", "MADE.EXE");
        // Start has already entered run, hence the cd back. The target run/new/.. names run
        // itself, so the files must end up directly in it.
        ExpectExtracts("cd ..; sh MADE.EXE run/new/..", files);
    }

    // The search for the options record must get past the stub, wherever its code comes to lie.
    const std::string_view stub = AsText(EmbeddedSfxImage(SfxType::Win16));
    EXPECT_LT(stub.size(), 280'000U);
    // These four bytes open the record: read as a little-endian number they are the 168392267 of
    // the layout test below. If the stub held them too, a search could stop there, before it
    // reached the record.
    EXPECT_EQ(stub.find("Kv\t\n"), stub.npos);
}

TEST_F(SelfExtractor, SurvivesChangesAndConvertsBack) {
    Pack(files, {"SFX=WIN16"}, "NEW.EXE");
    box.Write("added", "x");
    Add({"ADD"}, {"added"}, "NEW.EXE");
    // Member 0 is a, the one that is missing from changed. The unknown SFX word must not cost the
    // file its stub, since it is run again right after.
    DeleteZipFiles(Load("NEW.EXE").get(), {"sfx=UNKNOWN", "DELETE"}, {0});
    const Files changed{{"added", "x"}, {"d/b", files.at("d/b")}};
    ExpectExtracts("../NEW.EXE", changed);

    Convert({"SFX=NONE"}, "NEW.EXE", "NEW.EXE");
    // Source and target are the same file here. It has to begin with a local header again, with
    // nothing of the stub left in front.
    EXPECT_THAT(box.Read("NEW.EXE"), StartsWith("PK\3\4"));
    EXPECT_NE(box.TryShell("test -x NEW.EXE").status, 0);
    EXPECT_EQ(Unpacked("NEW.EXE"), changed);
}

TEST_F(SelfExtractor, AsksBeforeOverwritingAndForAPassword) {
    Pack(files, {"SFX=DOSFULL", "PASSWORD=secret"}, "FULL.EXE");
    ExpectExtracts("echo secret | ../FULL.EXE", files);
    EXPECT_NE(Start("../FULL.EXE").status, 0);
    Convert({"SFX=MINIDOS"}, "FULL.EXE", "MINI.EXE");
    // The password is piped in here as well, but this type skips encrypted members instead of
    // asking.
    EXPECT_THAT(Start("echo secret | ../MINI.EXE").output, HasSubstr("Skipping encrypted file"));

    Pack({{"a", "one"}}, {"SFX=MINIDOS"}, "NEW.EXE");
    box.Write("run/a", "mine");
    // With no y on its input the program leaves the existing file alone, and that still counts as
    // success.
    EXPECT_EQ(Start("../NEW.EXE", true).status, 0);
    EXPECT_EQ(box.Read("run/a"), "mine");
    Start("echo y | ../NEW.EXE", true);
    EXPECT_EQ(box.Read("run/a"), "one");
}

TEST_F(SelfExtractor, FailsLoudlyAndStaysInsideTheTarget) {
    HandMadeEntry damaged("damaged");
    // The data is replaced after the entry was built, which is what the expected CRC message rests
    // on.
    damaged.data = "date";
    box.Write("a.zip", ArchiveWith({{"../escaped"}, damaged, {"good"}}));
    Convert({"SFX=MINIDOS"}, "a.zip", "NEW.EXE");
    const ShellResult result = Start("../NEW.EXE");
    EXPECT_NE(result.status, 0);
    EXPECT_THAT(result.output, AllOf(HasSubstr("illegal path"), HasSubstr("fails CRC check")));
    // The program runs in run, so ../escaped would have landed here, in the root of the sandbox.
    EXPECT_FALSE(box.Exists("escaped"));
    // The member good comes after both bad ones, so its time also proves that the run went on past
    // them.
    EXPECT_EQ(TimeOf("run/good"), damaged.record.time);
}

TEST_F(SelfExtractor, ShowsHowToRunItAndTakesNoOptionForADirectory) {
    const Files small{{"a", "one"}, {"d/b", "two"}};
    Pack(small, {"SFX=MINIDOS"}, "NEW.EXE");
    const std::string usage =
        "usage: ../NEW.EXE [DIRECTORY]\n"
        "This self-extracting archive extracts its files, into DIRECTORY when one is given.\n";
    // The first option decides: "out --help -x" prints the help and ends with 0, because --help
    // comes before -x. After "--" a leading dash is part of a name, so "-- --help" extracts into a
    // directory called --help.
    const struct {
        std::string arguments;
        int status;
        std::string output;  // the start of standard output
        std::string errors;  // the whole of standard error
        std::string target;  // where the files went: none when empty
    } cases[] = {
        {"--help", 0, usage, "", ""},
        {"-h", 0, usage, "", ""},
        {"out --help -x", 0, usage, "", ""},
        {"-x", 2, "", "Unknown option -x\n" + usage, ""},
        {"--hel out", 2, "", "Unknown option --hel\n" + usage, ""},
        {"- out", 2, "", "Unknown option -\n" + usage, ""},
        {"one two", 2, "", usage, ""},
        {"-- -dir", 0, "Extracting ", "", "-dir/"},
        {"-- --help", 0, "Extracting ", "", "--help/"},
        {"--", 0, "Extracting ", "", "."},
        {"out", 0, "Extracting ", "", "out/"},
    };
    for (const auto& [arguments, status, output, errors, target] : cases) {
        SCOPED_TRACE(arguments);
        // Standard error goes to a file beside run, so that it does not show up among the
        // extracted files.
        const ShellResult result = Start("../NEW.EXE " + arguments + " 2>../errors");
        EXPECT_EQ(result.status, status);
        EXPECT_THAT(result.output, StartsWith(output));
        // StartsWith accepts anything when output is empty, so this line is what demands silence
        // in those cases.
        EXPECT_EQ(output.empty(), result.output.empty());
        EXPECT_EQ(box.Read("errors"), errors);
        Files extracted;
        for (const auto& [name, content] : small)
            extracted[target == "." ? name : target + name] = content;
        EXPECT_EQ(box.Tree("run"), target.empty() ? Files() : extracted);
        // Unlike a comparison of files, this also notices an empty directory left behind by a run
        // that should extract nothing.
        EXPECT_EQ(box.Shell("ls -A run").empty(), target.empty());
    }
}

TEST_F(SelfExtractor, ObeysItsRecordAndRunsTheCommandOnlyOnAYes) {
    // The assignment replaces the whole object, including the fixture's subdir = true, which is
    // why d/b comes out as to/b below.
    stored = {.path = "to",
              .caption = "A caption",
              .commandLine = "echo ran > log",
              .overwrite = OverwriteMode::All};
    Pack(files, {"SFX=WIN16"}, "NEW.EXE");
    const ShellResult result = Start("../NEW.EXE");
    EXPECT_THAT(result.output, AllOf(StartsWith("A caption"), HasSubstr("echo ran > log"),
                                     Not(HasSubstr("Extracting"))));
    // There is no to/log in the tree: without an answer the files are extracted but the command
    // does not run.
    EXPECT_EQ(box.Tree("run"), (Files{{"to/a", "one"}, {"to/b", files.at("d/b")}}));
    box.Write("run/to/a", "mine");
    EXPECT_EQ(Start("echo y | ../NEW.EXE", true).status, 0);
    // The single y goes to the command, since OverwriteMode::All replaces a without asking. The
    // log lies in to, so the command runs in the target directory.
    EXPECT_EQ(box.Read("run/to/a") + box.Read("run/to/log"), "oneran\n");
}

TEST_F(SelfExtractor, TheRecordHasItsLayoutAndEveryFieldSurvives) {
    const WsfxOpts options{std::string(260, 'p'), "group", "assoc", "caption", "run",
                           OverwriteMode::Never,  true,    true,    true,      true};
    // The offset 1000 is passed to Write because the masking of the record depends on its position
    // in the file.
    const std::string file = std::string(1000, 'x').append(AsText(options.Write(1000)));
    box.Write("record", file);
    // Eight zero bytes and eight plain ones come first; from 1016 on, byte k is masked with the
    // low byte of 1009 + k, so the first mask is 241. The length 2128 counts what follows its own
    // field: 2140 - 12. Each string item has a length, a number and its text: 263 is 2 + 260 + 1,
    // and 16 + 4 + 263 = 283 is padded to 284, where the next item starts.
    EXPECT_EQ(box.Python(R"(
import struct
data = open('record', 'rb').read()
plain = data[1008:1016] + bytes(b ^ (1009 + k) & 255 for k, b in enumerate(data[1016:]))
print(len(plain), data[1000:1008] == bytes(8), *struct.unpack_from('<IHHIHH', plain))
for at in 16, 284, 1332, 1600, 1868: print(*struct.unpack_from('<IH3s', plain, at)))"),
              "2140 True 168392267 20 20 2128 2 1369\n263 1 b'ppp'\n1043 3 b'gro'\n263 4 b'ass'\n"
              "263 5 b'cap'\n263 2 b'run'\n");
    WsfxOpts read;
    EXPECT_TRUE(read.Read("record"));
    EXPECT_EQ(read, options);

    // Offsets count from the start of the record. At 6 the value 20 becomes 21, reported as 2.1;
    // at 11 the top byte of the length changes; at 288 the item number 3 turns into 2. Flipping a
    // masked bit flips the same plain bit.
    const std::pair<size_t, const char*> damage[] = {
        {6, "You will need ORBAX for Windows Version: 2.1 "},
        {11, "Invalid ORBSFX"},
        {288, "Invalid ORBSFX"}};
    for (const auto& [offset, text] : damage) {
        std::string damaged = file;
        damaged[1008 + offset] ^= 1;
        box.Write("record", damaged);
        user.Clear();
        EXPECT_FALSE(read.Read("record"));
        EXPECT_THAT(user.boxes, ElementsAre(HasSubstr(text)));
    }
}

}  // namespace
}  // namespace orbaxw::test
