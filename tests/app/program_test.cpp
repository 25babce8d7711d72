/*
 * Runs the program as its user and its desktop meet it: command line, settings kept between
 * sessions, toolbar and keys, help, commands from a second process, installation, the extract
 * wizard and viewing an entry in another program. Expected dialogs and boxes are queued before the
 * action that raises them. Where a test calls Start again, the later session works with what the
 * earlier one left on disk. The viewer tests add a shell script registered as the program for text
 * files and watch the temporary copies it is given.
 */
#include <QProcess>
#include <QScrollBar>
#include <QTest>
#include <QTextBrowser>
#include <QToolButton>

#include "app/framework/help_window.h"
#include "app/framework/text_pieces.h"
#include "base/text.h"
#include "res/command_texts.h"
#include "tests/app/user.h"

namespace orbaxw::test {
namespace {

class Program : public User {
protected:
    // The blank in the archive name puts quoting and path handling to the test wherever the name
    // is passed on.
    Program() { MakeZip("my data.zip", kFiles); }

    // As a second process, while this one goes on handling events.
    int RunProgram(const QStringList& arguments) {
        QProcess program;
        program.start(ORBAXW_PROGRAM, arguments);
        // Blocking until the process ends would also stop this program from answering the command
        // it sends, so the wait keeps handling events.
        WaitUntil([&] { return program.state() == QProcess::NotRunning; });
        return program.exitCode();
    }

    // Initialised before the constructor body, which already packs it. The entries stand for a
    // text file in a directory, an extension without a program, a name without an extension and a
    // nested archive. Inside this class the name hides the list identifier kFiles that other tests
    // pass to dialogs.
    const Files kFiles{{"dir/a.txt", "alpha"}, {"b.odd", "beta"}, {"plain", ""}, {"in.zip", ""}};
};

TEST_F(Program, TheCommandLineOpensArchivesOrCompressesFiles) {
    box_.Shell("echo x > a; gzip -k a; cp 'my data.zip' old.zip.bak");
    ExpectBox("Unable to open file " + box_.Path("gone.zip"));
    // "my data" is found without its extension, and old.zip.bak opens despite its ending. The
    // missing gone.zip costs one box and does not stop the file after it.
    Start({"my data", "a.gz", "gone.zip", "old.zip.bak"});
    EXPECT_THAT(Titles(), ElementsAre("my data.zip", "a.gz", "old.zip.bak"));

    ExpectFileName("Save As", "new");
    ExpectRun();
    // Here a.gz is packed next to a instead of being opened as above, and a is gone from disk
    // afterwards.
    Start({"a", "a.gz"}, true);
    EXPECT_THAT(Column(), ElementsAre("a", "a.gz"));
    EXPECT_FALSE(box_.Exists("a"));
}

TEST_F(Program, RemembersRecentFilesAndSavedPreferences) {
    Start();
    ExpectFileName("Open", "my data");
    Choose("File", "Open...");
    Choose("View", "Zoom In");
    View().setColumnWidth(0, 333);
    Expect("View Preferences", [](const Window& dialog) {
        EXPECT_TRUE(dialog.Press("Compress Ratio").Button("Descending").isChecked());
        // Pressing Method hides that column, checked as column 5 after the restart. Sorting by
        // descending size puts dir/a.txt first, as its 5 bytes beat the 4 of b.odd.
        dialog.Press("File size").Press("Descending").Press("Method").Press("Save as default");
    });
    Choose("View", "Preferences...");
    EXPECT_EQ(Column().front(), "dir/a.txt");
    Expect("Extract Preferences",
           [](const Window& dialog) { dialog.Press("Update").Press("Save as default"); });
    Choose("Extract", "Preferences...");
    Expect("Compress Preferences", [](const Window& dialog) {
        dialog.Press("Extra").Press("Directories").Press("Save as default");
    });
    // The trailing blank belongs to the directory name and has to survive being saved and read
    // back.
    Expect("Directories", [](const Window& dialog) { dialog.Type("/var/tmp ", 2).Press("OK"); });
    Choose("Compress", "Preferences...");
    // Fast is confirmed with OK but not saved as default, so the next session must come up with
    // Extra.
    Expect("Compress Preferences", [](const Window& dialog) { dialog.Press("Fast").Press("OK"); });
    Choose("Compress", "Preferences...");

    Start();
    Choose("File", "1 " + box_.Path("my data.zip"));
    EXPECT_EQ(Column().front(), "dir/a.txt");
    EXPECT_TRUE(View().isColumnHidden(5));
    EXPECT_EQ(View().columnWidth(0), 333);
    // The zoom is kept as the row height: the same 23 appears as Zoom=23 in the settings file.
    EXPECT_EQ(View().rowHeight(0), 23);
    EXPECT_EQ(ZipSetup.TempDir, "/var/tmp ");
    EXPECT_EQ(ZipSetup.Compression, Speed::Extra);
    EXPECT_THAT(Pieces(Ini(), '\n'),
                testing::IsSupersetOf({"[UNORBAX]", "Name Conflicts=Freshen", "Compression=Extra",
                                       "Vol Drive=c", "Initial Sort=Filesize",
                                       "Sort Size=Descending", "Method=No", "Zoom=23"}));
}

TEST_F(Program, StartsWhenItsSettingsCannotBeKept) {
    // A directory in the place of the settings file makes it impossible to read or write.
    // Starting, opening the archive and saving defaults must still work.
    box_.MakeDirectory("../config/ORBAXW.INI");
    Start({"my data.zip"});
    ExpectPress("Extract Preferences", "Save as default");
    Choose("Extract", "Preferences...");
    EXPECT_EQ(Column().size(), kFiles.size());
}

TEST_F(Program, TheToolbarFollowsTheArchiveAndShowsTips) {
    Start();
    const QList<QAction*> actions = Frame().findChild<QToolBar*>()->actions();
    QAction* statistics = actions.back();
    EXPECT_FALSE(statistics->isEnabled());
    Drop({"my data.zip"}, Background());
    EXPECT_TRUE(statistics->isEnabled());

    auto* bar = Frame().findChild<QToolBar*>();
    QWidget* open = bar->widgetForAction(actions.at(1));
    QTest::mouseMove(Frame().windowHandle(), open->mapTo(&Frame(), open->rect().center()));
    const auto* tip = bar->findChild<QLabel*>();
    // The tip does not appear at once when the mouse arrives, so the test waits for it before
    // reading its text.
    WaitUntil([&] { return tip->isVisible(); });
    EXPECT_EQ(tip->text(), "Open");
    EXPECT_EQ(StatusBar().front(), "Open an existing .ZIP file");
    ExpectPress("Open", "Cancel");
    QTest::mouseClick(open, Qt::LeftButton);
    Settle();
    EXPECT_FALSE(tip->isVisible());
}

TEST_F(Program, KeysAndButtonsFollowEveryWindow) {
    const Lines none{"New", "Open"};
    const Lines zip{"New",
                    "Open",
                    "Add files",
                    "Extract files",
                    "Delete files",
                    "Test files",
                    "Select all",
                    "Clear all",
                    "Select by filename",
                    "Select by size",
                    "Select by date",
                    "Statistics"};
    const Lines foreign{"New",
                        "Open",
                        "Extract files",
                        "Select all",
                        "Clear all",
                        "Select by filename",
                        "Select by size",
                        "Select by date"};
    // Requires exactly these buttons to be enabled and both shortcuts to reach their dialogs. It
    // runs after each change of window, because that is when buttons or key focus can be left
    // behind.
    const auto check = [this](const std::string& after, const Lines& buttons) {
        SCOPED_TRACE(after);
        EXPECT_EQ(EnabledButtons(), buttons);
        EXPECT_TRUE(KeyShows(Qt::CTRL | Qt::Key_O, "Open"));
        EXPECT_TRUE(KeyShows(Qt::CTRL | Qt::Key_N, "Save As"));
    };
    box_.Write("member.txt", "text\n");
    box_.Shell("tar czf pack.tgz member.txt");

    Start();
    check("the start", none);
    ExpectFileName("Open", "my data");
    Choose("File", "Open...");
    check("File > Open", zip);
    ExpectFileName("Save As", "made");
    ExpectAdding({"member.txt"});
    ExpectRun();
    PressKey(Qt::CTRL | Qt::Key_N);
    check("New", zip);

    // The compressed tar file only leads to an offer of the pack.tar inside; after Yes, the window
    // has the smaller set of buttons for a foreign archive.
    ExpectBox("pack.tar", "Yes");
    Start({"pack.tgz"});
    check("the offer of the tar file", foreign);
    EXPECT_EQ(RunProgram({"--dde", "[open(\"my data.zip\")]"}), 0);
    Settle();
    check("a command from another program", zip);
    Choose("Window", "1 " + Titles().front());
    check("another window becoming active", foreign);

    Choose("Window", "2 " + box_.Path("my data.zip"));
    ClickRows({"plain"});
    ExpectBox("Delete 1 file(s) ?", "Yes");
    Choose("Compress", "Delete files...");
    check("a reload", zip);
    ExpectPress("Test - ", "Test Integrity");
    ExpectRun();
    Choose("Extract", "Test files...");
    check("a run", zip);
    Choose("File", "Close");
    check("a window closing", foreign);
    Choose("File", "Close");
    check("the last window closing", none);

    ExpectFileName("Open", "my data");
    PressKey(Qt::CTRL | Qt::Key_O);
    // A box over a dialog hands the keys back to the dialog.
    Expect("Select by filename", [this](const Window& dialog) {
        // OK with nothing typed raises the "No filespec specified" box. Escape must then reach the
        // dialog again, or it would stay open and block the command.
        dialog.Press("OK");
        PressKey(Qt::Key_Escape);
    });
    ExpectBox("No filespec specified");
    Choose("Select", "By Filename...");
    check("a box over a dialog", zip);
}

TEST_F(Program, HelpLandsOnItsTopic) {
    const auto topicOf = [](const QWidget& owner) {
        return owner.findChild<QTextBrowser*>()->source().fragment().toStdString();
    };
    const std::string page = box_.Read(GetHTML());
    // Each command's help topic needs an anchor of the same name in the help page, so a new
    // command without one fails here.
    for (const CommandText& text : kCommandTexts)
        EXPECT_THAT(page, HasSubstr(std::string("name=\"") + text.topic + '"'));

    Start({"my data.zip"});
    Expect("Extract", [&](const Window& dialog) {
        EXPECT_EQ(topicOf(dialog.Press("Help").Widget()), "extract");
        dialog.Press("Cancel");
    });
    Choose("Extract", "Extract files...");
    Frame().activateWindow();
    Settle();
    // After Shift+F1, the next menu command shows its help instead of running. Choosing the delete
    // command is the proof: its topic appears and the archive is still there.
    QTest::keyClick(&Frame(), Qt::Key_F1, Qt::ShiftModifier);
    Settle();
    Choose("File", "Delete .ZIP file");
    EXPECT_EQ(topicOf(Frame()), "archive-file");
    EXPECT_TRUE(box_.Exists("my data.zip"));
    for (const auto& [entry, title] :
         {std::pair("License", "License"), {"About ORBAX...", "About"}}) {
        ExpectPress(title, "OK");
        Choose("Help", entry);
    }
}

TEST_F(Program, TakesCommandsFromASecondProcessUnlessBusy) {
    Start();
    // A command that is cut off is refused with exit code 1, while a complete one returns 0.
    EXPECT_EQ(RunProgram({"--dde", "[Test(\"my data.zip"}), 1);
    EXPECT_EQ(RunProgram({"--dde", "[open(\"my data.zip\")]"}), 0);
    Settle();
    EXPECT_THAT(Titles(), ElementsAre("my data.zip"));

    bool shown = false;
    Expect("Extract - ", [&](const Window& dialog) {
        // The open dialog makes the program busy, so a valid command is refused as well.
        EXPECT_EQ(RunProgram({"--dde", "[Test(\"my data.zip\")]"}), 1);
        dialog.Press("Cancel");
        shown = true;
    });
    EXPECT_EQ(RunProgram({"--dde", "[ExtractTo(\"my data.zip\")]"}), 0);
    // The second process may get its answer before the dialog opens, so the test must not end
    // until the step has run; the step also writes to the local variable shown.
    WaitUntil([&] { return shown; });
}

TEST_F(Program, TheInstalledProgramStartsAndSaysWhenThereIsNoDisplay) {
    box_.Shell(ORBAXW_INSTALL " --prefix prefix");
    for (const char* file : {"orbaxw/ORBAXW.HTM", "applications/orbaxw.desktop",
                             "icons/hicolor/scalable/apps/orbaxw.svg"})
        EXPECT_TRUE(box_.Exists(std::string("prefix/share/") + file)) << file;
    const ShellResult blind =
        box_.TryShell("env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM prefix/bin/orbaxw");
    EXPECT_EQ(blind.status, 1);
    EXPECT_THAT(Pieces(blind.output, '\n'), ElementsAre(HasSubstr("no display")));

    QProcess program;
    // No program is running yet in this test, so the command has to start one and be carried out
    // there. The recent file entry in the settings shows that the archive was opened.
    program.start("prefix/bin/orbaxw", {"--dde", "[open(\"my data.zip\")]"});
    WaitUntil([&] { return box_.Exists("../config/ORBAXW.INI"); });
    EXPECT_THAT(Ini(), HasSubstr("File1=" + box_.Path("my data.zip")));
    // The program would stay open by itself. Waiting after the kill makes sure it has ended before
    // its QProcess object is destroyed.
    program.kill();
    program.waitForFinished();
}

TEST_F(Program, TheExtractWizardKeepsTheSettings) {
    constexpr char kOptions[] = "Extract Wizard - Set";
    constexpr char kDirectory[] = "Extract Wizard - Destination";
    // The wizard restores directories in spite of this setting, as the comparison with kFiles
    // shows, and must leave the setting itself unchanged.
    WriteIni("[UNORBAX]\nDirectory Creation=No\n");
    Start();
    const Unzipsetup before = UnzipSetup;
    Expect("Welcome", [](const Window& page) {
        page.Press("I would like to extract files stored in an existing .ZIP file.").Press("Start");
    });
    // A pattern is not a chosen archive, so a box appears and the page asks again.
    ExpectFileName("Extract Wizard - Select", "*.zip");
    ExpectBox("Please select a .ZIP file.");
    ExpectFileName("Extract Wizard - Select", "my data.zip");
    ExpectPress(kOptions, "Next >");
    // Going back discards what was typed here; on the next visit the field shows the starting
    // directory again.
    Expect(kDirectory, [](const Window& page) { page.Type("forgotten").Press("< Back"); });
    ExpectPress(kOptions, "Next >");
    Expect(kDirectory, [this](const Window& page) {
        EXPECT_EQ(page.Field().text().toStdString(), box_.Path());
        page.Type("out").Press("Next >");
    });
    ExpectPress("Extract Wizard - Finished", "< Back");
    ExpectPress(kDirectory, "Next >");
    ExpectPress("Extract Wizard - Finished", "Finish");
    ExpectRun();
    Choose("File", "Wizard");
    EXPECT_EQ(box_.Tree("out"), kFiles);
    EXPECT_TRUE(UnzipSetup == before);
}

// Registers a script as the program for plain text and opens the archive. The copies go to the
// directory view, where the tests can count them, and everything is written before the start so
// that the program finds it.
class Viewer : public Program {
protected:
    // The script gets the copy as its last argument.
    void Register(const std::string& script) {
        box_.Write("my viewer", "#!/bin/sh\n" + script);
        box_.Shell("chmod +x 'my viewer'");
        // The quotes keep the blank in the script's path together. %f becomes the copy, and %i
        // becomes nothing because the entry names no icon, so the script receives two arguments.
        box_.Write("../data/applications/test.desktop",
                   "[Desktop Entry]\nExec=\"" + box_.Path("my viewer") + "\" --read %f %i\n");
        box_.Write("../config/mimeapps.list", "[Default Applications]\ntext/plain=test.desktop;\n");
        WriteIni("[UNORBAX]\nView Temp Dir=view\n");
        Start({"my data.zip"});
    }
};

TEST_F(Viewer, TheCopyGoesWhenItsProgramHasEnded) {
    // The log is moved into place when complete, so the test cannot read half of it. The script
    // then lives until the test removes "seen", and its failing exit status must not keep the copy
    // from being deleted.
    Register(R"sh(echo $# $1 $(cat "$2") $(stat -c %a "$2") > ../log; mv ../log ../seen
                  while [ -e ../seen ]; do sleep 0.05; done; exit 1)sh");
    DoubleClickRow("dir/a.txt");
    WaitUntil([&] { return box_.Exists("seen"); });
    // Two arguments, the option, the entry's text and mode 600, which lets only the owner read the
    // copy.
    EXPECT_EQ(box_.Read("seen"), "2 --read alpha 600\n");
    EXPECT_TRUE(box_.Exists("view/VEVEV000.txt"));
    box_.Remove("seen");
    WaitUntil([&] { return !box_.Exists("view/VEVEV000.txt"); });
}

TEST_F(Viewer, AStartersCopyStaysUntilWeQuit) {
    // The script notes its process number and ends at once, like a program that hands the file to
    // another one and quits.
    Register(R"(echo $$ > ../log; mv ../log ../id)");
    ExpectPress("Open With", "Cancel");
    ExpectBox("There is no association for the specified file type");
    DoubleClickRow("b.odd");
    EXPECT_THAT(box_.Tree("view"), IsEmpty());

    ExpectPress("Open With", "OK");
    DoubleClickRow("b.odd");
    WaitUntil([&] {
        // Waits until the process is really gone from /proc, so that a copy still present
        // afterwards was kept on purpose and not merely not yet deleted.
        return box_.Exists("id") && !box_.Exists("/proc/" + std::string(Trim(box_.Read("id"))));
    });
    EXPECT_EQ(box_.Tree("view"), (Files{{"VEVEV000.odd", "beta"}}));
    Quit();
    EXPECT_THAT(box_.Tree("view"), IsEmpty());
}

TEST_F(Viewer, NothingStartsOnWhatCannotBeViewed) {
    box_.Shell(
        "echo secret > s.txt; bsdtar --format zip --options encryption=zipcrypt --passphrase pw "
        "-cf locked.zip s.txt");
    Register("touch ../started");
    ExpectBox("No File Association For This File");
    DoubleClickRow("plain");
    ExpectBox("Unable to view nested ZIP files");
    DoubleClickRow("in.zip");

    Drop({"locked.zip"}, Background());
    Expect("Password", [](const Window& dialog) { dialog.Type("wrong").Press("OK"); });
    // A wrong password gives these two boxes in this order, and no copy may remain in view.
    ExpectBox("No file(s) found");
    ExpectBox("Password is incorrect");
    DoubleClickRow("s.txt");
    EXPECT_THAT(box_.Tree("view"), IsEmpty());

    // Takes the names VEVEV000.txt to VEVEV999.txt, so none is left for a new copy. No password
    // dialog is queued, since the attempt ends before that question.
    box_.Shell("cd view; seq -f VEVEV%03g.txt 0 999 | xargs touch");
    ExpectBox("All 1,000 names");
    DoubleClickRow("s.txt");
    EXPECT_EQ(box_.Tree("view").size(), 1000);
    EXPECT_FALSE(box_.Exists("started"));
}

}  // namespace
}  // namespace orbaxw::test
