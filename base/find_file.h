// Looking for files by name or by pattern.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/attributes.h"
#include "base/dos_time.h"
#include "base/sys_file.h"

namespace orbaxw {

// For a link, all but the name describes its target.
struct SYS_FIND_DATA {
    std::string name;
    unsigned attributes = 0;
    DosTime time = 0;
    FileStamp stamp;
    bool isRegular = false;  // not a directory, pipe, socket, device or dangling link

    bool IsDirectory() const { return attributes & kAttrDirectory; }
};

// The file of exactly this name.
std::optional<SYS_FIND_DATA> LookUpFile(const std::string& path);

// A name that exists as written is that file, whatever characters it holds. Otherwise wildcards in
// its last component are matched. The matches are in name order, without "." and "..".
class FindFile {
public:
    explicit FindFile(const std::string& pattern);

    bool Found() const { return !matches_.empty(); }
    bool FoundDir() const { return Found() && matches_.front().IsDirectory(); }

    auto begin() const { return matches_.begin(); }
    auto end() const { return matches_.end(); }

private:
    std::vector<SYS_FIND_DATA> matches_;
};

// Their names in order, links left out. Nothing when the directory cannot be read.
std::optional<std::vector<std::string>> FindSubdirectories(const std::string& directory);

}  // namespace orbaxw
