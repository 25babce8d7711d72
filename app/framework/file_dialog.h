// The dialogs that choose one file or one directory. What is chosen makes its directory current.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "app/framework/qt.h"

namespace orbaxw {

class FileDialog : public QFileDialog {
public:
    enum class Kind { Open, Save, Directory };

    struct Options {
        Kind kind = Kind::Open;
        const char* title = nullptr;  // none: the usual one of its kind
        const char* topic = "file-dialogs";
        std::string filter;
        std::string extension;  // for a name that is typed without one
        std::string directory;  // empty: the current one
    };

    explicit FileDialog(const Options& options);

    // The full path; nothing after Cancel.
    std::optional<std::string> Choose();

    // Counted from 1.
    size_t FilterIndex() const;

protected:
    // Rows of its own, above and below the lists.
    void AddHeading(QWidget* heading);
    void AddFooting(QWidget* footing);

    QDialogButtonBox* Buttons() const { return findChild<QDialogButtonBox*>(); }
    std::string TypedName() const { return nameEdit_->text().toStdString(); }

    // The last word on the chosen path; false keeps the dialog open.
    virtual bool OnFileNameOK(const std::string& /*path*/) { return true; }

    void accept() override;

private:
    std::string PathOf(const std::string& name) const;
    std::string WithExtension(const std::string& name) const;
    void ShowOnly(const std::string& pattern);

    Kind kind_;
    std::string extension_;
    std::string chosen_;
    QLineEdit* nameEdit_ = nullptr;
};

class PickDirDlg : public FileDialog {
public:
    explicit PickDirDlg(const char* title = nullptr);
};

// A button that puts the directory of the user's choice into the edit.
QPushButton* BrowseDirectoryButton(const char* text, QLineEdit* edit);

// An executable file; nothing after Cancel.
std::optional<std::string> ChooseProgram(const std::string& start = {});

}  // namespace orbaxw
