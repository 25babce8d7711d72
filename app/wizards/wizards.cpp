/*
 * Leads the user through compressing or extracting, one modal page after another. Each wizard
 * hands RunSteps a list of lambdas that build a page anew whenever it is visited, so what survives
 * between pages lives in the wizard's locals or in the global setup record. The compress pages
 * work on ZipSetup directly, under a SavedSetup guard. The extract pages fill a local record,
 * which replaces UnzipSetup only once the archive is open and the work is about to start.
 */
#include "app/wizards/wizards.h"

#include "app/compress/add_files.h"
#include "app/extract/test_ext.h"
#include "app/tov_app.h"
#include "app/wizards/wizard_page.h"
#include "base/path.h"
#include "res/string_table.h"
#include "res/wizard_texts.h"

namespace orbaxw {
namespace {

class CStartWizard : public WizardPage {
public:
    explicit CStartWizard(bool& extract) : WizardPage("Welcome to ORBAX for Windows Wizard") {
        // The answer goes through the reference to the caller's variable, which outlives the page.
        // With no page before this one, the Back button is left out.
        SetPage(Column({Paragraph(text::kWizStart),
                        new RadioGroup(
                            {"I would like to &compress files into a new .ZIP file.",
                             "I would like to &extract files stored in an existing .ZIP file."},
                            extract)}),
                "&Start", false);
    }
};

class CCompWizPass : public WizardPage {
public:
    CCompWizPass() : WizardPage("Compress Wizard - Options") {
        // Cleared before the check box is bound to it, so the box starts off on every visit, also
        // when the user comes back to this page.
        ZipSetup.PasswordWanted = false;
        SetPage(Column({Paragraph(text::kCompWizOpt),
                        Check("Password encrypt .ZIP file", ZipSetup.PasswordWanted),
                        Paragraph(text::kExtWizContinue)}));
    }
};

class CCompWizFinish : public WizardPage {
public:
    CCompWizFinish() : WizardPage("Compress Wizard - Finished") {
        SetPage(Column({Paragraph(text::kCompWizFinish)}), "Finished");
    }
};

// The add-files dialog, cut down to files and directories.
class CCompWizAdd : public CAddFiles {
public:
    explicit CCompWizAdd(const std::string& archive) : CAddFiles({.path = archive}, {}, "wizard") {
        // Taken from the previous page's answer, which ChooseAndCompress carries over its reset of
        // ZipSetup; the base class is told here because this dialog shows no password box of its
        // own.
        password_ = ZipSetup.PasswordWanted;
        QPushButton* next = OkButton("&Next >");
        SetContents(
            Column({Paragraph(text::kCompWizAdd), Growing(Browser()),
                    Row({AddFilesButton(), AddDirectoryButton(), kSpace}), Growing(ListGroup({}))}),
            {BackButton(*this), next, CancelButton()});
        SetWidth(kWideWidth);
        next->setDefault(true);
    }

    using CAddFiles::Compress;
};

// Back from the last page leads to an empty list.
Turn ChooseAndCompress(const std::string& archive) {
    for (;;) {
        // All settings go back to their defaults except the password choice, which is read before
        // the assignment overwrites it. This must precede the dialog's construction, which reads
        // that choice.
        ZipSetup = {.PasswordWanted = ZipSetup.PasswordWanted};
        CCompWizAdd files(archive);
        // Cancel and Back both leave here; RunSteps then ends the wizard or shows the password
        // page again.
        if (const auto turn = static_cast<Turn>(files.exec()); turn != Turn::Next)
            return turn;
        const Turn turn = CCompWizFinish().Show();
        // The compression runs while the file dialog object still exists, since the chosen list
        // belongs to it. Nothing is written before the last page is confirmed.
        if (turn == Turn::Next)
            files.Compress();
        if (turn != Turn::Back)
            return turn;
    }
}

class CExtZipOpts : public WizardPage {
public:
    explicit CExtZipOpts(Unzipsetup& setup) : WizardPage("Extract Wizard - Set Extract Options") {
        // Emptied before the controls are bound to its fields, so a return to this page starts
        // from the defaults and drops a password typed earlier.
        setup = {};
        SetPage(Column(
            {Paragraph(text::kExtWizRecurse),
             Check("Extract &directory path information with files", setup.DirectoryCreation),
             Paragraph(text::kExtWizPass),
             Form({{"&Password:", PasswordEdit(setup.Password, Unzipsetup::kLongestPassword)}}),
             Paragraph(text::kExtWizContinue)}));
    }
};

class CExtWizDir : public WizardPage {
public:
    explicit CExtWizDir(std::string& directory)
        : WizardPage("Extract Wizard - Destination Directory"), typed_(directory) {
        QLineEdit* edit = Edit(typed_);
        SetPage(
            Column({Paragraph(text::kExtWizDir), Row({edit, BrowseDirectoryButton("Browse", edit)}),
                    Paragraph(text::kExtWizContinue)}));
        // The edit works on a copy that reaches the caller on acceptance alone. After Back or
        // Cancel the caller's directory is what it was.
        connect(this, &QDialog::accepted, [this, &directory] { directory = typed_; });
    }

private:
    std::string typed_;
};

class CExtWizFinish : public WizardPage {
public:
    CExtWizFinish() : WizardPage("Extract Wizard - Finished") {
        SetPage(Column({Paragraph(text::kExtWizFinish)}), "&Finish");
    }
};

// Closing the dialog without a name counts as Cancel. Back is never returned, which RunSteps
// relies on for a first step.
Turn AskArchive(WizardFileDialog&& dialog, std::string& archive) {
    archive = dialog.Choose().value_or("");
    return archive.empty() ? Turn::Cancel : Turn::Next;
}

}  // namespace

void OnWizard() {
    bool extract = false;
    // The start page is a temporary that is gone before the chosen wizard opens its first page.
    if (CStartWizard(extract).Show() == Turn::Next)
        extract ? ExtractWizard() : CompressWizard();
}

void CompressWizard() {
    // Made before any page can touch ZipSetup, so every way out, cancelling included, restores it.
    const SavedSetup saved(ZipSetup);
    std::string archive;
    const auto askName = [&] {
        return AskArchive({FileDialog::Kind::Save, "Compress Wizard - Select .ZIP Name",
                           text::kWizardSaveFilter, text::kCompWizName},
                          archive);
    };
    const bool finished = RunSteps({askName, [] { return CCompWizPass().Show(); },
                                    [&] { return ChooseAndCompress(archive); }});
    // Finishing the pages does not prove that an archive was made, so the file is looked for
    // before it is opened.
    if (finished && sysAccess(archive))
        theApp->OpenDocumentFile(archive);
}

void ExtractWizard() {
    std::string archive;
    std::string directory;
    Unzipsetup setup;
    const auto askName = [&] {
        const Turn turn = AskArchive({FileDialog::Kind::Open, "Extract Wizard - Select .ZIP Name",
                                      text::kWizardOpenFilter, text::kExtWizName},
                                     archive);
        // Proposes the archive's own directory. Going back and choosing an archive again replaces
        // a directory accepted earlier.
        directory = ParentDirectory(archive);
        return turn;
    };
    const bool finished = RunSteps({askName, [&] { return CExtZipOpts(setup).Show(); },
                                    [&] { return CExtWizDir(directory).Show(); },
                                    [] { return CExtWizFinish().Show(); }});
    const CTovDoc* document = finished ? theApp->OpenDocumentFile(archive) : nullptr;
    if (!document)
        return;
    // The guard must copy UnzipSetup before the next line overwrites it. It puts the old settings
    // back after ExtractTest returns.
    const SavedSetup saved(UnzipSetup);
    UnzipSetup = setup;
    // A directory field left empty means the archive's own directory.
    ExtractTest(document->Holder(), document->View().AllEntries(),
                directory.empty() ? ParentDirectory(archive) : directory);
}

}  // namespace orbaxw
