/*
 * Carries out the commands that copy, move, rename, delete, convert or encode an archive's file. A
 * command first settles the destination with a prompt and, where a file is already there, a
 * question; an empty optional means that the user gave up or the place was refused. Moving and
 * renaming share MoveAndReopen(), which replaces the document, so a caller must not touch its
 * document afterwards.
 */
#include "app/archive_window/archive_file_commands.h"

#include "app/archive_window/archive_dialogs.h"
#include "app/compress/new_archive.h"
#include "app/framework/message_box.h"
#include "app/prompts/wait_dialogs.h"
#include "app/settings/option_words.h"
#include "app/tov_app.h"
#include "base/file_copy.h"
#include "base/path.h"
#include "base/text.h"
#include "formats/uu_encoder.h"
#include "res/string_table.h"

namespace orbaxw {
namespace {

// The question appears only when sysAccess() answers true for the destination; otherwise writing
// goes ahead unasked.
bool MayWrite(const std::string& destination) {
    return !sysAccess(destination) || AskYesNo(text::kFileExists, BoxIcon::Exclamation);
}

// The archive put in its own place would only be lost.
bool MayReplace(const std::string& destination, const std::string& archive) {
    // The same-file test comes first, so nobody is asked about overwriting an archive with itself.
    return !IsSameFile(destination, archive) && MayWrite(destination);
}

std::optional<std::string> AskDestination(const std::string& archive, bool move) {
    const auto directory = CFindDir(NamePart(archive), move).Ask();
    if (!directory)
        return std::nullopt;
    // The archive keeps its own name: only the directory comes from the prompt.
    const std::string destination = Concat({WithSlash(*directory), NamePart(archive)});
    return MayReplace(destination, archive) ? std::optional(destination) : std::nullopt;
}

// The file goes first, while the window still holds on to one that was unpacked for it.
void MoveAndReopen(CTovDoc& document, const std::string& destination) {
    // The cursor lives as long as the if statement and is gone before the window closes. When the
    // file can't be moved, the document stays open as it was.
    if (const WaitCursor cursor; !KvCopyFile(document.GetPathName(), destination, true))
        return;
    // This deletes the document and the path string it owns, so destination must be a string of
    // the caller's own.
    document.Destroy();
    theApp->OpenDocumentFile(destination);
}

std::optional<std::string> Uuencode(const std::string& path) {
    CWaitDlg wait;
    const ScopedInput input;
    KvUUencode encoder;
    try {
        if (encoder.EncodeFile(path))
            return encoder.OutputName();
    } catch (const CZipFileException& failure) {
        ErrorMsgBox(failure.Code(), failure.Text());
    }
    // Reached both when EncodeFile() returns false and after a reported exception; the caller then
    // stays silent.
    return std::nullopt;
}

}  // namespace

void OnCopyArchive(CTovDoc& document) {
    const auto destination = AskDestination(document.GetPathName(), false);
    if (!destination)
        return;
    if (const WaitCursor cursor; KvCopyFile(document.GetPathName(), *destination, false))
        GuiMessage(text::kCopied, {.icon = BoxIcon::Exclamation});
    else
        PrintMessage(text::kNotCopied);
}

void OnMoveArchive(CTovDoc& document) {
    if (const auto destination = AskDestination(document.GetPathName(), true))
        MoveAndReopen(document, *destination);
}

void OnRenameArchive(CTovDoc& document) {
    const std::string& path = document.GetPathName();
    // For a.zip, the answer "b" leads to b.zip, "b.txt" to b.txt.zip, and "b." to plain b.
    std::optional<std::string> name = CRenameDir(NamePart(path)).Ask();
    if (!name)
        return;
    // A final dot asks for no extension.
    if (name->ends_with('.'))
        name->pop_back();
    else
        *name += ExtensionPart(path);
    const std::string destination = CatFileName(path, *name);
    // The prompt accepts no empty text, but a lone "." is empty once its dot is removed.
    if (!name->empty() && MayReplace(destination, path))
        MoveAndReopen(document, destination);
}

void OnDeleteArchive(CTovDoc& document) {
    if (sysDeleteFile(document.GetPathName()))
        document.Destroy();
}

void OnConvert(CTovDoc& document) {
    const std::string& path = document.GetPathName();
    const auto target = AskNewArchive(InitialOpenDirectory(path));
    if (!target || !MayWrite(target->path))
        return;
    {
        // The inner block ends the wait cursor and the silent target before the new window opens.
        // The source document stays open, so path remains valid throughout.
        const WaitCursor cursor;
        SilentTarget silent;
        CreateZipFile(&silent, ConvertWords(target->type), {}, path, path, target->path);
    }
    theApp->OpenDocumentFile(target->path);
}

void OnFileUuencode(CTovDoc& document) {
    if (const auto output = Uuencode(document.GetPathName()))
        GuiMessage(Fill(text::kEncoded, *output), {.icon = BoxIcon::Question});
}

}  // namespace orbaxw
