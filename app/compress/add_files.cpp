/*
 * Gathers specs (paths, patterns and exclusions) in a list and runs the engine on them. The
 * buttons and the double click on a file lead to Add, which merges new entries into list_. On OK,
 * accept checks the temporary drive and the list, then settles the working directory. Run calls
 * Compress only after that, which copies the choices into the global ZipSetup and Option and opens
 * the status dialog. Spanning and the password flag are reset in the constructors, so one dialog
 * has to finish its run before another is made.
 */
#include "app/compress/add_files.h"

#include <algorithm>

#include "app/compress/add_prompts.h"
#include "app/compress/add_stat.h"
#include "app/settings/preferences.h"
#include "base/drives.h"
#include "base/temp_file.h"
#include "engine/options/zip_options.h"
#include "res/string_table.h"

namespace orbaxw {
namespace {

constexpr int kListLines = 8;

// The mode of the last run in this process. It is offered again only when the archive is already
// open, since a new one starts with Add.
AddMode rememberedMode = AddMode::Add;

}  // namespace

// The title is filled from target.path before target_ takes the value over. After that the
// initializers read target_ and not the moved-from parameter, which relies on target_ being
// declared ahead of mode_ and browser_.
CAddFiles::CAddFiles(AddTarget target, std::vector<FilterRow> types, const char* topic)
    : Dialog(Fill("Add Files - %1", target.path), topic),
      target_(std::move(target)),
      mode_(target_.archive ? rememberedMode : AddMode::Add),
      browser_(new FileBrowser(InitialAddDirectory(target_.path), std::move(types))) {
    // Set both ways, so that a choice made for an earlier archive does not linger.
    ZipSetup.Span = !target_.archive && MaySpan(target_);
    browser_->Files()->OnDoubleClick(
        [this](const std::string& name) { Add({browser_->PathOf(name)}); });
}

CAddFiles::CAddFiles(AddTarget target, const std::string& filter)
    : CAddFiles(std::move(target), ParseFilter(filter.empty() ? text::kDefaultAddSpec : filter),
                "add") {
    // Clears the flag that an earlier run may have left set. Only PassDlg sets it again, when a
    // password is entered.
    ZipSetup.PasswordWanted = false;
    QGroupBox* list = ListGroup({ListButton("Toggle Include/&Exclude", [this] { OnToggle(); })});
    SetContents(Column({Growing(browser_), AddButtons(), Growing(list), Choices()}),
                {OkButton(), CancelButton(),
                 Button("&Preferences", [] { Zip_Preferences().DoModal(); }), HelpButton()});
    SetWidth(kWideWidth);
    browser_->Files()->setFocus();
}

QPushButton* CAddFiles::AddFilesButton() {
    QPushButton* button = Button("Add &Files", [this] { Add(browser_->SelectedPaths()); });
    LineList* files = browser_->Files();
    files->OnSelectionChange([=] { button->setEnabled(files->selectionModel()->hasSelection()); });
    return button;
}

QPushButton* CAddFiles::AddDirectoryButton() {
    // Takes the subdirectory selected in the browser, or the directory on show when none is
    // selected.
    return Button("Add &Directory", [this] { Add({AllFilesOf(browser_->ChosenDirectory())}); });
}

QLayout* CAddFiles::AddButtons() {
    QPushButton* addFilter = Button("Add Fi&lter", [this] { OnAddFilter(false); });
    // A plain name does not count as a filter: "*.txt" and "a;b" enable the button, "a.txt" does
    // not. FilterEdit() is null in a browser made without file types, so this row needs one that
    // has them.
    connect(browser_->FilterEdit(), &QLineEdit::textChanged, [this, addFilter] {
        addFilter->setEnabled(browser_->Filter().find_first_of(";*?") != std::string::npos);
    });
    return Row({AddFilesButton(), AddDirectoryButton(), addFilter,
                Button("E&xclude Filter", [this] { OnAddFilter(true); }),
                Button("Man&ual add", [this] { OnManualAdd(); }),
                Button("Add Li&st File", [this] { OnAddListFile(); })});
}

// One that acts on the list, and needs a selection there.
QPushButton* CAddFiles::ListButton(const char* text, std::function<void()> action) {
    QPushButton* button = Button(text, std::move(action));
    list_->OnSelectionChange(
        [this, button] { button->setEnabled(list_->selectionModel()->hasSelection()); });
    return button;
}

QGroupBox* CAddFiles::ListGroup(std::initializer_list<LayoutItem> furtherButtons) {
    list_->setMinimumHeight(kListLines * fontMetrics().lineSpacing());
    return Group("Files && Directories To &Zip",
                 Row({list_, Column({ListButton("&Remove", [this] { OnRemove(); }),
                                     ListButton("Rem&ove all", [this] { OnRemoveAll(); }),
                                     Column(furtherButtons), kSpace})}));
}

QLayout* CAddFiles::Choices() {
    auto* modes = new RadioGroup({"&Add files", "&Update files", "Add && &Update files"}, mode_);
    // Both modes concern files that are already in an archive, so a new one leaves only Add.
    for (const AddMode mode : {AddMode::Freshen, AddMode::Update})
        modes->At(mode)->setEnabled(target_.archive);
    QCheckBox* password = Check("Pass&word", password_);
    password->setDisabled(target_.type == FILE_TYPE::MiniDosSfx);
    return Row(
        {Group("Action", modes), Group("Options", Column({Check("&Move files", move_), password,
                                                          Check("ZIP &Comment", comment_)}))});
}

// Merges into a copy of the lines, which then replaces the list from its first row on.
void CAddFiles::Add(const Specs& entries) {
    Specs specs = list_->Lines();
    AddTheseSpecs(specs, entries);
    list_->ReplaceTail(0, std::move(specs));
}

void CAddFiles::OnAddFilter(bool exclude) {
    Specs patterns = SplitPatterns(browser_->Filter());
    for (std::string& pattern : patterns)
        pattern = exclude ? AsExclusion(pattern) : browser_->PathOf(pattern);
    Add(patterns);
}

void CAddFiles::OnAddListFile() {
    // A list file that cannot be read is reported, and the remaining ones are still added.
    for (const std::string& path : browser_->SelectedPaths()) {
        if (const std::optional<Specs> specs = ReadListFile(path))
            Add(*specs);
        else
            PrintMessage(text::kListFileNotOpened);
    }
}

void CAddFiles::OnManualAdd() {
    if (EditSpec dialog; dialog.DoModal())
        Add({dialog.Entry()});
}

void CAddFiles::OnToggle() {
    // The rows are noted before SetLines replaces the contents. Toggling neither moves nor drops a
    // line, so the same numbers select the same entries afterwards, and a second press reverses
    // the first.
    const std::vector<size_t> rows = list_->SelectedRows();
    Specs specs = list_->Lines();
    for (const size_t row : rows)
        specs[row] = Toggled(specs[row]);
    list_->SetLines(std::move(specs));
    for (const size_t row : rows)
        list_->SelectRow(row);
}

void CAddFiles::OnRemove() {
    // The chosen lines are first emptied and then erased together. Erasing them one by one would
    // shift the later rows: after row 1 is gone, the old row 2 is row 1.
    Specs specs = list_->Lines();
    for (const size_t row : list_->SelectedRows())
        specs[row].clear();
    std::erase(specs, "");
    list_->SetLines(std::move(specs));
}

void CAddFiles::OnRemoveAll() {
    if (GuiMessage(text::kRemoveAll, {.buttons = BoxButtons::OkCancel}))
        list_->SetLines({});
}

void CAddFiles::keyReleaseEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Delete && focusWidget() == list_)
        OnRemove();
    else
        Dialog::keyReleaseEvent(event);
}

// The temporary files of a spanned run must not lie on the disks that are being swapped.
bool CAddFiles::CheckTempDrive() {
    const std::string temp = ZipSetup.TempDir.empty() ? PrivateTempDirectory() : ZipSetup.TempDir;
    if (!ZipSetup.Span || DriveOfPath(temp).letter != DriveOfPath(target_.path).letter)
        return true;
    GuiMessage(text::kTempDriveIsTarget);
    // The answer stays false even if the user picks another directory here. The dialog remains
    // open, and the next OK checks the new setting.
    Zip_Preferences(true).DoModal();
    return false;
}

bool CAddFiles::CheckList() {
    const Specs& specs = list_->Lines();
    // An empty list is still work when a comment is wanted. A list of nothing but exclusions is
    // refused even then, since it names no file to add.
    const bool hasWork = specs.empty() ? comment_ : !std::ranges::all_of(specs, IsExclusion);
    if (!hasWork)
        GuiMessage(specs.empty() ? text::kNoItems : text::kOnlyExclusions);
    return hasWork;
}

void CAddFiles::accept() {
    if (!CheckTempDrive() || !CheckList())
        return;
    workingDirectory_ = browser_->Directory();
    sysSetCurrentDirectory(workingDirectory_);
    RememberAddDirectory(workingDirectory_);
    // A comment-only run stores no paths, so it needs no base directory and the user is not asked
    // for one.
    if (!list_->Lines().empty() && ZipSetup.Path == StoredPath::Relative) {
        const std::optional<std::string> base = DefDirectory().Choose();
        // Cancelling returns to the dialog with its list intact. The current directory has already
        // changed by then, and the next OK repeats the checks.
        if (!base)
            return;
        workingDirectory_ = *base;
    }
    Dialog::accept();
}

void CAddFiles::Compress() {
    const Specs& specs = list_->Lines();
    // Cancelling the password dialog does not stop the run. PassDlg then turns PasswordWanted off,
    // and the files are added without protection.
    if (password_ && !specs.empty())
        PassDlg().DoModal();
    rememberedMode = mode_;
    ZipSetup.Move = move_;
    ZipSetup.Header = comment_;
    if (ZipSetup.Path == StoredPath::Relative)
        Option.baseDirectory = BaseDirectoryOf(specs, workingDirectory_);
    AddStat({target_, specs, mode_, workingDirectory_}).DoModal();
}

// True means that the user pressed OK and the run took place, not that the engine succeeded.
bool CAddFiles::Run() {
    if (!DoModal())
        return false;
    Compress();
    return true;
}

}  // namespace orbaxw
