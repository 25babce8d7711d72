/*
 * Maps command numbers to actions on an archive window through one table of rules. A rule pairs an
 * action with an optional test of whether it applies and an optional test of whether it is
 * checked; FindViewHandler() looks the command up for a given document. The actions open dialogs
 * and reload the document when the archive may have changed. Since a reload can destroy the
 * document, nothing here uses it after one.
 */
#include "app/archive_window/view_commands.h"

#include "app/archive_window/archive_dialogs.h"
#include "app/archive_window/archive_file_commands.h"
#include "app/archive_window/copy_move.h"
#include "app/compress/add_files.h"
#include "app/compress/add_stat.h"
#include "app/extract/extract_dialog.h"
#include "app/framework/message_box.h"
#include "app/select/select_dialogs.h"
#include "app/sfx/wsfx_options.h"
#include "app/tov_app.h"
#include "app/viewer/view_entry.h"
#include "res/string_table.h"

namespace orbaxw {
namespace {

bool IsZip(const CTovDoc& doc) {
    return doc.IsZip();
}

bool IsModifiable(const CTovDoc& doc) {
    return doc.IsModifiable();
}

bool IsSelfExtractor(const CTovDoc& doc) {
    // Such an archive reads as a ZIP while its path is of some other file type.
    return doc.IsZip() && GetFileTypeFromPath(doc.GetPathName()) != FILE_TYPE::Zip;
}

bool CanCopy(const CTovDoc& doc) {
    // The list of documents includes this one, so a copy needs at least two.
    return doc.IsZip() && theApp->Documents().size() > 1 && doc.View().SelectedCount() > 0;
}

bool CanMove(const CTovDoc& doc) {
    // A move deletes from the source, which must therefore be changeable; a copy may start from a
    // spanned archive.
    return CanCopy(doc) && doc.IsModifiable();
}

bool CanOpenEntry(const CTovDoc& doc) {
    return doc.IsZip() && doc.View().SelectedCount() == 1;
}

bool IsSorted(const CTovDoc& doc) {
    return doc.View().GetSortKey() != SortKey::None;
}

AddTarget TargetOf(const CTovDoc& doc) {
    // The target points into the document's own archive, so the document must outlive its use.
    return {.path = doc.GetPathName(), .archive = &doc.Holder().Archive()};
}

void OnAddFiles(CTovDoc& doc) {
    if (CAddFiles(TargetOf(doc), theApp->Frame().AddFilter()).Run())
        doc.Reload(CTovDoc::Order::Sorted);
}

void OnDeleteFiles(CTovDoc& doc) {
    const EntryIndices entries = doc.View().SelectedEntries();
    // The rules for this action don't look at the selection, so an empty one has to be stopped
    // here.
    if (entries.empty())
        return;
    // Only RecordDelete, which the Delete key posts, gets here with a spanned archive; the rule
    // for DeleteFiles already excludes them.
    if (doc.Holder().IsSpanned()) {
        GuiMessage(text::kSpannedRefused);
    } else if (AskYesNo(Fill(text::kDeleteQuestion, entries.size()))) {
        doc.Holder().DeleteFiles(entries);
        doc.Reload(CTovDoc::Order::AsStored);
    }
}

void OnViewComment(CTovDoc& doc) {
    const std::string& comment = doc.Holder().Archive().GetCentralEnd().comment;
    ZipComment(CommentText(comment), ZipComment::ReadOnly).DoModal();
}

void OnOpenEntry(CTovDoc& doc) {
    // CanOpenEntry() ensures exactly one selected row, without which front() would have nothing to
    // return.
    ViewEntry(doc.Holder(), doc.View().SelectedEntries().front(), theApp->Frame().Viewers());
}

template <bool move>
void OnCopyMove(CTovDoc& doc) {
    CCopyMove(doc, theApp->Documents(), move).Run();
}

template <SortKey key>
constexpr CommandRule<CTovDoc> SortRule(CommandId command) {
    // With the key as a template argument the lambdas need no captures and fit into the constexpr
    // table.
    return {command, [](CTovDoc& doc) { doc.View().SortBy(key); }, nullptr,
            [](const CTovDoc& doc) { return doc.View().GetSortKey() == key; }};
}

template <bool descending>
constexpr CommandRule<CTovDoc> DirectionRule(CommandId command) {
    return {command, [](CTovDoc& doc) { doc.View().SetDescending(descending); }, IsSorted,
            [](const CTovDoc& doc) {
                // An unsorted view has neither direction checked, and IsSorted also serves as the
                // test of whether the command applies.
                return IsSorted(doc) && doc.View().IsDescending() == descending;
            }};
}

using enum CommandId;

// Close calls Destroy(), so it does not pass through the busy check in closeEvent(). Gridlines
// switches this view alone and leaves the settings as they are, so the next OnUpdate() brings the
// preferred state back.
constexpr CommandRule<CTovDoc> kRules[] = {
    {Close, [](CTovDoc& doc) { doc.Destroy(); }},
    {Convert, OnConvert, IsModifiable},
    {UuEncode, OnFileUuencode, IsZip},
    {CopyArchive, OnCopyArchive},
    {MoveArchive, OnMoveArchive},
    {DeleteArchive, OnDeleteArchive},
    {RenameArchive, OnRenameArchive},

    {AddFiles, OnAddFiles, IsModifiable},
    {DeleteFiles, OnDeleteFiles, IsModifiable},
    {RecordDelete, OnDeleteFiles, IsZip},
    {Statistics, [](CTovDoc& doc) { ZipStats(doc.View().GetTotals()).DoModal(); }, IsZip},
    {ViewComment, OnViewComment, IsZip},
    {CopyTo, OnCopyMove<false>, CanCopy},
    {MoveTo, OnCopyMove<true>, CanMove},

    {OpenEntry, OnOpenEntry, CanOpenEntry},
    {ExtractFiles, [](CTovDoc& doc) { ExtractDialog(doc.View()).Run(); }},
    {TestFiles, [](CTovDoc& doc) { TestZip(doc.View()).Run(); }, IsZip},
    {SfxOptions, [](CTovDoc& doc) { CWSFXOptions(nullptr, &doc.Holder().Archive()).DoModal(); },
     IsSelfExtractor},

    {SelectAll, [](CTovDoc& doc) { doc.View().selectAll(); }},
    {ClearAll, [](CTovDoc& doc) { doc.View().ClearAll(); }},
    {SelectByName, [](CTovDoc& doc) { Tag_Name(doc.View()).DoModal(); }},
    {SelectBySize, [](CTovDoc& doc) { Tag_Size(doc.View()).DoModal(); }},
    {SelectByDate, [](CTovDoc& doc) { Tag_Date(doc.View()).DoModal(); }},

    SortRule<SortKey::Filename>(SortByName),
    SortRule<SortKey::Extension>(SortByExtension),
    SortRule<SortKey::Filesize>(SortBySize),
    SortRule<SortKey::Filedate>(SortByDate),
    SortRule<SortKey::Ratio>(SortByRatio),
    SortRule<SortKey::Crc32>(SortByCrc),
    SortRule<SortKey::None>(Unsorted),
    DirectionRule<false>(Ascending),
    DirectionRule<true>(Descending),

    {Gridlines, [](CTovDoc& doc) { doc.View().setShowGrid(!doc.View().showGrid()); }, nullptr,
     [](const CTovDoc& doc) { return doc.View().showGrid(); }},
    {ZoomIn, [](CTovDoc& doc) { doc.View().ZoomIn(); }},
    {ZoomOut, [](CTovDoc& doc) { doc.View().ZoomOut(); }},
    {Font, [](CTovDoc& doc) { doc.View().ChooseFont(); }},

    {Cascade, [](CTovDoc& doc) { doc.mdiArea()->cascadeSubWindows(); }},
    {Tile, [](CTovDoc& doc) { doc.mdiArea()->tileSubWindows(); }},
};

}  // namespace

Handler FindViewHandler(CommandId command, CTovDoc& document) {
    return FindHandler<CTovDoc>(kRules, command, document);
}

bool OnDropNotice(CTovDoc& document, const std::vector<std::string>& names) {
    // The window comes to the front even if the drop is then refused.
    document.mdiArea()->setActiveSubWindow(&document);
    if (!document.IsModifiable())
        return false;
    // This shared setting is cleared before the add dialog is built.
    ZipSetup.Span = false;
    AddStat({.target = TargetOf(document), .specs = SpecsOfNames(names)}).DoModal();
    // The archive is read again however the dialog ended. True means the document still exists;
    // false means either that it refused the drop or that it is now destroyed, so a caller must
    // not use it after false without checking.
    return document.Reload(CTovDoc::Order::AsStored);
}

}  // namespace orbaxw
