/*
 * Turns each engine call into one run: the entry points check their pointers and pack a Request,
 * and Run carries it out and answers 0 or 1. Run publishes the archive and the target through
 * globals and resets the options, then Perform reads the option words, builds the selection and
 * dispatches the command. The command comes from the option words, not from the entry point that
 * was called. The configuration lives in the shared Option object, so the reset must come before
 * the first word is read.
 */
#include "engine/engine_api.h"

#include <new>

#include "base/input.h"
#include "base/path.h"
#include "base/text.h"
#include "engine/options/selection.h"
#include "engine/options/zip_options.h"
#include "engine/read/extract_run.h"
#include "engine/run_state.h"
#include "engine/write/create_run.h"

namespace orbaxw {
namespace {

constexpr std::string_view kExcludeWord = "Exclude=";

// What an entry point was given, beside its target and its archive.
struct Request {
    // Held by reference: the caller's words must outlive the run, while files and entries are
    // copies.
    const Words& options;
    Words files;
    EntryIndices entries;
    std::string workingDirectory;
    std::string extractDirectory;
    // DeleteZipFiles turns this off, so that a deletion that selects nothing does not become a
    // deletion of the whole archive.
    bool everythingByDefault = true;
    bool loadArchive = false;
};

void Require(bool given, unsigned line) {
    if (!given)
        ExceptionMessage.LoadMessage(0, "engine_api", line);
}

void InitZip() {
    AllocInputClass();
    Option.SetDefaultConfig();
    ExitCode = 0;
}

void ChangeDirectory(const std::string& path) {
    // A path that cannot be entered, such as that of a file, is tried again as its parent
    // directory.
    if (!path.empty() && !sysSetCurrentDirectory(path))
        sysSetCurrentDirectory(ParentDirectory(path));
}

Selection TakeIn(KvZipFile& archive, const Request& request) {
    // Words go first: they fill the command, include and exclude fields that the steps below read.
    for (const std::string& word : request.options)
        Option.SetOptions(word);
    if (archive.GetFullName().empty() && Option.IsFileCommand())
        Error(ErrorCode::NoZipFile);
    if (!Option.nameSfx.empty())
        archive.SetConvert2(Option.nameSfx);

    Selection selection;
    for (const std::string& spec : Option.include)
        selection.AddSpec(spec);
    for (const unsigned index : request.entries) {
        // An index past the end is dropped without an error. With 5 entries, 4 is chosen and 5 is
        // not.
        if (index < archive.GetFileCount())
            selection.Choose(index);
    }
    for (const std::string& file : request.files) {
        if (StartsWithNoCase(file, kExcludeWord))
            Option.SetOptions(file);
        else
            selection.AddSpec(file);
    }
    for (const std::string& spec : Option.include)  // both ahead of the files and behind them
        selection.AddSpec(spec);
    // Read after the files, since an "Exclude=" word among them may have just added to this list.
    for (const std::string& spec : Option.exclude)
        selection.AddExcludeSpec(spec);
    // Exclusions do not count as a selection: with only those given, "*.*" is added and the
    // exclusions cut from it.
    if (selection.IsEmpty() && request.everythingByDefault)
        selection.AddSpec("*.*");
    return selection;
}

// The first flag that is set decides: with MOVE and COMMENT both given, the run is an Add.
Command ImpliedCommand() {
    if (Option.move)
        return Command::Add;
    if (Option.header)
        return Command::Header;
    if (Option.comment)
        return Command::Comment;
    return Option.sfxRequested ? Command::Sfx : Command::None;
}

// False when nothing was done.
bool Dispatch(KvZipFile& archive, const Selection& selection, const Request& request) {
    using enum Command;
    switch (Option.command) {
    case Configuration:
    case Default:
        ExitZip(ExitCode);  // there is neither a console to list it on nor a file to keep it in
    case Extract:
    case Test:
    case Print:
    case Console:
        return ExtractZip(archive, selection, request.extractDirectory) > 0;
    case Fix:
        return false;
    default:
        return Option.IsModifyCommand() && CreateZip(archive, selection);
    }
}

void Perform(KvZipFile& archive, const Request& request) {
    // Built before the directory changes and destroyed on every way out, exceptions included.
    const ScopedDirectory comeBack;
    ChangeDirectory(request.workingDirectory);
    const Selection selection = TakeIn(archive, request);
    // Only CreateZipFile asks for this, as it starts from a name; the others bring an archive
    // object of their caller's.
    if (request.loadArchive) {
        archive.OpenZip();
        archive.ReadZipDir();
    }
    if (Option.command == Command::None)
        Option.command = ImpliedCommand();
    if (!Dispatch(archive, selection, request))
        Error(Option.IsModifyCommand() ? ErrorCode::NothingToDo : ErrorCode::NoFilesFound);
}

int Run(MessageTarget* target, KvZipFile& archive, const Request& request) {
    const std::string outputName = archive.GetConvert2();
    ZipFile = &archive;
    TargetWindow = target;
    // Cleared only as the last step of the try block, so a caught failure leaves 1.
    int result = 1;
    try {
        InitZip();
        Perform(archive, request);
        KvExitProcess(ExitCode);
        result = 0;
    } catch (const CZipFileException& failure) {
        ProcessException(failure);
    } catch (const std::bad_alloc&) {
        ProcessException(CZipFileException(
            Option.IsModifyCommand() ? ErrorCode::NoMemoryToCreate : ErrorCode::NoMemoryToExtract));
    }
    archive.SetConvert2(outputName);
    if (result != 0)
        archive.GetSubZip().Failed();
    return result;
}

}  // namespace

int CreateZipFile(MessageTarget* target, const Words& options, const Words& files,
                  const std::string& archiveName, const std::string& workingDirectory,
                  const std::string& outputName) {
    Require(target, __LINE__);
    KvZipFile archive;
    archive.SetName(archiveName);
    archive.SetConvert2(outputName);
    return Run(target, archive,
               {.options = options,
                .files = files,
                .workingDirectory = workingDirectory,
                .loadArchive = true});
}

int AddZipFile(MessageTarget* target, KvZipFile* archive, const Words& options,
               const Words& files) {
    Require(target && archive, __LINE__);
    return Run(target, *archive,
               {.options = options,
                .files = files,
                .workingDirectory = ParentDirectory(archive->GetFullName())});
}

int ExtractZipFile(MessageTarget* target, KvZipFile* archive, const Words& options,
                   const EntryIndices& entries, const std::string& directory) {
    Require(target, __LINE__);
    return BrowseZipFile(archive, options, entries, directory, target);
}

int TestZipFile(MessageTarget* target, KvZipFile* archive, const Words& options,
                const EntryIndices& entries) {
    // The same run as an extraction, with no directory; the word TEST among the options is what
    // makes it a test.
    return ExtractZipFile(target, archive, options, entries, {});
}

int DeleteZipFiles(KvZipFile* archive, const Words& options, const EntryIndices& entries) {
    Require(archive, __LINE__);
    return Run(nullptr, *archive,
               {.options = options,
                .entries = entries,
                .workingDirectory = ParentDirectory(archive->GetFullName()),
                .everythingByDefault = false});
}

int BrowseZipFile(KvZipFile* archive, const Words& options, const EntryIndices& entries,
                  const std::string& directory, MessageTarget* target) {
    Require(archive, __LINE__);
    return Run(target, *archive,
               {.options = options, .entries = entries, .extractDirectory = directory});
}

}  // namespace orbaxw
