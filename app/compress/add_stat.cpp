/*
 * Runs the engine on one set of specs and shows how far it has come. Run starts the engine with
 * this dialog as its message target, and Note turns each message into list lines, bar positions
 * and remembered texts. ShowProgress copies those texts to the labels. Each entry should move the
 * overall bar once, although it may cause several messages, and hasCompressedLine_ keeps track of
 * that.
 */
#include "app/compress/add_stat.h"

#include "app/archive_window/grid_record.h"
#include "base/text.h"
#include "res/string_table.h"

namespace orbaxw {
namespace {

constexpr int kWholeFile = 100;

}  // namespace

AddStat::AddStat(AddRun run) : RunDialog("Add Status", "add-status"), run_(std::move(run)) {
    QFormLayout* fields = Form({{"Zipfile:", new PathLabel(run_.target.path)},
                                {"Scanning:", scanField_},
                                {"Files to Zip:", foundField_}});
    // Without recursion the scan rows are hidden.
    fields->setRowVisible(scanField_, ZipSetup.Recurse);
    fields->setRowVisible(foundField_, ZipSetup.Recurse);
    fields->addRow(nameTitle_, nameField_);
    SetContents(Column({fields, fileGroup_, Group("Overall Progress", Row({overallBar_})),
                        Growing(Results())}),
                {StopButton()});
    SetWidth(kWideWidth);
}

void AddStat::Run() {
    // No specs means no mode either, so the engine is only told to write the comment.
    const auto mode = run_.specs.empty() ? std::nullopt : std::optional(run_.mode);
    const Words words = CompressWords(ZipSetup, mode, run_.target.type);
    if (run_.target.archive)
        AddZipFile(this, run_.target.archive, words, run_.specs);
    else
        CreateZipFile(this, words, run_.specs, run_.target.path, run_.workingDirectory);
}

void AddStat::Note(ZipMessage message, unsigned parameter, std::string_view text) {
    switch (message) {
    case WM_ZIP_SCANDIR:
        scannedDirectory_ = text;
        break;
    case WM_ZIP_SCANFILES:
        filesFound_ = parameter;
        break;
    case WM_ZIP_NUMFILESADDING:
        overallBar_->SetRange(1, parameter);
        break;
    case WM_ZIP_ADDINGFILE:
    case WM_ZIP_UPDATINGFILE:
        name_ = text;
        // A new entry has no line yet, so a later "stored" message must not overwrite the line of
        // the one before.
        hasCompressedLine_ = false;
        fileBar_->SetPosition(0);
        break;
    case WM_ZIP_PERCENTREAD:
        fileBar_->SetPosition(parameter);
        break;
    // The entry is counted here. If a "stored" message follows for the same file, OnStored
    // rewrites this line and does not count again.
    case WM_ZIP_COMPRATIO:
        AddLine(Concat({text::kCompressed, " ", name_, " (", RatioText(parameter), ")"}));
        hasCompressedLine_ = true;
        fileBar_->SetPosition(kWholeFile);
        CountEntry();
        break;
    case WM_ZIP_STORINGFILE:
        OnStored();
        break;
    case WM_ZIP_STORINGVOLUME:
        AddLine(text::kStoredVolume + name_);
        CountEntry();
        break;
    case WM_ZIP_NUMFILESMOVING:
        OnNumFilesMoving(parameter);
        break;
    case WM_ZIP_MOVINGFILE:
        // The parameter counts from 0 and the bar from 1: with three files, 0, 1 and 2 become 1, 2
        // and 3.
        fileBar_->SetPosition(parameter + 1);
        break;
    case WM_ZIP_WARNING:
        OnWarning(static_cast<WarningCode>(parameter), text);
        break;
    case WM_ZIP_PROCESSCOMPLETE:
        OnComplete(parameter);
        break;
    default:
        break;
    }
}

// A file that did not shrink is stored after all, and keeps its one line.
void AddStat::OnStored() {
    if (std::exchange(hasCompressedLine_, false)) {
        LastLine() = text::kStored + name_;
    } else {
        AddLine(text::kStored + name_);
        CountEntry();
    }
    fileBar_->SetPosition(kWholeFile);
}

void AddStat::OnWarning(WarningCode code, std::string_view text) {
    AddLine(std::string(text));
    // The last line is now the warning, which OnStored would otherwise replace.
    hasCompressedLine_ = false;
    // Warnings that stand for an entry move the overall bar, as no other message will count that
    // entry. A file that cannot be deleted is no further entry, so it is left out.
    if (StandsForEntry(code) && code != WarningCode::CannotDelete)
        CountEntry();
}

// The moving phase reuses the file bar, which now counts files instead of percent.
void AddStat::OnNumFilesMoving(unsigned count) {
    name_.clear();
    nameTitle_->setText(text::kMovingFiles);
    fileGroup_->setTitle(text::kMoveProgress);
    fileBar_->SetRange(1, count);
}

void AddStat::OnComplete(unsigned code) {
    // Only a run without specs that got through reports the changed comment.
    if (code <= kCompletedWithWarnings && run_.specs.empty() && ZipSetup.Header)
        AddLine(text::kCommentModified);
    AddLine(code == kAborted ? text::kUserStopped : text::kDone);
}

void AddStat::ShowProgress() {
    nameField_->setText(ToQt(name_));
    scanField_->setText(ToQt(scannedDirectory_));
    foundField_->setText(ToQt(filesFound_));
}

}  // namespace orbaxw
