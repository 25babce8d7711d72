/*
 * Adapts Qt's own file dialog to the program's rules for names. Choose() runs it; accept() takes
 * the typed name, completes it through WithExtension() and PathOf(), and closes the dialog only if
 * the result passes the checks, leaving it in chosen_. Directories are left to Qt and read from
 * its selection afterwards. A successful choice also changes the current directory, which is where
 * the next dialog starts if it is given no valid one.
 */
#include "app/framework/file_dialog.h"

#include <QFileSystemModel>
#include <QSortFilterProxyModel>
#include <QTreeView>

#include "app/framework/controls.h"
#include "app/framework/file_filter.h"
#include "app/framework/help_window.h"
#include "app/framework/message_box.h"
#include "base/path.h"
#include "base/sys_file.h"
#include "res/string_table.h"

namespace orbaxw {
namespace {

constexpr QSize kDialogSize(720, 460);

// Qt takes the patterns from the last parentheses, and is told to show only what stands before.
QString ToQtFilter(const FilterRow& type) {
    // The patterns *.zip and *.* described as Archives become "Archives (*.zip *)". Qt would take
    // *.* literally and leave out names without a dot.
    QStringList patterns;
    for (const std::string& pattern : SplitPatterns(type.patterns))
        patterns << (pattern == "*.*" ? "*" : ToQt(pattern));
    return ToQt(type.description) + " (" + patterns.join(' ') + ")";
}

// The names take the room that the other columns leave.
void FitColumns(QHeaderView& header) {
    constexpr int kWidths[] = {12, 14, 26};
    // Otherwise the last column would stretch as well and its width below would not hold.
    header.setStretchLastSection(false);
    header.setSectionResizeMode(0, QHeaderView::Stretch);
    for (int column = 1; const int characters : kWidths)
        header.resizeSection(column++, CharacterWidths(characters));
}

const char* UsualTitle(FileDialog::Kind kind) {
    // The order has to match that of FileDialog::Kind, whose value is the index.
    constexpr const char* kTitles[] = {"Open", "Save As", "Select Directory"};
    return kTitles[static_cast<int>(kind)];
}

// While its first file type is chosen, the dialog lists only what can be executed.
class ProgramFilter : public QSortFilterProxyModel {
public:
    explicit ProgramFilter(FileDialog* dialog) : QSortFilterProxyModel(dialog), dialog_(dialog) {
        connect(dialog, &QFileDialog::filterSelected, this, [this] { invalidateFilter(); });
    }

    // The file system model sorts by itself; the proxy would compare the texts shown, and so put
    // sizes in the wrong order.
    void sort(int column, Qt::SortOrder order) override { sourceModel()->sort(column, order); }

protected:
    bool filterAcceptsRow(int row, const QModelIndex& parent) const override {
        const auto* files = static_cast<const QFileSystemModel*>(sourceModel());
        const QFileInfo file = files->fileInfo(files->index(row, 0, parent));
        // Directories stay in the list, or there would be no way down to the programs inside them.
        return dialog_->FilterIndex() != 1 || file.isDir() || file.isExecutable();
    }

private:
    FileDialog* dialog_;
};

}  // namespace

FileDialog::FileDialog(const Options& options)
    : QFileDialog(TopWindow(), options.title ? options.title : UsualTitle(options.kind)),
      kind_(options.kind),
      extension_(options.extension) {
    // The native dialog has to be off: the code below and other methods look up Qt's own widgets
    // by name or type, and a proxy model works only with them.
    setOptions(DontUseNativeDialog | DontConfirmOverwrite | HideNameFilterDetails);
    setAcceptMode(kind_ == Kind::Save ? AcceptSave : AcceptOpen);
    // AnyFile serves for opening too, so it is accept() that tests whether the file exists.
    setFileMode(kind_ == Kind::Directory ? Directory : AnyFile);
    setOption(ShowDirsOnly, kind_ == Kind::Directory);
    setDirectory(
        ToQt(IsDirectory(options.directory) ? options.directory : sysGetCurrentDirectory()));
    nameEdit_ = findChild<QLineEdit*>("fileNameEdit");

    QStringList filters;
    for (const FilterRow& type : ParseFilter(options.filter))
        filters << ToQtFilter(type);
    if (!filters.empty())
        setNameFilters(filters);

    OfferHelp(*this, options.topic);
    Buttons()->addButton(Button("&Help", [topic = options.topic] { ShowHelp(topic); }),
                         QDialogButtonBox::HelpRole);
    resize(kDialogSize);
    FitColumns(*findChild<QTreeView*>()->header());
}

std::optional<std::string> FileDialog::Choose() {
    if (exec() != Accepted)
        return std::nullopt;
    // For files, accept() has already filled in chosen_.
    if (kind_ == Kind::Directory)
        chosen_ = selectedFiles().value(0).toStdString();
    sysSetCurrentDirectory(kind_ == Kind::Directory ? chosen_ : ParentDirectory(chosen_));
    return chosen_;
}

// Counts from 1. Without a selected type the index of the box is -1, which gives 0.
size_t FileDialog::FilterIndex() const {
    return findChild<QComboBox*>("fileTypeCombo")->currentIndex() + 1;
}

void FileDialog::AddHeading(QWidget* heading) {
    // The place of the menu bar is above the grid, so no row has to move. It lies outside the
    // layout's margins, which is why the heading gets the same ones.
    layout()->setMenuBar(heading);
    heading->setContentsMargins(layout()->contentsMargins());
}

void FileDialog::AddFooting(QWidget* footing) {
    auto* grid = static_cast<QGridLayout*>(layout());
    // A new row below the last, with -1 to span all columns.
    grid->addWidget(footing, grid->rowCount(), 0, 1, -1);
}

// "~/a.zip" keeps its slash and becomes the home directory followed by "/a.zip", while "~a" is an
// ordinary name. A relative name is taken from the directory the dialog shows, not from the
// current one.
std::string FileDialog::PathOf(const std::string& name) const {
    const QString path = name == "~" || name.starts_with("~/")
                             ? QDir::homePath() + ToQt(name.substr(1))
                             : ToQt(name);
    return sysGetFullPath(directory().absoluteFilePath(path).toStdString());
}

std::string FileDialog::WithExtension(const std::string& name) const {
    // A name is left alone if it has an extension, is a directory or, when opening, exists as
    // typed.
    const bool complete = !ExtensionPart(name).empty() || IsDirectory(PathOf(name)) ||
                          (kind_ == Kind::Open && sysAccess(PathOf(name)));
    if (extension_.empty() || complete)
        return name;
    // If the extension is ZIP and "backup" is typed, the lower-case form is taken when such a file
    // exists, otherwise the one with ZIP as given.
    const std::string lower = AppendExtension(name, ToQt(extension_).toLower().toStdString());
    return sysAccess(PathOf(lower)) ? lower : AppendExtension(name, extension_);
}

// Sets the pattern on the model itself, so the chosen file type stays as it was. The text is
// selected so that the next name typed replaces the pattern.
void FileDialog::ShowOnly(const std::string& pattern) {
    if (auto* files = findChild<QFileSystemModel*>("qt_filesystem_model"))
        files->setNameFilters({pattern == "*.*" ? "*" : ToQt(pattern)});
    nameEdit_->selectAll();
}

void FileDialog::accept() {
    const std::string typed = TypedName();
    if (kind_ == Kind::Directory || typed.empty() || IsDirectory(PathOf(typed))) {
        QFileDialog::accept();
        return;
    }
    // An existing file whose name contains * or ? is taken as a file, not as a pattern.
    if (typed.find_first_of("*?") != std::string::npos && !sysAccess(PathOf(typed))) {
        ShowOnly(typed);
        return;
    }
    // The name in the field counts, whatever the list may still have selected.
    chosen_ = PathOf(WithExtension(typed));
    // Opening needs the file itself, saving only its directory. After the message, or when
    // OnFileNameOK() declines, done() is not called and the dialog stays open.
    if (kind_ == Kind::Open ? !sysAccess(chosen_) : !IsDirectory(ParentDirectory(chosen_)))
        GuiMessage(Fill(text::kUnableToOpen, chosen_), {.icon = BoxIcon::Exclamation});
    else if (OnFileNameOK(chosen_))
        done(Accepted);
}

PickDirDlg::PickDirDlg(const char* title)
    : FileDialog({.kind = Kind::Directory, .title = title, .topic = "choose-directory"}) {}

// The field has to live as long as the button. Cancelling leaves its text unchanged.
QPushButton* BrowseDirectoryButton(const char* text, QLineEdit* edit) {
    return Button(text, [edit] {
        if (const auto directory = PickDirDlg().Choose())
            edit->setText(ToQt(*directory));
    });
}

std::optional<std::string> ChooseProgram(const std::string& start) {
    FileDialog dialog({.filter = text::kProgramFilter});
    // The dialog is the parent of the filter and deletes it.
    dialog.setProxyModel(new ProgramFilter(&dialog));
    dialog.selectFile(ToQt(start));
    return dialog.Choose();
}

}  // namespace orbaxw
