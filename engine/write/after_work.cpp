#include "engine/write/after_work.h"

#include "base/messages.h"
#include "base/path.h"
#include "engine/options/zip_options.h"

namespace orbaxw {
namespace {

// A link whose target has just been moved leads nowhere, and has nothing to lose.
bool HasChanged(const tagFILEINFO& file) {
    return sysGetFileStamp(file.path).value_or(file.asRead) != file.asRead;
}

// Only empty directories go, and never the current one.
void DeleteRecursedDirectories(const std::string& path) {
    for (std::string directory = ParentDirectory(path);
         !IsSameFile(directory, ".") && sysDeleteDirectory(directory);)
        directory = ParentDirectory(directory);
}

}  // namespace

void DeleteMovedFiles(const std::vector<tagFILEINFO>& files) {
    if (!files.empty())
        PrintNumFilesMovingMsg(files.size());
    for (unsigned place = 0; place < files.size(); ++place) {
        const tagFILEINFO& file = files[place];
        if (!file.added)
            continue;
        if ((file.attributes & kAttrDirectory) || (!HasChanged(file) && sysDeleteFile(file.path)))
            PrintMovingFileMsg(place, file.path);
        else
            Warning(WarningCode::CannotDelete, file.path);
        if (Option.recurse)
            DeleteRecursedDirectories(file.path);
    }
}

void ClearArchiveBits(const std::vector<tagFILEINFO>& files) {
    for (const tagFILEINFO& file : files) {
        if (!file.added || (file.attributes & kAttrDirectory))
            continue;
        const std::optional<unsigned> attributes = sysGetFileAttributes(file.path);
        if (!attributes || HasChanged(file) ||
            !sysSetFileAttributes(file.path, *attributes & ~kAttrArchive))
            Warning(WarningCode::CannotClearArchiveBit, file.path);
    }
}

}  // namespace orbaxw
