/*
 * Copies entries from one open archive into another and, for a move, then deletes them from the
 * source. The constructor lists the possible targets and offers all or just the selected entries;
 * Run() shows the dialog and does the work. The source loses entries only after they were written
 * and the target has loaded again.
 */
#include "app/archive_window/copy_move.h"

#include "app/framework/message_box.h"
#include "app/settings/option_words.h"

namespace orbaxw {
namespace {

const char* Verb(bool move) {
    return move ? "Move" : "Copy";
}

// Returns the entries that are safely in the target.
EntryIndices CopyEntries(KvZipFile& source, const EntryIndices& entries, KvZipFile& target) {
    const WaitCursor cursor;
    SilentTarget silent;
    SubZip& copies = target.GetSubZip();
    // The target's SubZip carries the source and the chosen entries into AddZipFile(), which
    // therefore gets no file specs of its own.
    copies.Init(&source, entries, OverwriteMode::Prompt);
    const bool written = AddZipFile(&silent, &target, CopyWords(), {}) == 0;
    // The list must be fetched before CleanUp(). A failed run yields an empty one, so a move then
    // deletes nothing.
    EntryIndices copied = written ? copies.GetMoved() : EntryIndices();
    copies.CleanUp();
    return copied;
}

}  // namespace

CCopyMove::CCopyMove(CTovDoc& source, const std::vector<CTovDoc*>& documents, bool move)
    : Dialog(Fill("%1 file(s) from '%2' to...", Verb(move), source.GetPathName()), "copy-move"),
      source_(source),
      move_(move) {
    std::vector<std::string> paths;
    for (CTovDoc* document : documents) {
        if (document != &source && document->IsModifiable()) {
            // Both vectors grow together, so a row number in the list is also the index into
            // targets_.
            targets_.push_back(document);
            paths.push_back(document->GetPathName());
        }
    }
    list_->SetLines(std::move(paths));
    list_->SelectRow(0);

    auto* which = new RadioGroup({"&All files", "&Selected files"}, selectedOnly_);
    QLabel* count = Text(std::to_string(Entries().size()));
    count->setAlignment(Qt::AlignCenter);
    // Entries() reads selectedOnly_, so the count is right only if the group stores the choice
    // before calling this.
    which->OnChange([this, count] { count->setText(ToQt(Entries().size())); });
    QPushButton* ok = OkButton("O&K");
    SetContents(Column({Growing(Titled("&Opened archives:", list_)),
                        Row({Group(ToQt(Fill(" %1 ", Verb(move))), which),
                             Group(ToQt(Fill(" Files to %1: ", Verb(move))), Row({count}))})}),
                {ok, CancelButton(), HelpButton()});
    SetWidth(kUsualWidth);
    list_->OnSelectionChange([this, ok] { ok->setDisabled(list_->SelectedRows().empty()); });
}

EntryIndices CCopyMove::Entries() const {
    return selectedOnly_ ? source_.View().SelectedEntries() : source_.View().AllEntries();
}

void CCopyMove::Run() {
    if (!DoModal())
        return;
    CTovDoc& target = *targets_[list_->SelectedRows().front()];
    const EntryIndices copied =
        CopyEntries(source_.Holder().Archive(), Entries(), target.Holder().Archive());
    // Reload() stands first because the target has to be read again for a copy as well as a move.
    // If it returns false the target is already destroyed, and the source is left alone.
    if (!target.Reload(CTovDoc::Order::Sorted) || !move_ || copied.empty())
        return;
    source_.Holder().DeleteFiles(copied);
    source_.Reload(CTovDoc::Order::AsStored);
}

}  // namespace orbaxw
