// The one way from a name in an archive to a file or directory on disk. Whatever the name says and
// whatever links lie below the target directory, nothing outside that directory is touched.
#pragma once

#include <sys/types.h>

#include <functional>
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

// A file that the guard has opened for a name. Where something stood under that name already, the
// new file grows under a temporary name beside it, for the owner alone, and takes the name only
// once it is whole: a run that fails half way leaves the old file as it was.
class OutputFile {
public:
    OutputFile() = default;
    OutputFile(OutputFile&& other) noexcept { Swap(other); }
    OutputFile& operator=(OutputFile other) noexcept {
        Swap(other);
        return *this;
    }
    // A replacement that was not finished goes; the old file stays.
    ~OutputFile() { RemoveReplacement(); }

    bool IsOpen() const { return stream_.IsStreamOpen(); }
    StreamFile& Stream() { return stream_; }

    // For every write. A cancel ends the run, and leaves a new file as far as it got; a failure
    // takes back what was written and ends the run as a full disk.
    void Check(SYS_RETURN result);

    // Gives the file its time and attributes, which `describe` sets, and closes it. A whole file
    // takes its name. Of one that is not whole, a new file stays as far as it got, and a
    // replacement goes. False, after a warning, when the name could not be taken.
    using Describe = std::function<void(const FileHandle&)>;
    bool Close(bool whole, const Describe& describe);

private:
    friend class OutputGuard;

    void Swap(OutputFile& other) noexcept;
    bool Replaces() const { return !replacement_.empty(); }
    void RemoveReplacement();
    void Remove();

    StreamFile stream_;
    std::string shownName_;
    FileHandle directory_;
    std::string leaf_;
    std::string replacement_;  // the temporary name in the same directory, while there is one
    mode_t permissions_ = 0;   // what the replacement is to have once it takes the name
    std::optional<std::pair<uid_t, gid_t>> owner_;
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

    // An empty file to write; not open after a refusal. An existing file, a link or anything else
    // but a directory is replaced when the new file is closed whole, unless it is read-only.
    OutputFile CreateFile(std::string_view name);

    // The directory, existing or new; not open after a refusal.
    FileHandle CreateDirectory(std::string_view name);

private:
    enum class Entry { Entered, Missing, ThroughLink };

    Entry Enter(std::string_view directory, bool create);
    bool EnterOrWarn(std::string_view directory, std::string_view name);
    bool OpenInPlace(OutputFile& file) const;
    bool OpenBeside(OutputFile& file, const struct stat& existing) const;

    std::string target_;
    MissingDirectory missing_;
    std::optional<FileStamp> archive_;

    // The directory entered last stays open, since the next name is usually its neighbour.
    std::string entered_;
    FileHandle directory_;
};

}  // namespace orbaxw
