// The reader of tar files. A link comes out as a copy of the member that it names.
#pragma once

#include <optional>
#include <vector>

#include "formats/decode_file_info.h"
#include "formats/tar_header.h"

namespace orbaxw {

bool IsTarFile(KvStream& stream);

class KvTarUnarchive : public DecodeFileInfo {
public:
    using DecodeFileInfo::DecodeFileInfo;

    void DecodeFile() override;

private:
    struct Member {
        TarHeader header;
        uint64_t dataOffset = 0;
        size_t holder = 0;  // the member whose data it is given: itself, or where its link leads
    };

    std::optional<Member> GetHeaderInfo();
    void SkipSparseBlocks(TarBlock block);
    std::string ReadExtension(uint64_t size);
    void ResolveLinks();

    WarningCode Refusal(size_t member) const override;
    WarningCode Decode(size_t member, ByteSink& sink) override;
    bool CopySparse(const Member& member, ByteSink& sink);

    std::vector<Member> tarMembers_;
};

}  // namespace orbaxw
