/*
 * Lets the user name a directory to be made below an existing one. SetDirectory keeps the full
 * path in directory_ and shows a shortened form, so the label is never the source of the result.
 * Accepting the dialog moves directory_ on to the new path if there is one.
 */
#include "app/extract/create_dir.h"

#include "app/framework/file_dialog.h"
#include "base/frontend.h"
#include "base/path.h"
#include "base/sys_file.h"
#include "base/text.h"
#include "res/string_table.h"

namespace orbaxw {

std::string TruncDirName(std::string_view path, size_t maximum) {
    constexpr std::string_view kPrefix = ".../";
    constexpr std::string_view kMore = "...";
    if (ToCharacters(path).size() <= maximum)
        return std::string(path);
    if (path.ends_with('/'))
        path.remove_suffix(1);
    const std::string_view name = NamePart(path);
    // With a maximum of 40, room is 36: a name of up to 36 characters stays whole, and a longer
    // one gives 4 + 33 + 3 = 40. The subtractions are unsigned, so the maximum must be at least 7.
    const size_t room = maximum - kPrefix.size();
    if (ToCharacters(name).size() <= room)
        return Concat({kPrefix, name});
    return Concat({kPrefix, FirstCharacters(name, room - kMore.size()), kMore});
}

CCreateDir::CCreateDir(const std::string& existing) : Dialog("Create Directory", "extract") {
    QPushButton* browse = Button("&Browse", [this] {
        if (const auto directory = PickDirDlg().Choose())
            SetDirectory(*directory);
    });
    QLineEdit* name = Edit(name_);
    SetContents(Form({{"Existing Directory:", Row({Growing(existing_), browse})},
                      {"New Directory:", name}}),
                {OkButton(), CancelButton()});
    SetWidth(kUsualWidth);
    SetDirectory(existing);
    name->setFocus();
}

void CCreateDir::SetDirectory(const std::string& directory) {
    constexpr size_t kLongestShown = 40;
    directory_ = directory;
    existing_->setText(ToQt(TruncDirName(directory, kLongestShown)));
}

void CCreateDir::accept() {
    if (!name_.empty()) {
        const std::string path = WithSlash(directory_) + name_;
        // directory_ changes only after success, so a failure leaves the existing directory as the
        // result. The dialog closes either way.
        if (sysCreateDirectory(path))
            directory_ = path;
        else
            GuiMessage(text::kDirectoryNotCreated, {.icon = BoxIcon::Exclamation});
    }
    Dialog::accept();
}

}  // namespace orbaxw
