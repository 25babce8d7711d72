// The host's files and directories. Nothing here shows a message.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "base/bytes.h"
#include "base/dos_time.h"

struct stat;

namespace orbaxw {

enum class SYS_RETURN { Success, Failure, TempDirMissing, Stopped };

// How a read or write ended, and how many bytes it moved all the same.
struct Transfer {
    SYS_RETURN result = SYS_RETURN::Success;
    size_t count = 0;

    bool Succeeded() const { return result == SYS_RETURN::Success; }
};

// Which file this is, and in what state.
struct FileStamp {
    uint64_t device = 0;
    uint64_t inode = 0;
    uint64_t size = 0;
    int64_t seconds = 0;
    int64_t nanoseconds = 0;

    static FileStamp Of(const struct stat& status);

    bool operator==(const FileStamp&) const = default;
    bool IsSameFile(const FileStamp& other) const {
        return device == other.device && inode == other.inode;
    }
};

class FileHandle {
public:
    FileHandle() = default;
    explicit FileHandle(int descriptor) : descriptor_(descriptor) {}
    FileHandle(FileHandle&& other) noexcept : descriptor_(std::exchange(other.descriptor_, -1)) {}
    FileHandle& operator=(FileHandle other) noexcept {
        std::swap(descriptor_, other.descriptor_);
        return *this;
    }
    ~FileHandle() { Close(); }

    explicit operator bool() const { return descriptor_ >= 0; }
    int Descriptor() const { return descriptor_; }

    // False when the system reports only now that a write was lost.
    bool Close();

private:
    int descriptor_ = -1;
};

enum class OpenMode {
    Read,           // an existing regular file
    Update,         // the same, to be written too
    Create,         // replaces what a file of that name holds
    CreateNew,      // fails when the name is taken
    CreatePrivate,  // the same, and for the owner alone
    Append,         // a file or a device, created when missing
};

FileHandle sysOpenFile(const std::string& path, OpenMode mode);

// Both poll for Cancel first. A cancelled read ends the run; a cancelled write answers Stopped.
// A read falls short only at the end of the file.
Transfer sysReadFile(const FileHandle& file, ByteSpan buffer);
Transfer sysWriteFile(const FileHandle& file, ByteView bytes);

// Ends the run for a write that did not succeed: as a user abort, or as a full disk.
void RaiseIfUnwritten(const std::string& name, SYS_RETURN result);

bool sysFileSeek(const FileHandle& file, uint64_t offset);
bool sysSetEndOfFile(const FileHandle& file, uint64_t size);
bool sysSyncFile(const FileHandle& file);
bool sysSetFileTime(const FileHandle& file, DosTime time);
bool sysSetFileTime(const FileHandle& file, const FileStamp& like);
void sysSetExecutable(const FileHandle& file, bool executable);
bool sysIsExecutable(const FileHandle& file);

// Waits for the exclusive lock that this program's writers hold while they replace the file. Only
// those who ask for it wait; closing the handle lets it go. False where the file system keeps none.
bool sysLockFile(const FileHandle& file);

std::optional<FileStamp> sysGetFileStamp(const FileHandle& file);
std::optional<FileStamp> sysGetFileStamp(const std::string& path);
bool IsSameFile(const std::string& a, const std::string& b);

// These take the name as it is written, never as a pattern.
bool sysAccess(const std::string& path);
bool IsDirectory(const std::string& path);
bool sysDeleteFile(const std::string& path);
bool sysRenameFile(const std::string& from, const std::string& to);
bool sysCreateDirectory(const std::string& path);
bool sysDeleteDirectory(const std::string& path);

// Makes the directory and those above it, as far as they are missing.
bool CreateDirectories(const std::string& path);

// Makes the names in the directory that holds this file outlast a loss of power.
void SyncDirectoryOf(const std::string& path);

std::string sysGetCurrentDirectory();
bool sysSetCurrentDirectory(const std::string& path);

// Puts the current directory back when it ends.
class ScopedDirectory {
public:
    ScopedDirectory() = default;
    ~ScopedDirectory() { sysSetCurrentDirectory(previous_); }
    ScopedDirectory(const ScopedDirectory&) = delete;
    ScopedDirectory& operator=(const ScopedDirectory&) = delete;

private:
    std::string previous_ = sysGetCurrentDirectory();
};

// Absolute and free of "." and "..". The file need not exist, and links keep their names.
std::string sysGetFullPath(std::string_view name);

// The same with every link followed; the full path when the file is missing.
std::string ResolveLinks(const std::string& path);

// $XDG_CONFIG_HOME, or ~/.config.
std::string ConfigurationDirectory();

// Empty when the variable is not set.
std::string_view Environment(const char* name);

// The switch is remembered, but this host has long names whatever it says.
enum class SYS_LFN { Automatic, On, Off };
void sysLfnSupport(SYS_LFN mode);
bool sysGetLfnSupport();

}  // namespace orbaxw
