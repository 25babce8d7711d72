// An archive that was taken out of an encoded or gzip file in order to be opened.
#pragma once

#include <optional>
#include <string>

#include "base/sys_file.h"
#include "formats/check_file_format.h"

namespace orbaxw {

// It lies in a temporary directory of its own, and goes with this object unless it was changed.
class UnpackedFile {
public:
    // Unpacks the first member; failing that is an error.
    explicit UnpackedFile(CheckFileFormat& converter);
    ~UnpackedFile();
    UnpackedFile(const UnpackedFile&) = delete;
    UnpackedFile& operator=(const UnpackedFile&) = delete;

    const std::string& Path() const { return path_; }

private:
    void Remove() const;

    std::string directory_;
    std::string path_;
    std::optional<FileStamp> asUnpacked_;
};

}  // namespace orbaxw
