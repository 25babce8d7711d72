// The dialog in which every extract and test run takes place.
#pragma once

#include <optional>
#include <string>

#include "app/archive_window/zip_file_doc.h"
#include "app/framework/progress_bar.h"
#include "app/framework/run_dialog.h"

namespace orbaxw {

class TestExt : public RunDialog {
public:
    // Without a directory the entries are tested.
    TestExt(ZipFileDoc& document, EntryIndices entries, std::optional<std::string> directory);

private:
    void Run() override;
    void Note(ZipMessage message, unsigned parameter, std::string_view text) override;
    void ShowProgress() override;

    void OnSkipped(std::string_view reason, std::string_view name);
    void OnAvInfo(bool isDetail, std::string_view text);
    void OnComplete(unsigned code);
    void MoveBar() { bar_->SetPosition(static_cast<int64_t>(current_)); }

    ZipFileDoc& document_;
    EntryIndices entries_;
    std::optional<std::string> directory_;
    const char* verb_;

    std::string name_;
    size_t current_ = 0;
    unsigned warnings_ = 0;
    std::string avVerdict_;

    PathLabel* nameField_ = new PathLabel;
    QLabel* counterField_ = Text();
    QLabel* warningField_ = Text();
    CProgressBar* bar_ = new CProgressBar;
    QPlainTextEdit* avDetails_ = ReadOnlyText({});
    QGroupBox* avGroup_ = Group(" AV Information ", Row({avDetails_}));
};

// Shows the dialog, unless there are no entries.
void ExtractTest(ZipFileDoc& document, EntryIndices entries, std::optional<std::string> directory);

}  // namespace orbaxw
