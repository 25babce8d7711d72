/*
 * Loads the archive of one window and passes the engine the switches built from the current
 * settings when it extracts, tests, deletes or views entries. Both ways of loading go through
 * Load, which puts a new archive in place only once its directory has been read. The other methods
 * work on whatever archive_ then holds.
 */
#include "app/archive_window/zip_file_doc.h"

#include "app/framework/ini_file.h"
#include "app/framework/message_box.h"
#include "app/prompts/wait_dialogs.h"
#include "app/settings/option_words.h"
#include "base/path.h"
#include "res/string_table.h"

namespace orbaxw {

bool ZipFileDoc::LoadZipFile(const std::string& name) {
    name_ = name;
    return Load(IniFile().GetInt(kLfnSection, "OEM", 1) != 0);
}

bool ZipFileDoc::ReloadZipFile() {
    return Load(true);
}

bool ZipFileDoc::Load(bool nameConversion) {
    // The old archive goes first, so a failed load leaves an empty one and never a null pointer
    // behind Archive().
    archive_ = std::make_unique<KvZipFile>();
    if (!sysAccess(name_)) {
        GuiMessage(Fill(text::kUnableToOpen, name_));
        return false;
    }
    auto loaded = std::make_unique<KvZipFile>();
    try {
        // Both live inside the try block, so the wait dialog is gone before the handler shows its
        // message box.
        CWaitDlg wait;
        const ScopedInput input;
        loaded->SetName(name_);
        loaded->UseNameConversion(nameConversion);
        loaded->OpenZip();
        loaded->ReadZipDir();
    } catch (const CZipFileException& failure) {
        ErrorMsgBox(failure.Code(), failure.Text());
        return false;
    }
    archive_ = std::move(loaded);
    name_ = archive_->GetFullName();
    // A load that yields no unpacked file keeps the one held from before.
    if (auto unpacked = archive_->TakeUnpackedFile())
        unpacked_ = std::move(unpacked);
    return true;
}

void ZipFileDoc::Extract(MessageTarget& target, const EntryIndices& entries,
                         const std::string& directory) {
    ExtractZipFile(&target, archive_.get(), ExtractWords(UnzipSetup), entries, directory);
}

void ZipFileDoc::Test(MessageTarget& target, const EntryIndices& entries) {
    TestZipFile(&target, archive_.get(), TestWords(UnzipSetup), entries);
}

void ZipFileDoc::DeleteFiles(const EntryIndices& entries) {
    const WaitCursor cursor;
    DeleteZipFiles(archive_.get(), DeleteWords(ZipSetup), entries);
}

bool ZipFileDoc::BrowseFile(MessageTarget& target, unsigned entry, const std::string& copy) {
    const WaitCursor cursor;
    return BrowseZipFile(archive_.get(), BrowseWords(UnzipSetup, copy), {entry},
                         ParentDirectory(copy), &target) == 0;
}

}  // namespace orbaxw
