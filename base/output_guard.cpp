/*
 * Turns a name from an archive into an open file or directory below the target. The name is tested
 * as text, then its directory is entered one descriptor at a time, and the file is created there
 * exclusively or, when the leaf is taken, under a temporary name beside it. An OutputFile carries
 * its own directory descriptor, so the guard can move on to other names while it is open. The
 * caller writes through its stream, passes the results to Check and ends with Close, which renames
 * a replacement over the old name.
 */
#include "base/output_guard.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "base/errors.h"
#include "base/path.h"
#include "base/temp_file.h"
#include "base/text.h"

namespace orbaxw {
namespace {

// An O_PATH descriptor needs no read permission on the directory and serves as the base of the *at
// calls.
constexpr int kPassThrough = O_PATH | O_DIRECTORY | O_CLOEXEC;
constexpr int kWriteHere = O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;

// A link is described itself and not its target, so one that leads nowhere still counts as
// existing.
std::optional<struct stat> StatusIn(const FileHandle& directory, const std::string& leaf) {
    struct stat status;
    if (fstatat(directory.Descriptor(), leaf.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0)
        return std::nullopt;
    return status;
}

FileHandle OpenIn(const FileHandle& directory, const std::string& leaf, int flags,
                  mode_t permissions = DEFFILEMODE) {
    return FileHandle(openat(directory.Descriptor(), leaf.c_str(), flags, permissions));
}

// What a file made with the default permissions gets.
mode_t NewFilePermissions() {
    // umask tells the old mask only while it sets a new one, hence the second call. A mask of 022
    // gives 0666 & ~022 = 0644.
    const mode_t mask = umask(0);
    umask(mask);
    return DEFFILEMODE & ~mask;
}

}  // namespace

// The removal comes first because RaiseIfUnwritten then raises the error.
void OutputFile::Check(SYS_RETURN result) {
    if (result == SYS_RETURN::Failure)
        Remove();
    else if (result == SYS_RETURN::Stopped)
        RemoveReplacement();
    RaiseIfUnwritten(shownName_, result);
}

bool OutputFile::Close(bool whole, const Describe& describe) {
    if (!whole && Replaces()) {
        RemoveReplacement();
        return false;
    }
    // Flushed before `describe` runs, since a later write would change the modification time set
    // there.
    Check(stream_.Flush());
    const FileHandle& handle = stream_.StreamHandle();
    if (Replaces()) {
        // The mode is set while the file is still ours: after fchown an unprivileged process could
        // no longer change it.
        fchmod(handle.Descriptor(), permissions_);
        if (owner_ && fchown(handle.Descriptor(), owner_->first, owner_->second) != 0)
            owner_.reset();  // not every user may give a file away
    }
    describe(handle);
    Check(stream_.CloseStream());
    if (!Replaces())
        return true;

    // Both names are relative to one directory descriptor, and a rename replaces a link itself,
    // not the file it leads to.
    if (renameat(directory_.Descriptor(), replacement_.c_str(), directory_.Descriptor(),
                 leaf_.c_str()) != 0) {
        RemoveReplacement();
        Warning(WarningCode::CannotCreate, shownName_);
        return false;
    }
    // The rename comes after the last byte, so a run that fails, however it fails, leaves the old
    // file or the new one whole. Neither the file nor its directory is synced: that would cost a
    // wait for the disk with every file, and after a loss of power the file system decides (ext4,
    // by default, writes a file that is renamed over another before the rename itself).
    replacement_.clear();
    return true;
}

// Moving and assigning both rest on this, so a new field must be added here. A moved-from object
// ends up with an empty replacement_, and its destructor removes nothing.
void OutputFile::Swap(OutputFile& other) noexcept {
    std::swap(stream_, other.stream_);
    std::swap(shownName_, other.shownName_);
    std::swap(directory_, other.directory_);
    std::swap(leaf_, other.leaf_);
    std::swap(replacement_, other.replacement_);
    std::swap(permissions_, other.permissions_);
    std::swap(owner_, other.owner_);
}

void OutputFile::RemoveReplacement() {
    if (!Replaces())
        return;
    // Assigning an empty stream drops the bytes still buffered instead of writing them to a file
    // that is about to go.
    stream_ = StreamFile();
    unlinkat(directory_.Descriptor(), replacement_.c_str(), 0);
    replacement_.clear();
}

void OutputFile::Remove() {
    if (Replaces()) {
        RemoveReplacement();
    } else if (directory_) {
        stream_ = StreamFile();
        unlinkat(directory_.Descriptor(), leaf_.c_str(), 0);
    }
}

OutputGuard::OutputGuard(std::string_view target, MissingDirectory missing)
    : target_(WithSlash(target)), missing_(missing) {}

bool OutputGuard::IsSafeName(std::string_view name) {
    const std::string path = FixSlash(name);
    // The added slashes let one search find ".." at the start, in the middle and at the end:
    // "a/.." becomes "/a/../", while "a..b" passes. A NUL would cut the name short at c_str().
    return !StartsWithDrive(path) && !path.starts_with('/') &&
           path.find('\0') == std::string::npos &&
           Concat({"/", path, "/"}).find("/../") == std::string::npos;
}

bool OutputGuard::Admit(std::string_view name) {
    const bool safe = IsSafeName(name);
    if (!safe)
        Warning(WarningCode::IllegalPath, name);
    return safe;
}

std::string OutputGuard::PathOf(std::string_view name) const {
    return Concat({target_, name});
}

bool OutputGuard::Exists(std::string_view name) {
    // Such a name is all directory and has no name part to look up. Looking creates nothing on the
    // way.
    if (name.ends_with('/'))
        return IsSafeName(name) && Enter(name, false) == Entry::Entered;
    return IsSafeName(name) && Enter(DirectoryPart(name), false) == Entry::Entered &&
           StatusIn(directory_, std::string(NamePart(name)));
}

OutputFile OutputGuard::CreateFile(std::string_view name) {
    OutputFile file;
    if (!EnterOrWarn(DirectoryPart(name), name))
        return file;
    file.shownName_ = name;
    file.leaf_ = NamePart(name);
    // The guard's own descriptor is replaced when another directory is entered, so the file keeps
    // a duplicate.
    file.directory_ = FileHandle(fcntl(directory_.Descriptor(), F_DUPFD_CLOEXEC, 0));
    if (!file.directory_ || !OpenInPlace(file))
        Warning(WarningCode::CannotCreate, PathOf(name));
    return file;
}

FileHandle OutputGuard::CreateDirectory(std::string_view name) {
    if (!EnterOrWarn(name, name))
        return {};
    // Opened anew for reading, because an O_PATH descriptor is refused by calls such as fchmod.
    return OpenIn(directory_, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

// Goes down one component at a time, so that no link is followed on the way.
OutputGuard::Entry OutputGuard::Enter(std::string_view directory, bool create) {
    // directory_ is tested too, since entered_ starts out empty and would equal the empty
    // directory of a top-level name.
    if (directory_ && directory == entered_)
        return Entry::Entered;

    // The target itself may be a link; O_NOFOLLOW applies to the components below it.
    const std::string top = target_.empty() ? "." : target_;
    FileHandle current(open(top.c_str(), kPassThrough));
    if (!current && create && CreateDirectories(top))
        current = FileHandle(open(top.c_str(), kPassThrough));

    for (const std::string_view piece : Split(directory, '/')) {
        if (piece.empty() || !current)
            continue;
        const std::string component(piece);
        FileHandle next = OpenIn(current, component, kPassThrough | O_NOFOLLOW);
        if (!next) {
            // A failed open does not say whether a link was in the way, so the component is looked
            // at again.
            if (const auto status = StatusIn(current, component);
                status && S_ISLNK(status->st_mode))
                return Entry::ThroughLink;
            if (create && mkdirat(current.Descriptor(), component.c_str(), ACCESSPERMS) == 0)
                next = OpenIn(current, component, kPassThrough | O_NOFOLLOW);
        }
        current = std::move(next);
    }
    if (!current)
        return Entry::Missing;
    // The two change together and only after success, so a failed walk leaves the previous pair
    // usable.
    directory_ = std::move(current);
    entered_ = directory;
    return Entry::Entered;
}

bool OutputGuard::EnterOrWarn(std::string_view directory, std::string_view name) {
    if (!Admit(name))
        return false;
    const Entry entry = Enter(directory, missing_ == MissingDirectory::Create);
    if (entry == Entry::ThroughLink)
        Warning(WarningCode::IllegalPath, name);
    if (entry == Entry::Missing) {
        if (missing_ == MissingDirectory::Report)
            Warning(WarningCode::IllegalPath, ParentDirectory(PathOf(name)));
        Warning(WarningCode::CannotCreate, PathOf(name));
    }
    return entry == Entry::Entered;
}

bool OutputGuard::OpenInPlace(OutputFile& file) const {
    FileHandle created = OpenIn(file.directory_, file.leaf_, kWriteHere | O_CREAT | O_EXCL);
    // For errors other than EEXIST the empty handle goes into the stream as well, and IsOpen gives
    // false.
    if (created || errno != EEXIST) {
        file.stream_ = StreamFile(PathOf(file.shownName_), std::move(created));
        return file.IsOpen();
    }
    const auto existing = StatusIn(file.directory_, file.leaf_);
    if (!existing || S_ISDIR(existing->st_mode) ||
        (archive_ && archive_->IsSameFile(FileStamp::Of(*existing))))
        return false;
    // A rename needs no write permission on the file it replaces, so a read-only file has to be
    // refused here.
    if (S_ISREG(existing->st_mode) && !(existing->st_mode & S_IWUSR))
        return false;
    return OpenBeside(file, *existing);
}

// A file with a second name is a link too, and what that name shows does not change: the new file
// takes the old one's owner and permissions only where the old one had a single name.
bool OutputGuard::OpenBeside(OutputFile& file, const struct stat& existing) const {
    const bool inheritsOwner = S_ISREG(existing.st_mode) && existing.st_nlink == 1;
    file.permissions_ = inheritsOwner ? existing.st_mode & ACCESSPERMS : NewFilePermissions();
    if (inheritsOwner && (existing.st_uid != geteuid() || existing.st_gid != getegid()))
        file.owner_.emplace(existing.st_uid, existing.st_gid);

    const std::string directory(DirectoryPart(file.shownName_));
    for (unsigned number = 0; number < kTempNameCount; ++number) {
        const std::string leaf = TempFileName(number);
        FileHandle created =
            OpenIn(file.directory_, leaf, kWriteHere | O_CREAT | O_EXCL, S_IRUSR | S_IWUSR);
        if (created) {
            // Noted only once the file has been made, so that clean-up cannot unlink someone
            // else's file of that name.
            file.replacement_ = leaf;
            file.stream_ = StreamFile(PathOf(directory + leaf), std::move(created));
            return true;
        }
        // A taken name is worth another try; other errors would meet the next name too.
        if (errno != EEXIST)
            break;
    }
    return false;
}

}  // namespace orbaxw
