// The small dialogs that the add-files dialog opens.
#pragma once

#include <optional>
#include <string>

#include "app/framework/dialog.h"
#include "app/framework/file_dialog.h"

namespace orbaxw {

// A spec typed by hand.
class EditSpec : public Dialog {
public:
    EditSpec();

    std::string Entry() const;
    void accept() override;

private:
    std::string text_;
    bool exclude_ = false;
    QLineEdit* edit_ = Edit(text_);
};

// The password of the next compress run, which goes into ZipSetup.
class PassDlg : public Dialog {
public:
    PassDlg();

    void accept() override;
    void reject() override;

private:
    std::string password_;
    bool mask_;
    QLineEdit* edit_;
};

// The base directory of relative paths.
class DefDirectory : public PickDirDlg {
public:
    DefDirectory();
};

}  // namespace orbaxw
