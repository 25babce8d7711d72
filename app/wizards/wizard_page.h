// What the pages of both wizards share.
#pragma once

#include <optional>
#include <string>

#include "app/framework/dialog.h"
#include "app/framework/file_dialog.h"

namespace orbaxw {

enum class Turn { Cancel = QDialog::Rejected, Next = QDialog::Accepted, Back };

QPushButton* BackButton(QDialog& page);

class WizardPage : public Dialog {
public:
    Turn Show() { return static_cast<Turn>(exec()); }

protected:
    explicit WizardPage(const char* title) : Dialog(title, "wizard") {}

    // The forward button is the default one, and has the focus.
    void SetPage(QBoxLayout* contents, const char* forward = "&Next >", bool hasBack = true);
};

// The first step of either wizard.
class WizardFileDialog : public FileDialog {
public:
    WizardFileDialog(Kind kind, const char* title, const char* filter, const char* explanation);

protected:
    void accept() override;
    bool OnFileNameOK(const std::string& path) override;
};

// Puts a settings record back as it was.
template <typename Setup>
class SavedSetup {
public:
    explicit SavedSetup(Setup& setup) : setup_(setup), saved_(setup) {}
    ~SavedSetup() { setup_ = std::move(saved_); }
    SavedSetup(const SavedSetup&) = delete;
    SavedSetup& operator=(const SavedSetup&) = delete;

private:
    Setup& setup_;
    Setup saved_;
};

// Shows the steps in the order that their answers ask for. True when the last one went on.
bool RunSteps(const std::vector<std::function<Turn()>>& steps);

}  // namespace orbaxw
