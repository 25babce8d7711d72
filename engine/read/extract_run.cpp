#include "engine/read/extract_run.h"

#include "base/find_file.h"
#include "base/messages.h"
#include "engine/options/zip_options.h"
#include "engine/read/zip_extract.h"

namespace orbaxw {
namespace {

MissingDirectory DirectoryRule() {
    if (Option.path == PathMode::None)
        return MissingDirectory::Fail;
    return Option.recurse ? MissingDirectory::Create : MissingDirectory::Report;
}

// Freshen and update go by the file that would be written.
bool PassesExtractMode(const central_fib& entry, const OutputGuard& guard) {
    if (Option.extractMode == ExtractMode::All ||
        (Option.command != Command::Extract && Option.command != Command::Test))
        return true;
    const auto existing = LookUpFile(guard.PathOf(OutputNameOf(entry)));
    return existing ? existing->time < entry.time : Option.extractMode == ExtractMode::Update;
}

bool ExtractOptionsOkay(const central_fib& entry, const OutputGuard& guard) {
    if (entry.IsDirectory() && !Option.recurse && Option.command != Command::Test)
        return false;
    return PassesExtractMode(entry, guard);
}

// Hands over the run's entries in the order in which their data lies, until told to stop.
template <typename Take>
void ForEachEntry(const KvZipFile& archive, const Selection& selection, const OutputGuard& guard,
                  Take take) {
    for (const central_fib* entry : DoSort(kSortByOffset, archive.Entries(), archive.IsSpanned())) {
        if (selection.ShouldFileBeExtracted(*entry) && ExtractOptionsOkay(*entry, guard) &&
            !take(*entry))
            break;
    }
}

unsigned ExtractEntries(KvZipFile& archive, const Selection& selection, OutputGuard& guard) {
    ZipExtract extractor(archive, guard);
    ForEachEntry(archive, selection, guard,
                 [&](const central_fib& entry) { return extractor.File(entry); });
    extractor.Finish();
    return extractor.GetCount();
}

// A decoder can only write a member under its own name, so nothing else is asked of it.
unsigned ExtractMembers(KvZipFile& archive, const Selection& selection, OutputGuard& guard) {
    if (Option.command != Command::Extract || Option.browse || Option.preview)
        Error(ErrorCode::CannotConvert);
    const Destination destination{guard, Option.overwrite, Option.recurse};
    unsigned count = 0;
    ForEachEntry(archive, selection, guard, [&](const central_fib& entry) {
        const ExtractResult result = archive.GetConverter().Extract(entry.index, destination);
        if (result == ExtractResult::Written) {
            PrintExtractingFilename(entry.name);
            ++count;
            PrintExtractOkMsg();
        }
        return result != ExtractResult::Stopped;
    });
    return count;
}

}  // namespace

unsigned ExtractZip(KvZipFile& archive, const Selection& selection, const std::string& directory) {
    OutputGuard guard(directory, DirectoryRule());
    guard.Protect(sysGetFileStamp(archive.GetFullName()).value_or(FileStamp{}));
    return archive.IsForeign() ? ExtractMembers(archive, selection, guard)
                               : ExtractEntries(archive, selection, guard);
}

}  // namespace orbaxw
