// The reader of gzip files. However many gzip members a file has, they make one output.
#pragma once

#include "formats/decode_file_info.h"

namespace orbaxw {

bool IsGzipFile(KvStream& stream);

class KvGunzip : public DecodeFileInfo {
public:
    using DecodeFileInfo::DecodeFileInfo;

    void DecodeFile() override;

private:
    WarningCode Decode(size_t member, ByteSink& sink) override;
    bool OnlyZerosFollow();
};

}  // namespace orbaxw
