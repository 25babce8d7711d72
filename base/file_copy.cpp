#include "base/file_copy.h"

#include <sys/stat.h>
#include <unistd.h>

#include <tuple>

#include "base/drives.h"
#include "base/messages.h"
#include "base/path.h"
#include "base/stream.h"
#include "base/temp_file.h"

namespace orbaxw {
namespace {

constexpr size_t kCopyPiece = 256 * 1024;

bool CopyContents(StreamFile& from, StreamFile& to) {
    Bytes buffer(kCopyPiece);
    for (;;) {
        const Transfer read = from.ReadStream(buffer);
        if (!read.Succeeded() || !to.WriteThrough(ByteView(buffer).first(read.count)).Succeeded())
            return false;
        if (read.count < buffer.size())
            break;
    }
    sysSetFileTime(to.StreamHandle(), from.Stamp());
    return to.Sync() == SYS_RETURN::Success && to.CloseStream() == SYS_RETURN::Success;
}

// Not every user may give a file away, and not every file system has permissions.
void TakeOwnerAndPermissions(const std::string& path, const std::string& model) {
    struct stat status;
    if (stat(model.c_str(), &status) != 0)
        return;
    if (chown(path.c_str(), status.st_uid, status.st_gid) != 0)
        std::ignore = chown(path.c_str(), -1, status.st_gid);
    chmod(path.c_str(), status.st_mode & ACCESSPERMS);
}

bool RenameOver(const std::string& replacement, const std::string& target) {
    struct stat before;
    if (stat(replacement.c_str(), &before) != 0)
        return false;
    TakeOwnerAndPermissions(replacement, target);
    if (!sysRenameFile(replacement, target)) {
        chmod(replacement.c_str(), before.st_mode & ACCESSPERMS);
        return false;
    }
    SyncDirectoryOf(target);
    return true;
}

bool CopyBesideAndRenameOver(const std::string& replacement, const std::string& target) {
    StreamFile from(replacement, OpenMode::Read);
    TempFile beside = sysGetTempFileName(ParentDirectory(target));
    if (beside.result != SYS_RETURN::Success || !CopyContents(from, beside.stream) ||
        !RenameOver(beside.stream.Name(), target))
        return false;
    beside.remover.Keep();
    sysDeleteFile(replacement);
    return true;
}

}  // namespace

bool KvCopyFile(const std::string& source, const std::string& destination, bool deleteSource) {
    StreamFile from(source, OpenMode::Read);
    if (!from.IsStreamOpen() || IsSameFile(source, destination))
        return false;
    const bool isNew = !sysAccess(destination);
    StreamFile to(destination, isNew ? OpenMode::CreatePrivate : OpenMode::Create);
    if (!to.IsStreamOpen())
        return false;
    if (isNew)
        TakeOwnerAndPermissions(destination, source);
    if (!CopyContents(from, to))
        return false;
    SyncDirectoryOf(destination);
    return !deleteSource || sysDeleteFile(source);
}

bool ReplaceFile(const std::string& replacement, const std::string& place) {
    const ScopedTarget pastCancelling(nullptr);
    const std::string target = ResolveLinks(place);
    const bool onOneDrive = DriveOfPath(replacement).letter == DriveOfPath(target).letter;
    return (onOneDrive && RenameOver(replacement, target)) ||
           CopyBesideAndRenameOver(replacement, target);
}

}  // namespace orbaxw
