// Tells a foreign file from a ZIP archive, and owns the decoder that reads it.
#pragma once

#include <memory>
#include <string>

#include "base/errors.h"
#include "formats/file_format.h"
#include "formats/file_info.h"

namespace orbaxw {

class DecodeFileInfo;

class CheckFileFormat {
public:
    explicit CheckFileFormat(std::string path);
    ~CheckFileFormat();

    // Settles the type by the extension and then by the content. None means: read it as ZIP.
    void PerformCheck();

    // Lists the members. When the decoder fails the type becomes None, and GetConvErr says why.
    void Convert();

    FileFormat Type() const { return type_; }
    ErrorCode GetConvErr() const { return error_; }

    // These need a Convert that succeeded.
    const FileList& GetFileList() const;
    ExtractResult Extract(size_t member, const Destination& destination);

private:
    std::string path_;
    FileFormat type_ = FileFormat::None;
    ErrorCode error_ = ErrorCode::Quiet;
    std::unique_ptr<DecodeFileInfo> decoder_;
};

}  // namespace orbaxw
