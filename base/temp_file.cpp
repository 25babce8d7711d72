/*
 * Makes temporary files and directories for the current user alone. Files for which neither the
 * caller nor the frontend names a directory go into a per-user one, made when it is missing. A
 * file name is claimed by creating it exclusively, so a name already in use is never opened.
 */
#include "base/temp_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "base/frontend.h"
#include "base/path.h"
#include "base/text.h"

namespace orbaxw {
namespace {

// lstat does not follow links, so a link fails the directory test even when it leads to a private
// directory. Mode 0700 passes; 0750 does not.
bool IsPrivateDirectory(const std::string& path) {
    struct stat status;
    return lstat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode) &&
           status.st_uid == geteuid() && !(status.st_mode & (S_IRWXG | S_IRWXO));
}

}  // namespace

std::string PrivateTempDirectory() {
    std::string parent(Environment("TMPDIR"));
    if (!IsDirectory(parent))
        parent = "/tmp";
    const std::string usual =
        Format("%sorbaxw-%u", WithSlash(sysGetFullPath(parent)).c_str(), geteuid());

    // Anyone can take a name in a shared directory first. Such a name is passed over.
    std::string path = usual;
    // With the usual name taken by something unsuitable, the next tries end in -1, -2 and so on. A
    // directory left by an earlier run is used again.
    for (unsigned attempt = 1; mkdir(path.c_str(), S_IRWXU) != 0 && errno == EEXIST; ++attempt) {
        if (IsPrivateDirectory(path))
            break;
        path = Format("%s-%u", usual.c_str(), attempt);
    }
    return path;
}

std::string TempFileName(unsigned number) {
    return Format("VEVEV%03u.TMP", number);
}

std::string MakeTempDirectory() {
    std::string path = PrivateTempDirectory() + "/XXXXXX";
    return mkdtemp(path.data()) ? path : "";
}

TempFile sysGetTempFileName(std::string directory) {
    if (directory.empty())
        directory = TheFrontend().TempDirectory();
    directory = directory.empty() ? PrivateTempDirectory() : sysGetFullPath(directory);

    std::string path;
    for (unsigned number = 0; number < kTempNameCount; ++number) {
        path = WithSlash(directory) + TempFileName(number);
        if (FileHandle file = sysOpenFile(path, OpenMode::CreatePrivate))
            return {SYS_RETURN::Success, StreamFile(path, std::move(file)), FileRemover(path)};
        // Only a taken name is worth another number; other errors, such as a missing directory,
        // end the search.
        if (errno != EEXIST)
            break;
    }
    return {IsDirectory(directory) ? SYS_RETURN::Failure : SYS_RETURN::TempDirMissing,
            StreamFile(path, FileHandle())};
}

}  // namespace orbaxw
