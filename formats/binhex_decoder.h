// The reader of BinHex 4.0 files. Its one member is the data fork.
#pragma once

#include <string_view>

#include "formats/decode_file_info.h"

namespace orbaxw {

constexpr std::string_view kBinHexBanner = "(This file must be converted with BinHex 4.0)";

class KvBinHexDecode : public DecodeFileInfo {
public:
    using DecodeFileInfo::DecodeFileInfo;

    void DecodeFile() override;

private:
    WarningCode Decode(size_t member, ByteSink& sink) override;
    void FindHeader();

    uint64_t dataOffset_ = 0;
};

}  // namespace orbaxw
