#include <QTest>

#include "app/framework/qt_text.h"
#include "engine/read/av_scheme.h"
#include "tests/app/user.h"
#include "tests/support/signer.h"

namespace orbaxw::test {
namespace {

const Files kThree{{"a.txt", "alpha"}, {"b.doc", "be"}, {"c.bin", "gamma ray"}};

class ArchiveWindow : public User {
protected:
    ArchiveWindow() {
        MakeZip("one.zip", kThree);
        Start({"one.zip"});
    }

    void OpenSecond(const Files& files) {
        MakeZip("two.zip", files);
        Drop({"two.zip"}, Background());
        Choose("Window", "1 " + box_.Path("one.zip"));
    }
};

TEST_F(ArchiveWindow, ShowsEveryColumn) {
    box_.Python(R"(
import zipfile
with zipfile.ZipFile('one.zip', 'w') as z:
    entry = zipfile.ZipInfo('dir/text', (1999, 2, 3, 4, 5, 6))
    entry.external_attr = 0x07
    entry.comment = b'0123456789' * 3 + b'!'
    z.writestr(entry, b'a' * 1000, 8)
)");
    Drop({"one.zip"}, Background());
    Lines cells;
    for (int column = 0; column < kColumnCount; ++column)
        cells.push_back(Column(column).at(0));
    EXPECT_THAT(cells, ElementsAre("dir/text", "02/03/99", "04:05:06", "1,000", "11", "DeflatedN",
                                   "shr  ", "9a38da03", "98.9%", "0123456789012345678901234567.."));
}

TEST_F(ArchiveWindow, SortsAndCounts) {
    EXPECT_THAT(Column(), ElementsAre("a.txt", "b.doc", "c.bin"));
    const std::pair<const char*, Lines> orders[] = {
        {"Size", {"b.doc", "a.txt", "c.bin"}},      {"Descending", {"c.bin", "a.txt", "b.doc"}},
        {"Extension", {"c.bin", "b.doc", "a.txt"}}, {"Filename", {"a.txt", "b.doc", "c.bin"}},
        {"Unsorted", {"c.bin", "b.doc", "a.txt"}},
    };
    for (const auto& [entry, names] : orders) {
        Choose("Sort", entry);
        EXPECT_EQ(Column(), names) << entry;
        EXPECT_THAT(EnabledIn("Sort"), Contains(std::string(entry) + " *"));
    }
    EXPECT_THAT(EnabledIn("Sort"), Not(Contains("Descending")));

    ClickRows({"a.txt", "b.doc"});
    EXPECT_THAT(StatusBar(),
                ElementsAre("For Help, press F1", "3 files, 16 bytes", "2 files, 7 bytes"));
    Choose("File", "Close");
    EXPECT_THAT(StatusBar(), ElementsAre("For Help, press F1", "", ""));
    EXPECT_THAT(MenuBar(), ElementsAre("File", "Compress", "Extract", "Help"));
    EXPECT_THAT(EnabledIn("Compress"), ElementsAre("Add files...", "Preferences..."));
}

TEST_F(ArchiveWindow, ARowActsOnTheEntryThatItShowsAfterOtherRuns) {
    Choose("Sort", "Size");
    Choose("Sort", "Descending");
    ExpectPress("Test", "Test Integrity");
    ExpectRun();
    Choose("Extract", "Test files...");

    ClickRows({"c.bin"});
    ExpectBox("Delete 1 file(s) ?", "No");
    Choose("Compress", "Delete files...");
    ExpectBox("Delete 1 file(s) ?", "Yes");
    QTest::keyClick(&View(), Qt::Key_Delete);
    Settle();
    EXPECT_THAT(Column(), ElementsAre("a.txt", "b.doc"));

    ClickRows({"a.txt"});
    ExpectBox("Delete", "Yes");
    Choose("Compress", "Delete files...");
    EXPECT_EQ(Unzipped("one.zip"), (Files{{"b.doc", "be"}}));
}

TEST_F(ArchiveWindow, KeepsWhatAnotherProgramWroteMeanwhile) {
    const Files other{{"a.txt", "new"}, {"z", "zed"}};
    MakeZip("one.zip", other);
    ClickRows({"a.txt"});
    ExpectBox("Delete", "Yes");
    ExpectBox("one.zip");
    Choose("Compress", "Delete files...");
    EXPECT_EQ(Unzipped("one.zip"), other);
    EXPECT_THAT(Column(), testing::UnorderedElementsAre("a.txt", "z"));
}

TEST_F(ArchiveWindow, MovesOnlyWhatWasCopied) {
    EXPECT_THAT(ContextMenu(),
                ElementsAre("Extract...", "Test...", "Add...", "Delete", "Convert...", "Cancel"));
    OpenSecond({{"a.txt", "older"}});
    ClickRows({"a.txt", "c.bin"});
    ExpectPress("Move file(s) from", "OK");
    ExpectPress("ORBAX", "No");
    Choose("Compress", "Move To...");
    EXPECT_EQ(Unzipped("two.zip"), (Files{{"a.txt", "older"}, {"c.bin", "gamma ray"}}));
    EXPECT_THAT(Column(), ElementsAre("a.txt", "b.doc"));

    ClickRows({"b.doc"});
    Expect("Copy file(s) from",
           [](const Window& dialog) { dialog.Press("All files").Press("OK"); });
    ExpectPress("ORBAX", "Always");
    Choose("Compress", "Copy To...");
    EXPECT_EQ(Unzipped("two.zip"), kThree);
    EXPECT_THAT(Column(), ElementsAre("a.txt", "b.doc"));
}

TEST_F(ArchiveWindow, AFailedMoveDeletesNothing) {
    OpenSecond({{"x", "1"}});
    MakeZip("two.zip", {{"changed", "behind our back"}});
    ClickRows({"b.doc"});
    ExpectPress("Move file(s) from", "OK");
    ExpectBox("two.zip");
    Choose("Compress", "Move To...");
    EXPECT_EQ(Unzipped("one.zip"), kThree);
}

TEST_F(ArchiveWindow, CopiesRenamesMovesAndDeletesItsFile) {
    const std::string bytes = box_.Read("one.zip");
    const auto give = [this](const char* entry, const char* title, const std::string& text,
                             const Lines& boxes = {}) {
        Expect(title, [=](const Window& dialog) { dialog.Type(text).Press("OK"); });
        for (const std::string& box : boxes)
            ExpectBox(box, box.ends_with('?') ? "Yes" : "OK");
        Choose("File", entry);
    };
    box_.MakeDirectory("sub");
    give("Copy .ZIP file...", "Copy - one.zip", box_.Path());
    give("Move .ZIP file...", "Move - one.zip", "sub/..");
    give("Rename .ZIP file...", "Rename - one.zip", "one");
    give("Copy .ZIP file...", "Copy", "missing", {"File was not successfully copied!"});
    give("Copy .ZIP file...", "Copy", "sub", {"File was successfully copied"});
    give("Move .ZIP file...", "Move", "sub", {"File already exists, overwrite?"});
    give("Rename .ZIP file...", "Rename", "new");
    EXPECT_THAT(Titles(), ElementsAre("sub/new.zip"));
    give("Rename .ZIP file...", "Rename", "bare.");
    EXPECT_EQ(box_.Tree(""), (Files{{"sub/bare", bytes}}));

    Choose("File", "Delete .ZIP file");
    EXPECT_THAT(box_.Tree(""), IsEmpty());
    EXPECT_THAT(Titles(), IsEmpty());
}

TEST_F(ArchiveWindow, SelectsByNameSizeAndDate) {
    ExpectPress("Select by filename", "OK");
    ExpectBox("No filespec specified");
    Expect("Select by filename", [](const Window& dialog) { dialog.Type("*.TXT").Press("OK"); });
    Choose("Select", "By Filename...");
    EXPECT_THAT(Selected(), ElementsAre("a.txt"));

    Expect("Select by file size", [](const Window& dialog) {
        dialog.Combo(3).Type("10").Type("5", 1).Press("OK").Type("5").Type("10", 1).Press("OK");
    });
    ExpectBox("Invalid range specified");
    Choose("Select", "By File Size...");
    EXPECT_THAT(Selected(), ElementsAre("a.txt", "c.bin"));

    Choose("Select", "Clear all");
    EXPECT_THAT(Selected(), IsEmpty());
    Expect("Select by file date", [](const Window& dialog) {
        dialog.Combo(3)
            .Type("1/1/80")
            .Type("13/1/79", 1)
            .Press("OK")
            .Type("12-31-2079", 1)
            .Press("OK");
    });
    ExpectBox("Invalid value specified for the month (1-12)");
    ExpectBox("Invalid Date");
    Choose("Select", "By File Date...");
    EXPECT_EQ(Selected().size(), 3);
}

TEST_F(ArchiveWindow, ClearAllLeavesNothingForTheNextChoice) {
    MakeZip("one.zip", {{"a.doc", "first"}, {"b.txt", "be"}, {"c.bin", "c"}, {"d.txt", "dee"}});
    Start({"one.zip"});
    Choose("Select", "Select All");
    // The toolbar leaves the focus where it is, so nothing makes a row current again.
    PressButton("Clear all");
    EXPECT_THAT(Selected(), IsEmpty());
    EXPECT_FALSE(View().currentIndex().isValid());
    Choose("Select", "Select All");
    Choose("Select", "Clear all");
    EXPECT_THAT(Selected(), IsEmpty());
    EXPECT_EQ(StatusBar().back(), "0 files, 0 bytes");
    // With nothing chosen, Delete asks nothing and deletes nothing.
    Choose("Compress", "Delete files...");
    EXPECT_THAT(ContextMenu(), Not(Contains("Open")));

    Expect("Select by filename", [](const Window& dialog) { dialog.Type("*.txt").Press("OK"); });
    Choose("Select", "By Filename...");
    ExpectBox("Delete 2 file(s) ?", "Yes");
    Choose("Compress", "Delete files...");
    EXPECT_EQ(Unzipped("one.zip"), (Files{{"a.doc", "first"}, {"c.bin", "c"}}));
}

TEST_F(ArchiveWindow, HoldsTheMostEntriesAndSumsBeyondFourGigabytes) {
    box_.Python(R"(
import zipfile
with zipfile.ZipFile('big.zip', 'w') as z:
    for i in range(16383):
        z.writestr('%05d.%d' % (i, i % 2), '')
    for entry in z.infolist():
        entry.file_size = 1000000
)");
    Start({"big.zip"});
    Expect("Select by filename", [](const Window& dialog) { dialog.Type("*.1").Press("OK"); });
    Choose("Select", "By Filename...");
    EXPECT_EQ(StatusBar().back(), "8191 files, 8,191,000,000 bytes");
    Choose("Select", "Select All");
    EXPECT_EQ(StatusBar().back(), "16383 files, 16,383,000,000 bytes");
    Expect(".ZIP File Statistics", [](const Window& dialog) {
        EXPECT_THAT(dialog.Labels(), Contains("16,383,000,000 "));
        dialog.Press("OK");
    });
    Choose("Compress", "Statistics");
}

TEST_F(ArchiveWindow, AForeignArchiveOnlyListsAndExtracts) {
    box_.Write("member.txt", "text\n");
    box_.Shell("tar czf pack.tgz member.txt");
    ExpectBox("pack.tar", "Yes");
    Start({"pack.tgz"});
    EXPECT_THAT(Column(5), ElementsAre("Tar"));
    DoubleClickRow("member.txt");
    EXPECT_THAT(ContextMenu(), ElementsAre("Extract...", "Cancel"));
    EXPECT_THAT(EnabledIn("Compress"), ElementsAre("Preferences..."));

    ExpectPress("Save As", "Cancel");
    Drop({"member.txt"}, View());
    Expect("Extract", [](const Window& dialog) {
        EXPECT_FALSE(dialog.Button("Printer").isEnabled());
        dialog.Type("out").Press("Extract");
    });
    ExpectRun();
    Choose("Extract", "Extract files...");
    EXPECT_EQ(box_.Tree("out"), (Files{{"member.txt", "text\n"}}));
    Choose("File", "Close");
    EXPECT_THAT(box_.TemporaryFiles(), IsEmpty());
}

TEST_F(ArchiveWindow, EncodesItselfAndOpensTheEncodedFile) {
    ExpectBox("one.uue was successfully encoded.");
    Choose("File", "UUEncode .ZIP file");
    ExpectBox("one.zip", "Yes");
    Start({"one.uue"});
    EXPECT_THAT(Column(), ElementsAre("a.txt", "b.doc", "c.bin"));
}

TEST_F(ArchiveWindow, ExtractsTheSelectionAndAsksBeforeOverwriting) {
    box_.Write("out/new/c.bin", "mine");
    ClickRows({"b.doc", "c.bin"});
    Expect("Extract - ", [](const Window& dialog) {
        EXPECT_TRUE(dialog.Button("Selected files").isChecked());
        dialog.Type("out/new").Press("Extract");
    });
    Expect("Overwrite", [](const Window& dialog) { dialog.Key(Qt::Key_Escape); });
    ExpectRun();
    Choose("Extract", "Extract files...");
    EXPECT_THAT(results_, ElementsAre(HasSubstr("Skipping Existing File: "),
                                      HasSubstr("b.doc - OK"), "Done."));
    EXPECT_EQ(box_.Tree("out"), (Files{{"new/b.doc", "be"}, {"new/c.bin", "mine"}}));

    // The first row alone is no choice.
    ClickRows({"a.txt"});
    Expect("Extract - ",
           [](const Window& dialog) { dialog.Press("Create Directory").Press("Extract"); });
    Expect("Create Directory", [](const Window& dialog) { dialog.Type("all").Press("OK"); });
    ExpectRun();
    Choose("Extract", "Extract files...");
    EXPECT_EQ(box_.Tree("out/new/all"), kThree);
    EXPECT_THAT(Ini(),
                HasSubstr("Extract Dir1=out/new/all\nExtract Dir2=out/new\nExtract Dir3=\n"));
}

TEST_F(ArchiveWindow, TestingReportsADamagedEntry) {
    box_.Python(R"(
import zipfile
with zipfile.ZipFile('bad.zip', 'w') as z:
    z.writestr('good', 'fine')
    z.writestr('bad', 'spoilt')
data = open('bad.zip', 'rb').read()
open('bad.zip', 'wb').write(data.replace(b'spoilt', b'SPOILT'))
)");
    Start({"bad"});
    ExpectPress("Test - ", "Test Integrity");
    ExpectRun();
    Choose("Extract", "Test files...");
    EXPECT_THAT(results_, ElementsAre("Testing: good - OK",
                                      HasSubstr("Testing: bad - Warning(4): "), "Done."));
}

TEST_F(ArchiveWindow, TestingShowsWhoSignedTheArchive) {
    // The entry is empty, so its attributes are all that the signature sums up.
    box_.Write("record", AuthenticityBlock(0x20, "A Signer", "Further text"));
    box_.Python(Fill(R"(
import zipfile
with zipfile.ZipFile('signed.zip', 'w') as z:
    entry = zipfile.ZipInfo('signed')
    entry.create_system = 0
    entry.external_attr, entry.internal_attr, entry.extra = 0x20, %1, open('record', 'rb').read()
    z.writestr(entry, '')
)",
                     kAvByAttributes));
    Start({"signed.zip"});
    ExpectPress("Test - ", "Test Integrity");
    Expect("Authentic files Verified!", [](const Window& dialog) {
        EXPECT_EQ(dialog.Widget().findChild<QPlainTextEdit*>()->toPlainText(),
                  "A Signer\nFurther text");
        dialog.Press("Close");
    });
    ExpectRun();
    Choose("Extract", "Test files...");
    EXPECT_THAT(results_,
                ElementsAre("Testing: signed - OK -AV", " ", HasSubstr("Verified!"), " ", "Done."));
}

TEST_F(ArchiveWindow, ADamagedArchiveIsOfferedItsRepair) {
    box_.Shell("head -c -30 one.zip > cut.zip");
    ExpectBox("Errors were found in .ZIP file, attempt to fix", "Yes");
    ExpectBox("kvfixed.zip");
    Start({"cut.zip"});
    EXPECT_THAT(Titles(), IsEmpty());
    EXPECT_EQ(Unzipped("kvfixed.zip"), kThree);
}

}  // namespace
}  // namespace orbaxw::test
