// The reader of tar files. A link comes out as a copy of the member that it names.
#pragma once

#include <functional>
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
        uint64_t dataOffset = 0;  // past the map that the data of a file with holes may open with
        size_t holder = 0;  // the member whose data it is given: itself, or where its link leads
    };

    std::optional<Member> GetHeaderInfo();
    // Is given each piece of a file with holes in turn, and says whether to go on.
    using TakePiece = std::function<bool(uint64_t offset, uint64_t size)>;

    uint64_t SettleSparseMap(uint64_t dataOffset, TarHeader& header);
    std::optional<uint64_t> ReadMapInData(uint64_t dataOffset, uint64_t dataSize, uint64_t fileSize,
                                          const TakePiece& take);
    std::string ReadExtension(uint64_t size);
    void ResolveLinks();

    WarningCode Refusal(size_t member) const override;
    WarningCode Decode(size_t member, ByteSink& sink) override;
    bool CopySparse(const Member& member, ByteSink& sink);

    std::vector<Member> tarMembers_;
};

}  // namespace orbaxw
