// Files that live only as long as the work that needs them.
#pragma once

#include <string>
#include <utility>

#include "base/stream.h"

namespace orbaxw {

// Deletes a file when it ends, unless told to keep it.
class FileRemover {
public:
    FileRemover() = default;
    explicit FileRemover(std::string path) : path_(std::move(path)) {}
    FileRemover(FileRemover&& other) noexcept : path_(std::exchange(other.path_, {})) {}
    FileRemover& operator=(FileRemover other) noexcept {
        std::swap(path_, other.path_);
        return *this;
    }
    ~FileRemover() {
        if (!path_.empty())
            sysDeleteFile(path_);
    }

    void Keep() { path_.clear(); }

private:
    std::string path_;
};

struct TempFile {
    SYS_RETURN result = SYS_RETURN::Failure;
    StreamFile stream;  // has the name that was tried last, also after a failure
    FileRemover remover;
};

// A directory below $TMPDIR or /tmp that no other user can enter; made when it is missing.
std::string PrivateTempDirectory();

// A new directory of its own below that one; empty when none can be made.
std::string MakeTempDirectory();

// The names that temporary files try in turn: VEVEV000.TMP to VEVEV998.TMP.
constexpr unsigned kTempNameCount = 999;
std::string TempFileName(unsigned number);

// Creates the first free one of those names, for the owner alone. Without a directory it goes where
// the user's setting says, or else into the private one.
TempFile sysGetTempFileName(std::string directory = {});

}  // namespace orbaxw
