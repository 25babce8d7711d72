// The dialog in which every compress run takes place.
#pragma once

#include <string>

#include "app/compress/new_archive.h"
#include "app/compress/spec_list.h"
#include "app/framework/progress_bar.h"
#include "app/framework/run_dialog.h"
#include "app/settings/option_words.h"

namespace orbaxw {

// What one run needs. A null target.archive makes the run create the archive at target.path.
struct AddRun {
    AddTarget target;
    Specs specs;  // none: the run only writes the comment
    AddMode mode = AddMode::Add;
    // Used only when an archive is created; a run on an open one does not pass it on.
    std::string workingDirectory;
};

class AddStat : public RunDialog {
public:
    explicit AddStat(AddRun run);

private:
    void Run() override;
    void Note(ZipMessage message, unsigned parameter, std::string_view text) override;
    void ShowProgress() override;

    void OnStored();
    void OnWarning(WarningCode code, std::string_view text);
    void OnNumFilesMoving(unsigned count);
    void OnComplete(unsigned code);
    void CountEntry() { overallBar_->SetPosition(++entriesDone_); }

    AddRun run_;
    // The entry at hand, used again for its result line. It is emptied when the moving phase
    // begins.
    std::string name_;
    bool hasCompressedLine_ = false;  // for the entry at hand
    // The position of the overall bar. It only grows, through CountEntry.
    unsigned entriesDone_ = 0;
    std::string scannedDirectory_;
    unsigned filesFound_ = 0;

    QLabel* nameTitle_ = Text("Filename:");
    PathLabel* nameField_ = new PathLabel;
    PathLabel* scanField_ = new PathLabel;
    QLabel* foundField_ = Text();
    CProgressBar* fileBar_ = new CProgressBar;
    CProgressBar* overallBar_ = new CProgressBar;
    // Takes fileBar_ in its initializer, so it has to stay declared after it.
    QGroupBox* fileGroup_ = Group("File Progress", Row({fileBar_}));
};

}  // namespace orbaxw
