#include "base/output_guard.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "base/errors.h"
#include "base/path.h"
#include "base/text.h"

namespace orbaxw {
namespace {

constexpr int kPassThrough = O_PATH | O_DIRECTORY | O_CLOEXEC;
constexpr int kWriteHere = O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;

std::optional<struct stat> StatusIn(const FileHandle& directory, const std::string& leaf) {
    struct stat status;
    if (fstatat(directory.Descriptor(), leaf.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0)
        return std::nullopt;
    return status;
}

FileHandle OpenIn(const FileHandle& directory, const std::string& leaf, int flags) {
    return FileHandle(openat(directory.Descriptor(), leaf.c_str(), flags, DEFFILEMODE));
}

}  // namespace

OutputGuard::OutputGuard(std::string_view target, MissingDirectory missing)
    : target_(WithSlash(target)), missing_(missing) {}

bool OutputGuard::IsSafeName(std::string_view name) {
    const std::string path = FixSlash(name);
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
    if (name.ends_with('/'))
        return IsSafeName(name) && Enter(name, false) == Entry::Entered;
    return IsSafeName(name) && Enter(DirectoryPart(name), false) == Entry::Entered &&
           StatusIn(directory_, std::string(NamePart(name)));
}

StreamFile OutputGuard::CreateFile(std::string_view name) {
    if (!EnterOrWarn(DirectoryPart(name), name))
        return {};
    FileHandle file = OpenInPlace(std::string(NamePart(name)));
    if (!file)
        Warning(WarningCode::CannotCreate, PathOf(name));
    return {PathOf(name), std::move(file)};
}

FileHandle OutputGuard::CreateDirectory(std::string_view name) {
    if (!EnterOrWarn(name, name))
        return {};
    return OpenIn(directory_, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

void OutputGuard::CheckWritten(const std::string& name, SYS_RETURN result) {
    if (result == SYS_RETURN::Failure && Exists(name))
        unlinkat(directory_.Descriptor(), std::string(NamePart(name)).c_str(), 0);
    RaiseIfUnwritten(name, result);
}

// Goes down one component at a time, so that no link is followed on the way.
OutputGuard::Entry OutputGuard::Enter(std::string_view directory, bool create) {
    if (directory_ && directory == entered_)
        return Entry::Entered;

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

FileHandle OutputGuard::OpenInPlace(const std::string& leaf) const {
    const auto createNew = [&] { return OpenIn(directory_, leaf, kWriteHere | O_CREAT | O_EXCL); };
    if (FileHandle file = createNew(); file || errno != EEXIST)
        return file;

    const auto existing = StatusIn(directory_, leaf);
    if (!existing || (archive_ && archive_->IsSameFile(FileStamp::Of(*existing))))
        return {};
    if (S_ISREG(existing->st_mode)) {
        if (!(existing->st_mode & S_IWUSR))
            return {};
        // A file with a second name is a link too: what that name shows must not change.
        if (existing->st_nlink == 1)
            return OpenIn(directory_, leaf, kWriteHere | O_TRUNC);
    }
    return unlinkat(directory_.Descriptor(), leaf.c_str(), 0) == 0 ? createNew() : FileHandle();
}

}  // namespace orbaxw
