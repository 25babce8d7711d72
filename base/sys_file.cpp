/*
 * Wraps the system's calls on files, directories and paths, so that callers get handles, stamps
 * and plain results. Transfers look for a cancel once, before they begin, and then go on through
 * partial and interrupted calls until they are done, fail or, in reading, meet the end. Failures
 * come back as values, apart from a cancelled read and what RaiseIfUnwritten raises. Paths are
 * worked out as text, with realpath where links matter.
 */
#include "base/sys_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "base/errors.h"
#include "base/messages.h"
#include "base/path.h"
#include "base/text.h"

namespace orbaxw {
namespace {

constexpr mode_t kAnyoneMayWrite = 0666;
constexpr mode_t kOwnerOnly = 0600;
constexpr mode_t kExecuteBits = 0111;

bool longNames = true;

// Takes over text that the C library allocated and frees it; null, its sign of failure, becomes
// nullopt.
std::optional<std::string> TakeText(char* allocated) {
    const std::unique_ptr<char, decltype(&std::free)> text(allocated, std::free);
    return text ? std::optional<std::string>(text.get()) : std::nullopt;
}

// Opening a pipe must not wait for its other end.
FileHandle OpenRegularFile(const std::string& path, int access) {
    // The test is made on the open descriptor, so it holds for the very file that is returned.
    // Anything but a regular file is closed again.
    FileHandle file(open(path.c_str(), access | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    struct stat status;
    if (file && fstat(file.Descriptor(), &status) == 0 && S_ISREG(status.st_mode))
        return file;
    return {};
}

FileHandle CreateFile(const std::string& path, int flags, mode_t permissions) {
    return FileHandle(open(path.c_str(), flags | O_CREAT | O_NOCTTY | O_CLOEXEC, permissions));
}

}  // namespace

FileStamp FileStamp::Of(const struct stat& status) {
    return {status.st_dev, status.st_ino, static_cast<uint64_t>(status.st_size),
            status.st_mtim.tv_sec, status.st_mtim.tv_nsec};
}

bool FileHandle::Close() {
    // The descriptor is forgotten before the result is known: Linux releases it even when close
    // reports an error, and a second close could hit another file. Closing an empty handle
    // succeeds.
    return descriptor_ < 0 || close(std::exchange(descriptor_, -1)) == 0;
}

FileHandle sysOpenFile(const std::string& path, OpenMode mode) {
    switch (mode) {
    case OpenMode::Read:
        return OpenRegularFile(path, O_RDONLY);
    case OpenMode::Update:
        return OpenRegularFile(path, O_RDWR);
    case OpenMode::Create:
        return CreateFile(path, O_RDWR | O_TRUNC, kAnyoneMayWrite);
    case OpenMode::CreateNew:
        // O_EXCL fails when the name exists, even as a link that leads nowhere.
        return CreateFile(path, O_RDWR | O_EXCL, kAnyoneMayWrite);
    case OpenMode::CreatePrivate:
        return CreateFile(path, O_RDWR | O_EXCL, kOwnerOnly);
    case OpenMode::Append:
        // The system puts each write at the end, whatever the offset. There is no test for a
        // regular file here, so a device can be opened too.
        return CreateFile(path, O_WRONLY | O_APPEND, kAnyoneMayWrite);
    }
    return {};
}

Transfer sysReadFile(const FileHandle& file, ByteSpan buffer) {
    // A cancelled read raises its error at once, while a cancelled write returns Stopped, which
    // gives the caller a chance to clean up first.
    if (CheckForCancel())
        Error(ErrorCode::ReadCancelled);
    size_t done = 0;
    while (done < buffer.size()) {
        const ssize_t count = read(file.Descriptor(), &buffer[done], buffer.size() - done);
        // The end of the file is a success with a short count.
        if (count == 0)
            break;
        if (count > 0)
            done += count;
        else if (errno != EINTR)
            return {SYS_RETURN::Failure, done};
    }
    return {SYS_RETURN::Success, done};
}

Transfer sysWriteFile(const FileHandle& file, ByteView bytes) {
    if (CheckForCancel())
        return {SYS_RETURN::Stopped};
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t count = write(file.Descriptor(), &bytes[done], bytes.size() - done);
        // A count of 0 is taken as a failure, since trying again might never end.
        if (count > 0)
            done += count;
        else if (count == 0 || errno != EINTR)
            return {SYS_RETURN::Failure, done};
    }
    return {SYS_RETURN::Success, done};
}

void RaiseIfUnwritten(const std::string& name, SYS_RETURN result) {
    if (result == SYS_RETURN::Stopped)
        ThrowUserAbort();
    // Every result but Success and Stopped is reported as a full disk.
    if (result != SYS_RETURN::Success)
        Error(ErrorCode::DiskFull, name);
}

bool sysFileSeek(const FileHandle& file, uint64_t offset) {
    return lseek(file.Descriptor(), static_cast<off_t>(offset), SEEK_SET) >= 0;
}

bool sysSetEndOfFile(const FileHandle& file, uint64_t size) {
    return ftruncate(file.Descriptor(), static_cast<off_t>(size)) == 0;
}

bool sysSyncFile(const FileHandle& file) {
    return fsync(file.Descriptor()) == 0 || errno == EINVAL;  // some file systems cannot
}

bool sysSetFileTime(const FileHandle& file, DosTime time) {
    return sysSetFileTime(file, FileStamp{.seconds = FromDosTime(time)});
}

bool sysSetFileTime(const FileHandle& file, const FileStamp& like) {
    // The first entry is the access time, which stays as it is; the second is the modification
    // time.
    const timespec times[] = {{0, UTIME_OMIT}, {like.seconds, like.nanoseconds}};
    return futimens(file.Descriptor(), times) == 0;
}

// Whoever may read the file may run it.
void sysSetExecutable(const FileHandle& file, bool executable) {
    struct stat status;
    if (fstat(file.Descriptor(), &status) != 0)
        return;
    // Shifting right by 2 moves each read bit onto the execute bit of the same class: 0644 becomes
    // 0755, and 0640 becomes 0750. The old execute bits are cleared first, so they do not linger.
    const mode_t plain = status.st_mode & ACCESSPERMS & ~kExecuteBits;
    fchmod(file.Descriptor(), executable ? plain | (plain >> 2 & kExecuteBits) : plain);
}

bool sysIsExecutable(const FileHandle& file) {
    struct stat status;
    return fstat(file.Descriptor(), &status) == 0 && (status.st_mode & S_IXUSR);
}

// Waits until the lock is free. It belongs to the open file and goes when the last descriptor of
// that opening is closed.
bool sysLockFile(const FileHandle& file) {
    for (;;) {
        if (flock(file.Descriptor(), LOCK_EX) == 0)
            return true;
        if (errno != EINTR)
            return false;
    }
}

std::optional<FileStamp> sysGetFileStamp(const FileHandle& file) {
    struct stat status;
    if (fstat(file.Descriptor(), &status) != 0)
        return std::nullopt;
    return FileStamp::Of(status);
}

std::optional<FileStamp> sysGetFileStamp(const std::string& path) {
    struct stat status;
    // stat follows links, so the stamp is that of the file a link leads to.
    if (stat(path.c_str(), &status) != 0)
        return std::nullopt;
    return FileStamp::Of(status);
}

bool IsSameFile(const std::string& a, const std::string& b) {
    // When either file cannot be looked at, the answer is false.
    const auto first = sysGetFileStamp(a);
    const auto second = sysGetFileStamp(b);
    return first && second && first->IsSameFile(*second);
}

bool sysAccess(const std::string& path) {
    // Follows links, so one that leads nowhere counts as absent.
    return access(path.c_str(), F_OK) == 0;
}

bool IsDirectory(const std::string& path) {
    struct stat status;
    return stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

bool sysDeleteFile(const std::string& path) {
    return unlink(path.c_str()) == 0;
}

bool sysRenameFile(const std::string& from, const std::string& to) {
    return std::rename(from.c_str(), to.c_str()) == 0;
}

bool sysCreateDirectory(const std::string& path) {
    return mkdir(path.c_str(), ACCESSPERMS) == 0;
}

bool sysDeleteDirectory(const std::string& path) {
    return rmdir(path.c_str()) == 0;
}

// The search starts behind a leading slash, so "/a/b" makes "/a" and then "/a/b". Single failures
// are ignored because a parent that exists already is one of them; the test at the end decides.
bool CreateDirectories(const std::string& path) {
    for (size_t slash = 0; slash != std::string::npos;) {
        slash = path.find('/', slash + 1);
        sysCreateDirectory(path.substr(0, slash));
    }
    return IsDirectory(path);
}

void SyncDirectoryOf(const std::string& path) {
    // Syncing a directory makes its entries last, such as a file just created or renamed there.
    sysSyncFile(FileHandle(open(ParentDirectory(path).c_str(), O_DIRECTORY | O_CLOEXEC)));
}

std::string sysGetCurrentDirectory() {
    return TakeText(getcwd(nullptr, 0)).value_or("/");
}

bool sysSetCurrentDirectory(const std::string& path) {
    return chdir(path.c_str()) == 0;
}

std::string sysGetFullPath(std::string_view name) {
    std::string path = name.starts_with('/') ? "/" : sysGetCurrentDirectory();
    for (const std::string_view component : Split(name, '/')) {
        // If "/a/link" leads to "/x/y", then "/a/link/../b" gives "/x/b". Where realpath fails, as
        // for a path that does not exist, the parent is taken from the text.
        if (component == "..")  // the way up from a link starts at its target
            path = ParentDirectory(TakeText(realpath(path.c_str(), nullptr)).value_or(path));
        else if (!component.empty() && component != ".")
            path.append(path == "/" ? "" : "/").append(component);
    }
    return path;
}

std::string ResolveLinks(const std::string& path) {
    // realpath needs the whole path to exist; otherwise the result is the full path as text.
    return TakeText(realpath(path.c_str(), nullptr)).value_or(sysGetFullPath(path));
}

std::string ConfigurationDirectory() {
    // A relative or empty value is passed over in favour of the home directory.
    if (const std::string_view chosen = Environment("XDG_CONFIG_HOME"); chosen.starts_with('/'))
        return std::string(chosen);
    return Concat({Environment("HOME"), "/.config"});
}

// The view points into the environment itself and lasts until the variable is changed. An unset
// variable looks like an empty one.
std::string_view Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

void sysLfnSupport(SYS_LFN mode) {
    // Other modes leave the setting as it was.
    if (mode == SYS_LFN::Automatic || mode == SYS_LFN::On || mode == SYS_LFN::Off)
        longNames = mode != SYS_LFN::Off;
}

bool sysGetLfnSupport() {
    return longNames;
}

}  // namespace orbaxw
