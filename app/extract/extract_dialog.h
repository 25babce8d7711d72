// The dialogs that ask what to extract and what to test.
#pragma once

#include <optional>
#include <string>

#include "app/archive_window/tov_view.h"
#include "app/framework/dialog.h"

namespace orbaxw {

// What both ask: all entries or the selected ones, and the password.
class EntriesDialog : public Dialog {
protected:
    EntriesDialog(const char* title, const char* topic, CTovView& view);

    QLayout* EntriesChoice(const char* all, const char* selected);
    QGroupBox* PasswordGroup();
    void RunOnEntries(std::optional<std::string> directory);

    CTovView& view_;

private:
    bool selectedOnly_ = false;
    std::string password_;
};

class ExtractDialog : public EntriesDialog {
public:
    explicit ExtractDialog(CTovView& view);

    // Asks, and then extracts.
    void Run();

private:
    QGroupBox* DestinationGroup();
    std::string Directory() const { return directories_->currentText().toStdString(); }

    Medium destination_ = Medium::Disk;
    QComboBox* directories_ = new QComboBox;
};

class TestZip : public EntriesDialog {
public:
    explicit TestZip(CTovView& view);

    // Asks, and then tests.
    void Run();
};

}  // namespace orbaxw
