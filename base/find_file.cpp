#include "base/find_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <functional>
#include <memory>

#include "base/path.h"

namespace orbaxw {
namespace {

using Names = std::vector<std::string>;

std::optional<Names> ListDirectory(const std::string& path,
                                   const std::function<bool(DIR*, const dirent&)>& wanted) {
    const std::unique_ptr<DIR, int (*)(DIR*)> directory(opendir(path.empty() ? "." : path.c_str()),
                                                        closedir);
    if (!directory)
        return std::nullopt;
    Names names;
    while (const dirent* entry = readdir(directory.get())) {
        const std::string_view name = entry->d_name;
        if (name != "." && name != ".." && wanted(directory.get(), *entry))
            names.emplace_back(name);
    }
    std::sort(names.begin(), names.end());
    return names;
}

bool IsRealDirectory(DIR* directory, const dirent& entry) {
    if (entry.d_type != DT_UNKNOWN)
        return entry.d_type == DT_DIR;
    struct stat status;
    return fstatat(dirfd(directory), entry.d_name, &status, AT_SYMLINK_NOFOLLOW) == 0 &&
           S_ISDIR(status.st_mode);
}

}  // namespace

std::optional<SYS_FIND_DATA> LookUpFile(const std::string& path) {
    struct stat status;
    if (stat(path.c_str(), &status) != 0 && lstat(path.c_str(), &status) != 0)
        return std::nullopt;
    return SYS_FIND_DATA{.name = std::string(NamePart(path)),
                         .attributes = AttributesOf(path, status),
                         .time = ToDosTime(status.st_mtim.tv_sec),
                         .stamp = FileStamp::Of(status),
                         .isRegular = S_ISREG(status.st_mode)};
}

FindFile::FindFile(const std::string& pattern) {
    if (auto exact = LookUpFile(pattern)) {
        matches_.push_back(std::move(*exact));
        return;
    }
    const std::string_view wildcards = NamePart(pattern);
    if (!HasWildcards(wildcards))
        return;
    const std::string directory(DirectoryPart(pattern));
    const auto matches = [wildcards](DIR*, const dirent& entry) {
        return MatchOnDisk(wildcards, entry.d_name);
    };
    // A name that cannot be looked up is still a match, so that whoever opens it can say so.
    for (const std::string& name : ListDirectory(directory, matches).value_or(Names{}))
        matches_.push_back(LookUpFile(directory + name).value_or(SYS_FIND_DATA{name}));
}

std::optional<std::vector<std::string>> FindSubdirectories(const std::string& directory) {
    return ListDirectory(directory, IsRealDirectory);
}

}  // namespace orbaxw
