#include "engine/archive/unpacked_file.h"

#include "base/path.h"
#include "base/temp_file.h"

namespace orbaxw {

UnpackedFile::UnpackedFile(CheckFileFormat& converter) : directory_(MakeTempDirectory()) {
    if (directory_.empty())
        Error(ErrorCode::NoZipFile);
    OutputGuard guard(directory_, MissingDirectory::Fail);
    OverwriteMode overwrite = OverwriteMode::All;
    path_ = guard.PathOf(NamePart(converter.GetFileList().front().name));
    try {
        if (converter.Extract(0, {guard, overwrite}) != ExtractResult::Written)
            Error(ErrorCode::NoZipFile);
    } catch (...) {
        Remove();
        throw;
    }
    asUnpacked_ = sysGetFileStamp(path_);
}

UnpackedFile::~UnpackedFile() {
    const std::optional<FileStamp> now = sysGetFileStamp(path_);
    if (!now || now == asUnpacked_)
        Remove();
}

void UnpackedFile::Remove() const {
    sysDeleteFile(path_);
    sysDeleteDirectory(directory_);
}

}  // namespace orbaxw
