/*
 * Asks for entries, password and destination, and then hands them to the run dialog. The base
 * class holds what extracting and testing share, and RunOnEntries is the one way from either
 * dialog into ExtractTest. Part of the answer goes there as arguments, the rest through the shared
 * UnzipSetup, which has to be filled in first.
 */
#include "app/extract/extract_dialog.h"

#include "app/extract/create_dir.h"
#include "app/extract/test_ext.h"
#include "app/framework/file_dialog.h"
#include "app/framework/recent_list.h"
#include "app/settings/preferences.h"
#include "base/text.h"

namespace orbaxw {
namespace {

constexpr RecentList kExtractDirectories{kUnzipSection, "Extract Dir", 10};

}  // namespace

EntriesDialog::EntriesDialog(const char* title, const char* topic, CTovView& view)
    : Dialog(Concat({title, " - ", view.GetDocument().GetFilename()}), topic), view_(view) {}

QLayout* EntriesDialog::EntriesChoice(const char* all, const char* selected) {
    const size_t count = view_.SelectedCount();
    // The selection is the default only when it is a proper part of the list. With 10 rows, 3
    // selected gives true, while 0 or 10 gives false, and so does a selection of just the first
    // row.
    selectedOnly_ = count > 0 && count < view_.Rows().size() && !view_.IsOnlyFirstRowSelected();
    auto* which = new RadioGroup({all, selected}, selectedOnly_);
    which->At(true)->setEnabled(count > 0);

    QLabel* files = Text();
    QLabel* bytes = Text();
    // The label pointers are copied, because the lambda is called again long after this method has
    // returned. selectedOnly_ is read through this at each call, so the totals follow the current
    // choice.
    const auto showTotals = [=, this] {
        const Totals totals = selectedOnly_ ? view_.GetSelectedTotals() : view_.GetTotals();
        files->setText(ToQt(AddCommas(totals.files)));
        bytes->setText(ToQt(AddCommas(totals.bytes)));
    };
    showTotals();
    which->OnChange(showTotals);
    return Row({Growing(Group("Files", which)),
                Growing(Group("Statistics", Form({{"Files:", files}, {"Bytes:", bytes}})))});
}

QGroupBox* EntriesDialog::PasswordGroup() {
    QGroupBox* group =
        Group("Pass&word", Row({PasswordEdit(password_, Unzipsetup::kLongestPassword)}));
    group->setDisabled(view_.GetDocument().IsForeign());
    return group;
}

void EntriesDialog::RunOnEntries(std::optional<std::string> directory) {
    // The password is not an argument of ExtractTest, so it must be in place before the run
    // starts.
    UnzipSetup.Password = password_;
    ExtractTest(view_.GetDocument(), selectedOnly_ ? view_.SelectedEntries() : view_.AllEntries(),
                std::move(directory));
}

// The destination group is built first in the column, and its edit then gets the focus with its
// text selected, so that typing replaces the directory proposed.
ExtractDialog::ExtractDialog(CTovView& view) : EntriesDialog("Extract", "extract", view) {
    QPushButton* preferences = Button(
        "&Preferences", [this] { Unzip_Preferences(view_.GetDocument().IsForeign()).DoModal(); });
    SetContents(Column({DestinationGroup(), EntriesChoice("&All files", "&Selected files"),
                        PasswordGroup()}),
                {OkButton("&Extract"), CancelButton(), preferences, HelpButton()});
    SetWidth(kUsualWidth);
    directories_->setFocus();
    directories_->lineEdit()->selectAll();
}

QGroupBox* ExtractDialog::DestinationGroup() {
    directories_->setEditable(true);
    directories_->setCompleter(nullptr);
    directories_->setInsertPolicy(QComboBox::NoInsert);
    directories_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    for (const std::string& directory : kExtractDirectories.Paths())
        directories_->addItem(ToQt(directory));
    // A placeholder shows only while the edit is empty and is not part of its text: Directory()
    // still returns an empty string then.
    directories_->lineEdit()->setPlaceholderText(ToQt(sysGetCurrentDirectory()));

    QPushButton* browse = BrowseDirectoryButton("&Browse", directories_->lineEdit());
    QPushButton* create = Button("&Create Directory", [this] {
        // The dialog is declared in the condition so that it outlives DoModal and can still be
        // asked for its directory.
        if (CCreateDir dialog(Directory()); dialog.DoModal())
            directories_->setEditText(ToQt(dialog.Directory()));
    });
    auto* medium = new RadioGroup({"&Disk ", "P&rinter"}, destination_);
    medium->At(Medium::Printer)->setDisabled(view_.GetDocument().IsForeign());
    medium->OnChange([this, browse] {
        directories_->setEnabled(destination_ == Medium::Disk);
        browse->setEnabled(destination_ == Medium::Disk);
    });
    return Group("Extract to",
                 Row({medium, Growing(Column({directories_, Row({kSpace, browse, create})}))}));
}

void ExtractDialog::Run() {
    if (!DoModal())
        return;
    kExtractDirectories.Add(Directory());
    // Disk or printer also travels through UnzipSetup, so it is set ahead of RunOnEntries.
    UnzipSetup.Destination = destination_;
    RunOnEntries(Directory());
}

TestZip::TestZip(CTovView& view) : EntriesDialog("Test", "test", view) {
    SetContents(Column({EntriesChoice("Test &all files", "Test &selected files"), PasswordGroup()}),
                {OkButton("&Test Integrity"), CancelButton(), HelpButton()});
    SetWidth(kUsualWidth);
}

void TestZip::Run() {
    // The missing directory is what makes the run a test instead of an extraction.
    if (DoModal())
        RunOnEntries(std::nullopt);
}

}  // namespace orbaxw
