// The reader of UU- and XX-encoded files, which differ only in their alphabets.
#pragma once

#include "formats/alphabet.h"
#include "formats/decode_file_info.h"

namespace orbaxw {

class KvUUDecode : public DecodeFileInfo {
public:
    KvUUDecode(StreamFile source, const Alphabet& alphabet)
        : DecodeFileInfo(std::move(source)), alphabet_(alphabet) {}

    void DecodeFile() override;

private:
    WarningCode Decode(size_t member, ByteSink& sink) override;
    bool IsEndLine(std::string_view line) const;
    bool DecodeLine(std::string_view line, Bytes& bytes) const;

    const Alphabet& alphabet_;
    uint64_t dataOffset_ = 0;
};

}  // namespace orbaxw
