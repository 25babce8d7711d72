/*
 * Shows the drives, the subdirectories and the files of one directory, and lets the user move
 * about in them. Every move goes through Enter, which reads the directory once, keeps its file
 * names in allFiles_ and refreshes the controls. ListFiles then shows the names that pass the
 * filter, and runs again on each change of the filter text without reading the disk. The lists
 * hold bare names, which PathOf turns into full paths.
 */
#include "app/compress/file_browser.h"

#include <QStyle>
#include <algorithm>

#include "app/framework/layout.h"
#include "base/drives.h"
#include "base/find_file.h"
#include "base/path.h"
#include "base/text.h"

namespace orbaxw {
namespace {

constexpr char kParent[] = "..";
constexpr int kListLines = 13;

// Ignores case. Names that differ only in case keep the order in which they were found.
void SortForReading(std::vector<std::string>& names) {
    std::ranges::stable_sort(
        names, [](const std::string& a, const std::string& b) { return CompareNoCase(a, b) < 0; });
}

}  // namespace

FileBrowser::FileBrowser(const std::string& directory, std::vector<FilterRow> types)
    : directories_(
          new LineList(QListView::SingleSelection, style()->standardIcon(QStyle::SP_DirIcon))),
      files_(
          new LineList(QListView::ExtendedSelection, style()->standardIcon(QStyle::SP_FileIcon))) {
    // The root is kept as the data of each item. Enter goes to it when a drive is picked, and
    // looks it up to show the drive of the current directory.
    for (const Drive& drive : sysGetDrives())
        drives_->addItem(ToQt(Format("%c:  %s", drive.letter, drive.root.c_str())),
                         ToQt(drive.root));
    drives_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // The size includes the terminating zero, which makes 11 characters.
    drives_->setMinimumContentsLength(std::size("C:  /media"));

    QBoxLayout* all = Column(
        {Row({Growing(Form({{"Loo&k in:", directoryEdit_}})), Form({{"Dri&ves:", drives_}})}),
         Growing(Row({Titled("Directories:", directories_), Titled("File &Name:", files_)}))});
    // Without types filterEdit_ stays null and filter_ keeps its initial value.
    if (!types.empty())
        all->addLayout(FilterFields(std::move(types)));
    files_->setMinimumHeight(kListLines * fontMetrics().lineSpacing());
    all->setContentsMargins({});
    setLayout(all);

    // The activated signal comes only from the user, so setCurrentIndex in Enter does not call
    // Enter again.
    connect(drives_, &QComboBox::activated,
            [this] { Enter(drives_->currentData().toString().toStdString()); });
    directories_->OnDoubleClick([this](const std::string& name) { Enter(PathOf(name)); });
    Enter(IsDirectory(directory) ? directory : sysGetCurrentDirectory());
}

QLayout* FileBrowser::FilterFields(std::vector<FilterRow> types) {
    filterEdit_ = Edit(filter_);
    connect(filterEdit_, &QLineEdit::textChanged, [this] { ListFiles(); });
    auto* list = new QComboBox;
    for (const FilterRow& type : types)
        list->addItem(ToQt(type.description));
    // Choosing a type only replaces the text; textChanged then refreshes the list. The index
    // matches because the items were added in the order of types.
    connect(list, &QComboBox::activated, [this, types = std::move(types)](int chosen) {
        filterEdit_->setText(ToQt(types[chosen].patterns));
    });
    return Row({Form({{"F&ilter:", filterEdit_}}), Form({{"Files of &Type:", list}})});
}

// In /home/a the name "x" gives "/home/a/x", while "/tmp/x" stays as it is.
std::string FileBrowser::PathOf(const std::string& name) const {
    return name.starts_with('/') ? name : WithSlash(directory_) + name;
}

std::vector<std::string> FileBrowser::SelectedPaths() const {
    std::vector<std::string> paths = files_->SelectedLines();
    for (std::string& path : paths)
        path = PathOf(path);
    return paths;
}

std::string FileBrowser::ChosenDirectory() const {
    const std::vector<std::string> selected = directories_->SelectedLines();
    // The ".." row counts as no choice, so adding a directory while it is selected takes the one
    // on show and not its parent.
    return selected.empty() || selected.front() == kParent ? directory_ : PathOf(selected.front());
}

// For a path that is no directory the old one stays. The rest still runs, which puts the valid
// path back into the edit field and reads the directory afresh.
void FileBrowser::Enter(const std::string& directory) {
    if (IsDirectory(directory))
        directory_ = sysGetFullPath(directory);
    directoryEdit_->setText(ToQt(directory_));
    // A root that is not in the list gives -1, which leaves the box without a current drive.
    drives_->setCurrentIndex(drives_->findData(ToQt(DriveOfPath(directory_).root)));

    std::vector<std::string> directories;
    allFiles_.clear();
    for (const SYS_FIND_DATA& found : FindFile(PathOf("*"))) {
        // Entries that are neither directories nor regular files, such as sockets, are not listed.
        if (found.IsDirectory())
            directories.push_back(found.name);
        else if (found.isRegular)
            allFiles_.push_back(found.name);
    }
    SortForReading(directories);
    SortForReading(allFiles_);
    // Added after sorting, so that it stays on top. The root has no parent to go to.
    if (directory_ != "/")
        directories.insert(directories.begin(), kParent);
    directories_->SetLines(std::move(directories));
    ListFiles();
}

void FileBrowser::ListFiles() {
    // One matching pattern is enough: "*.c;*.h" shows both kinds. An empty filter shows
    // everything.
    const std::vector<std::string> patterns = SplitPatterns(Trim(filter_));
    std::vector<std::string> names;
    std::ranges::copy_if(allFiles_, std::back_inserter(names), [&](const std::string& name) {
        return patterns.empty() || std::ranges::any_of(patterns, [&](const std::string& pattern) {
                   return MatchOnDisk(pattern, name);
               });
    });
    files_->SetLines(std::move(names));
}

// Enter in a field of the browser navigates; it does not press the dialog's OK.
void FileBrowser::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const QWidget* field = focusWidget();
    if (enter && field == directoryEdit_)
        Enter(PathOf(directoryEdit_->text().toStdString()));
    else if (enter && field == directories_ && !directories_->SelectedRows().empty())
        Enter(PathOf(directories_->SelectedLines().front()));
    else if (!enter || field != filterEdit_)
        event->ignore();
}

}  // namespace orbaxw
