/*
 * Drives compression through the program's windows and checks what ends up in the archive, the
 * list, the results or the settings file. A test queues the dialogs, boxes and runs it expects, in
 * the order they will appear, and only then calls Choose or Drop, which meets them. Queueing after
 * the action would therefore be too late. The fixture gives the tests the same five small files,
 * so expected contents refer back to them, and "kept" stands for an entry that was in the archive
 * beforehand.
 */
#include "tests/app/user.h"

namespace orbaxw::test {
namespace {

// Equal characters deflate to a ratio in the nineties, which the results pattern expects as 9x.x%,
// while the one-byte files are reported as Stored.
const std::string kText(500, 't');

class Compress : public User {
protected:
    Compress() {
        // The names cover upper case, a missing extension and two directory levels: dir/c.dat is
        // reached by adding dir, but dir/deep/d.dat only when subdirectories are included.
        box_.Write({{"a.txt", kText},
                    {"B.TXT", "b"},
                    {"noext", "n"},
                    {"dir/c.dat", "c"},
                    {"dir/deep/d.dat", "d"}});
    }

    void StartWithArchive() {
        // The archive has to exist before the program starts, because it is opened from the
        // command line.
        MakeZip("old.zip", {{"kept", "k"}});
        Start({"old.zip"});
    }

    void ChooseNew(const std::string& name, int type = 0) {
        // The name comes first and the files second, as File > New... asks for them.
        ExpectFileName("Save As", name, type);
        ExpectAdding({"a.txt"});
    }
};

TEST_F(Compress, NewMakesAnArchiveOfFilesAndADirectory) {
    Start();
    ExpectFileName("Save As", "made");
    // The typed name "made" has no extension, so the title and the finished file show made.ZIP, in
    // upper case.
    Expect("Add Files - " + box_.Path("made.ZIP"), [](const Window& dialog) {
        // B.TXT stands between a.txt and noext, so the order ignores case; the directory dir is
        // not among the files.
        EXPECT_THAT(dialog.List(kFiles).Lines(), ElementsAre("a.txt", "B.TXT", "noext"));
        EXPECT_FALSE(dialog.Button("Update files").isEnabled());
        // The first OK meets an empty list and raises the "No items selected to ZIP" box queued
        // below. The dialog stays open, so the same chain can go on to add files.
        dialog.Press("OK").Click("a.txt", kFiles).Click("noext", kFiles).Press("Add Files");
        // The double click enters dir, and Add Directory then takes the directory being shown.
        // Without recursion this yields c.dat, stored without its path, and not d.dat.
        dialog.DoubleClick("dir", kDirectories).Press("Add Directory").Press("OK");
    });
    ExpectBox("No items selected to ZIP");
    ExpectRun();
    Choose("File", "New...");
    EXPECT_THAT(results_, testing::UnorderedElementsAre(
                              testing::MatchesRegex("Compressed .*a.txt \\(9.\\..%\\)"),
                              testing::MatchesRegex("Stored .*noext"),
                              testing::MatchesRegex("Stored .*c.dat"), "Done."));
    EXPECT_EQ(Unzipped("made.ZIP"), (Files{{"a.txt", kText}, {"noext", "n"}, {"c.dat", "c"}}));
    EXPECT_THAT(Column(), ElementsAre("a.txt", "c.dat", "noext"));
    // The directory entered last in the dialog is remembered, not the one it opened with.
    EXPECT_THAT(Ini(), HasSubstr("Add Directory=" + box_.Path("dir")));
}

TEST_F(Compress, TheListTakesFiltersListFilesAndTypedSpecs) {
    // Read as a list file, this gives two specs: dir/c.dat is trimmed and made absolute, the line
    // holding only a blank is skipped, /abs is taken as it is, and the empty line ends the list,
    // so "ignored" is not read.
    box_.Write("list", " dir/c.dat \r\n \n/abs\n\nignored\n");
    StartWithArchive();
    Expect("Add Files", [this](const Window& dialog) {
        const auto specs = [&] { return dialog.List(kSpecs).Lines(); };
        dialog.Type("*.txt; l*", 1).Press("Exclude Filter").Press("OK");
        EXPECT_THAT(dialog.List(kFiles).Lines(), ElementsAre("a.txt", "B.TXT", "list"));
        dialog.Click("list", kFiles).Press("Add List File").Press("Manual add");
        EXPECT_THAT(specs(), ElementsAre("Exclude=*.txt", "l*", box_.Path("dir/c.dat"), "/abs"));
        // Both clicked entries stay selected, and the toggle flips each by itself: Exclude=*.txt
        // becomes *.txt, while /abs becomes Exclude=/abs.
        dialog.Click("Exclude=*.txt", kSpecs).Click("/abs", kSpecs).Press("Toggle Include/Exclude");
        EXPECT_THAT(specs(), ElementsAre("*.txt", "l*", box_.Path("dir/c.dat"), "Exclude=/abs"));
        dialog.Key(Qt::Key_Delete).Click("l*", kSpecs).Press("Remove all");
        // The filter *.* also takes noext, which has no dot. The exclusions then drop old.zip,
        // list and B.TXT, which leaves a.txt and noext to join the entry "kept".
        dialog.Type("*.*", 1)
            .Press("Add Filter")
            .Type("*.zip;list;B*", 1)
            .Press("Exclude Filter")
            .Press("OK");
    });
    ExpectBox("No files specified to compress, only excluded files listed");
    // Both patterns of the exclude filter start as excluded, which is why the box before this one
    // speaks of only excluded files. Entering Exclude=l* once more leaves a single plain l* in the
    // list instead of a second entry.
    Expect("Manual Add",
           [](const Window& dialog) { dialog.Press("OK").Type("Exclude=l*").Press("OK"); });
    ExpectBox("No filename/filepattern specified");
    ExpectBox("Remove all items ?");
    ExpectRun();
    Choose("Compress", "Add files...");
    EXPECT_THAT(Column(), ElementsAre("a.txt", "kept", "noext"));
}

TEST_F(Compress, PreferencesChangeTheNextRun) {
    StartWithArchive();
    Expect("Compress Preferences", [](const Window& dialog) {
        // Relative path and recursion together give the names dir/c.dat and dir/deep/d.dat, where
        // the default settings store a bare c.dat.
        dialog.Press("Store")
            .Press("Relative path")
            .Press("Include Subdirectories (Recurse)")
            .Press("OK");
    });
    Choose("Compress", "Preferences...");
    Expect("Add Files", [](const Window& dialog) {
        dialog.DoubleClick("a.txt", kFiles)
            .Click("dir", kDirectories)
            .Press("Add Directory")
            .Press("OK");
    });
    // This prompt comes between the Add Files dialog and the run, so it is queued between them.
    ExpectPress("Default Directory", "Choose");
    ExpectRun();
    Choose("Compress", "Add files...");
    EXPECT_EQ(
        Unzipped("old.zip"),
        (Files{{"a.txt", kText}, {"dir/c.dat", "c"}, {"dir/deep/d.dat", "d"}, {"kept", "k"}}));
    // The front row is a.txt, which shrinks well under the default settings, so Stored shows that
    // the preference reached the run.
    EXPECT_EQ(Column(5).front(), "Stored");
}

TEST_F(Compress, APasswordIsMaskedAndNeverStored) {
    Start();
    ExpectFileName("Save As", "secret.zip");
    // Move files deletes a.txt once it is packed. The extraction further down can therefore only
    // get its text from the archive.
    ExpectAdding({"a.txt"}, {"Password", "Move files"});
    Expect("Password", [](const Window& dialog) {
        EXPECT_EQ(dialog.Field().echoMode(), QLineEdit::Password);
        // The first OK has an empty field and raises "No password specified"; the dialog stays
        // open. The comma, blank and equals sign in the password would show up any step that
        // splits it, since unzipping needs the whole string.
        dialog.Press("OK").Type("open, se=same").Press("Mask Password");
        EXPECT_EQ(dialog.Field().echoMode(), QLineEdit::Normal);
        dialog.Press("OK");
    });
    ExpectBox("No password specified");
    ExpectRun();
    Choose("File", "New...");
    EXPECT_EQ(Unzipped("secret.zip", "open, se=same"), (Files{{"a.txt", kText}}));
    EXPECT_THAT(Column(6), ElementsAre("  w *"));
    EXPECT_FALSE(box_.Exists("a.txt"));

    Expect("Extract", [](const Window& dialog) {
        // The field is masked again, although masking was switched off in the earlier password
        // dialog.
        EXPECT_EQ(dialog.Field(1).echoMode(), QLineEdit::Password);
        dialog.Type("open, se=same", 1).Press("Extract");
    });
    ExpectRun();
    Choose("Extract", "Extract files...");
    EXPECT_EQ(box_.Read("a.txt"), kText);
    // "same" is the tail of the password, so finding it in the settings file would mean that the
    // password had been written there.
    EXPECT_THAT(Ini(), Not(HasSubstr("same")));
}

TEST_F(Compress, ACommentAloneAddsNoFile) {
    // Written before the start, so that the program comes up with this setting.
    WriteIni("[ORBAX]\nArchive=Yes\n");
    StartWithArchive();
    const auto comment = [this](const char* button) {
        ExpectAdding({}, {"ZIP Comment"});
        Expect(".Zip Comment", [=](const Window& dialog) {
            dialog.Widget().findChild<QPlainTextEdit*>()->insertPlainText("two\nlines");
            dialog.Press(button);
        });
        ExpectRun();
        Choose("Compress", "Add files...");
    };
    // Cancel drops the comment but not the run, which ends with "Done." alone; only Save adds the
    // line about a modified comment.
    comment("Cancel");
    EXPECT_THAT(results_, ElementsAre("Done."));
    comment("Save");
    EXPECT_THAT(results_, ElementsAre(".ZIP Comment has been modified", "Done."));
    EXPECT_THAT(Column(), ElementsAre("kept"));
    // A ZIP comment is the last thing in the file, so the ending is enough to check. The line
    // break is stored as CR LF and shown as a plain line feed again in the viewer below.
    EXPECT_TRUE(box_.Read("old.zip").ends_with("two\r\nlines"));

    Expect(".Zip Comment", [](const Window& dialog) {
        EXPECT_EQ(dialog.Widget().findChild<QPlainTextEdit*>()->toPlainText(), "two\nlines");
        EXPECT_THAT(dialog.Labels(), Contains("Read Only"));
        dialog.Press("Cancel");
    });
    Choose("Compress", "View Comment");
}

TEST_F(Compress, DropsAddOrMakeAnArchive) {
    StartWithArchive();
    ExpectRun();
    // Shift turns the drop into a move, so noext is gone from disk afterwards. Dropping dir adds
    // c.dat without its path and leaves out the deeper d.dat.
    Drop({"dir", "noext"}, View(), Qt::ShiftModifier);
    EXPECT_EQ(Unzipped("old.zip"), (Files{{"c.dat", "c"}, {"kept", "k"}, {"noext", "n"}}));
    EXPECT_FALSE(box_.Exists("noext"));

    ExpectFileName("Save As", "both.zip");
    ExpectRun();
    // Without Shift the sources stay. Dropped on the background together with another file,
    // old.zip is packed as an entry rather than opened.
    Drop({"a.txt", "old.zip"}, Background());
    EXPECT_THAT(Column(), ElementsAre("a.txt", "old.zip"));
    EXPECT_TRUE(box_.Exists("a.txt"));
}

TEST_F(Compress, AnArchiveMovedIntoItselfSurvives) {
    StartWithArchive();
    ExpectRun();
    // The target is among its own sources. It must be neither stored in itself nor deleted by the
    // move, while noext is still packed.
    Drop({"old.zip", "noext"}, View(), Qt::ShiftModifier);
    EXPECT_EQ(Unzipped("old.zip"), (Files{{"kept", "k"}, {"noext", "n"}}));
}

TEST_F(Compress, OnlyCancelInterruptsARun) {
    StartWithArchive();
    const std::string before = box_.Read("old.zip");
    // While the run is going, Escape, closing the windows, another drop and an outside command
    // must all have no effect. Cancel alone ends it, and the archive then has to match the bytes
    // read beforehand.
    ExpectDuringRun([this](const Window& dialog) {
        dialog.Key(Qt::Key_Escape).Widget().close();
        Frame().close();
        Frame().ActiveDocument()->close();
        Drop({"noext"}, View());
        EXPECT_FALSE(theApp->OnDDECommand({box_.Path("old.zip"), CommandId::TestFiles}));
        EXPECT_TRUE(dialog.Widget().isVisible() && Frame().isVisible());
        dialog.Press("Cancel");
    });
    ExpectRun();
    Drop({"a.txt"}, View());
    EXPECT_THAT(results_, ElementsAre("User Stopped Process"));
    EXPECT_EQ(box_.Read("old.zip"), before);
    EXPECT_THAT(Column(), ElementsAre("kept"));
}

TEST_F(Compress, ASpannedSetAsksForItsDisks) {
    box_.MakeDirectory("drive");
    // The directory plays drive A with room for 40000 bytes. Random data does not shrink, so the
    // 60000 bytes of a.txt need two disks.
    box_.SetEnvironment("ORBAX_DRIVES", "A=" + box_.Path("drive") + ":40000");
    box_.Shell("head -c 60000 /dev/urandom > a.txt; cp a.txt original");
    const auto swap = [this](const std::string& request, const std::string& script) {
        // The step runs after swap has returned, so it copies request and script; references to
        // these temporaries would dangle by then.
        Expect("", [=, this](const Window& box) {
            EXPECT_THAT(box.Labels(), Contains(request));
            box_.Shell(script);
            box.Press("OK");
        });
    };
    Start();
    ExpectFileName("Save As", "drive/set.zip");
    Expect("Add Files", [this](const Window& dialog) {
        dialog.Type(box_.Path()).Key(Qt::Key_Return).DoubleClick("a.txt", kFiles).Press("OK");
    });
    // Changing a disk means renaming directories: the full one is put aside as disk1, and an empty
    // one takes its place as the drive.
    swap("Insert Disk #2", "mv drive disk1; mkdir drive");
    ExpectRun();
    Choose("File", "New...");
    ClickRows({"a.txt"});
    EXPECT_THAT(ContextMenu(), ElementsAre("Open", "Extract...", "Test...", "Cancel"));
    ExpectBox("Spanned .ZIP files cannot be modified.");
    Window(View()).Key(Qt::Key_Delete);
    Settle();

    Expect("Extract", [](const Window& dialog) { dialog.Type("out").Press("Extract"); });
    // After packing, disk 2 is still in the drive, so extraction first asks for disk 1 and then
    // for disk 2 again. Each script puts the current disk aside before moving the other one in.
    swap("Insert Disk #1", "mv drive disk2; mv disk1 drive");
    swap("Insert Disk #2", "mv drive disk1; mv disk2 drive");
    ExpectRun();
    Choose("Extract", "Extract files...");
    EXPECT_EQ(box_.Read("out/a.txt"), box_.Read("original"));

    // With disk 1 in the drive, the archive cannot be opened without its last disk. Cancelling
    // that request must leave no window behind.
    box_.Shell("mv drive disk2; mv disk1 drive");
    ExpectBox("Insert the last disk of the .ZIP file", "Cancel");
    ExpectBox("Aborted file extract");
    Start({"drive/set.zip"});
    EXPECT_THAT(Titles(), IsEmpty());
}

TEST_F(Compress, ConvertAsksAboutTheFinalName) {
    constexpr int kDosFull = 1;
    StartWithArchive();
    box_.Write("self.EXE", "precious");
    for (const char* answer : {"No", "Yes"}) {
        // On the second pass this proves that answering "No" left the existing file alone. The
        // question concerns self.EXE, the final name, although self.zip was typed.
        EXPECT_EQ(box_.Read("self.EXE"), "precious");
        ExpectFileName("Save As", "self.zip", kDosFull);
        ExpectBox("File already exists, overwrite?", answer);
        Choose("File", "Convert...");
    }
    EXPECT_THAT(Titles(), ElementsAre("old.zip", "self.EXE"));
    box_.Shell("./self.EXE out");
    EXPECT_EQ(box_.Tree("out"), (Files{{"kept", "k"}}));

    ExpectFileName("Save As", "plain");
    Choose("File", "Convert...");
    // ZIP data starts with the letters PK, so the extractor program in front of it is gone after
    // converting back.
    EXPECT_TRUE(box_.Read("plain.ZIP").starts_with("PK"));

    // This is the name of the archive just made; overwriting it must still leave its entry
    // readable.
    ExpectFileName("Save As", "plain.ZIP");
    ExpectBox("File already exists, overwrite?", "Yes");
    Choose("File", "Convert...");
    EXPECT_EQ(Unzipped("plain.ZIP"), (Files{{"kept", "k"}}));
}

TEST_F(Compress, SelfExtractorOptionsSurviveFileAndDefaults) {
    constexpr int kWin16 = 3;
    const Step check = [](const Window& dialog) {
        EXPECT_EQ(
            dialog.Field(0).text() + "|" + dialog.Field(1).text() + "|" + dialog.Field(2).text(),
            "Title|target|go now");
        EXPECT_TRUE(dialog.Button("Never").isChecked() &&
                    dialog.Button("Display messages").isChecked());
        EXPECT_THAT(dialog.Labels(), testing::IsSupersetOf({"Tools", "txt"}));
    };
    Start();
    ChooseNew("self", kWin16);
    Expect("ORBSFX", [](const Window& dialog) {
        dialog.Type("Title")
            .Type("  target", 1)
            .Type(std::string(261, 'x'), 2)
            .Press("OK")
            .Type("go now", 2);
        dialog.Press("Never").Press("Display messages").Press("Edit...");
        // Takes the third push button by position; it opens the Register Extension(s) dialog.
        dialog.Widget().findChildren<QPushButton*>().at(2)->click();
        dialog.Press("Save as Default").Press("OK");
    });
    ExpectBox("Run after extraction information is too long");
    // Add... opens the Group Item dialog from within this one, so the outer dialog is queued first
    // even though it closes last.
    Expect("Create Program Group",
           [](const Window& dialog) { dialog.Type("Tools").Press("Add...").Press("OK"); });
    Expect("Group Item", [](const Window& dialog) { dialog.Type("tool", 1).Press("OK"); });
    Expect("Register Extension(s)",
           [](const Window& dialog) { dialog.Press("Add...").Press("OK"); });
    Expect("Association",
           [](const Window& dialog) { dialog.Type("edit").Type(".txt", 1).Press("OK"); });
    ExpectRun();
    Choose("File", "New...");

    Expect("ORBSFX", [&](const Window& dialog) {
        // The options of the finished archive can be looked at but not confirmed. Clearing the
        // fields before Load Default proves that the values come from the saved defaults and not
        // from the archive.
        EXPECT_FALSE(dialog.Button("OK").isEnabled());
        check(dialog);
        EXPECT_EQ(dialog.Press("Clear").Field().text(), "");
        check(dialog.Press("Load Default"));
        dialog.Press("Cancel");
    });
    Choose("Extract", "ORBSFX Options...");
}

TEST_F(Compress, TheWizardGoesBackAndForthAndKeepsTheSettings) {
    constexpr char kName[] = "Compress Wizard - Select";
    constexpr char kOptions[] = "Compress Wizard - Options";
    // The list must be empty whenever this page opens, even when coming back from the page after
    // it.
    const Step addFile = [](const Window& page) {
        EXPECT_THAT(page.List(kSpecs).Lines(), IsEmpty());
        page.DoubleClick("a.txt", kFiles).Press("Next >");
    };
    // Store and Absolute differ from what the wizard does: its archive holds a deflated a.txt
    // without a path. The settings must nevertheless be unchanged after the run and after a
    // cancel.
    WriteIni("[ORBAX]\nCompression=Store\nPath=Absolute\n");
    box_.Write("taken.zip", "");
    Start();
    const Zipsetup before = ZipSetup;
    ExpectBox("In order to compress files");
    ExpectPress("Welcome", "Start");
    ExpectFileName(kName, "taken");
    // "taken" collides with taken.zip although the extension added is .ZIP, so the check ignores
    // case. The page then asks for a name again.
    ExpectBox(".ZIP file already exists");
    ExpectFileName(kName, "first");
    ExpectPress(kOptions, "< Back");
    ExpectFileName(kName, "wizard");
    ExpectPress(kOptions, "Next >");
    ExpectPress("Add Files", "< Back");
    Expect(kOptions,
           [](const Window& page) { page.Press("Password encrypt .ZIP file").Press("Next >"); });
    Expect("Add Files", addFile);
    ExpectPress("Compress Wizard - Finished", "< Back");
    Expect("Add Files", addFile);
    ExpectPress("Compress Wizard - Finished", "Finished");
    // The password is asked for only after Finished, not on the options page where encryption is
    // chosen.
    Expect("Password", [](const Window& dialog) { dialog.Type("pw").Press("OK"); });
    ExpectRun();
    Choose("Compress", "Add files...");
    EXPECT_EQ(Unzipped("wizard.ZIP", "pw"), (Files{{"a.txt", kText}}));
    EXPECT_THAT(Column(5), ElementsAre("DeflatedN"));
    EXPECT_TRUE(ZipSetup == before);

    ExpectPress("Welcome", "Start");
    ExpectFileName(kName, "never");
    ExpectPress(kOptions, "Next >");
    Expect("Add Files", addFile);
    ExpectPress("Compress Wizard - Finished", "Cancel");
    Choose("File", "Wizard");
    EXPECT_FALSE(box_.Exists("never.ZIP"));
    EXPECT_TRUE(ZipSetup == before);
}

}  // namespace
}  // namespace orbaxw::test
