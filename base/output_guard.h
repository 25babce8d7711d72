// The one way from a name in an archive to a file or directory on disk. Whatever the name says and
// whatever links lie below the target directory, nothing outside that directory is touched.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/stream.h"
#include "base/sys_file.h"

namespace orbaxw {

// What happens when the directory of an output does not exist.
enum class MissingDirectory {
    Create,
    Report,  // as an illegal path, ahead of the failure itself
    Fail,
};

// Names have slashes between their directories. Every refusal is reported as a warning.
class OutputGuard {
public:
    // An empty target is the current directory.
    OutputGuard(std::string_view target, MissingDirectory missing);

    // The archive being read, which no output may replace.
    void Protect(const FileStamp& archive) { archive_ = archive; }

    // False for a drive, a leading slash, a ".." or a NUL.
    static bool IsSafeName(std::string_view name);

    // The same test, with its warning.
    static bool Admit(std::string_view name);

    // For showing and for looking; never open it yourself.
    std::string PathOf(std::string_view name) const;

    // Whether something stands in that place, be it a link that leads nowhere.
    bool Exists(std::string_view name);

    // An empty file to write; not open after a refusal. An existing file is emptied, unless it is
    // read-only. A link is replaced.
    StreamFile CreateFile(std::string_view name);

    // The directory, existing or new; not open after a refusal.
    FileHandle CreateDirectory(std::string_view name);

    // For every write to such a file. A cancel ends the run and leaves the file; a failure takes
    // the file back and ends the run as a full disk.
    void CheckWritten(const std::string& name, SYS_RETURN result);

private:
    enum class Entry { Entered, Missing, ThroughLink };

    Entry Enter(std::string_view directory, bool create);
    bool EnterOrWarn(std::string_view directory, std::string_view name);
    FileHandle OpenInPlace(const std::string& leaf) const;

    std::string target_;
    MissingDirectory missing_;
    std::optional<FileStamp> archive_;

    // The directory entered last stays open, since the next name is usually its neighbour.
    std::string entered_;
    FileHandle directory_;
};

}  // namespace orbaxw
