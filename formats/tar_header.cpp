#include "formats/tar_header.h"

#include <algorithm>
#include <numeric>

#include "base/bytes.h"
#include "base/errors.h"
#include "base/text.h"

namespace orbaxw {
namespace {

struct Field {
    size_t offset;
    size_t width;

    std::string_view In(const TarBlock& block) const { return AsText(block).substr(offset, width); }
    std::string_view TextIn(const TarBlock& block) const { return UpToNul(In(block)); }
};

constexpr Field kName{0, 100};
constexpr Field kMode{100, 8};
constexpr Field kSize{124, 12};
constexpr Field kTime{136, 12};
constexpr Field kChecksum{148, 8};
constexpr Field kType{156, 1};
constexpr Field kLinkName{157, 100};
constexpr Field kMagic{257, 6};
constexpr Field kPrefix{345, 155};

constexpr uint16_t kBadMode = 0xFFFF;

// The sum of a block that holds nothing.
constexpr uint64_t kSumOfZeros = kChecksum.width * ' ';

std::optional<uint64_t> AtoO(std::string_view field) {
    size_t at = field.find_first_not_of(' ');
    if (at == std::string_view::npos)
        return std::nullopt;
    uint64_t value = 0;
    for (; at < field.size() && field[at] >= '0' && field[at] <= '7'; ++at)
        value = value * 8 + (field[at] - '0');
    const bool ends = at == field.size() || field[at] == ' ' || field[at] == '\0';
    return ends ? std::optional(value) : std::nullopt;
}

// What octal digits cannot say is written in binary, behind a byte with its top bit set.
uint64_t NumberIn(std::string_view field, ErrorCode failure) {
    constexpr uint64_t kBeyondAnyFile = uint64_t{1} << 55;
    if (field.front() == '\xFF')  // negative: a time before any that a record can hold
        return 0;
    if (field.front() & 0x80) {
        return std::accumulate(field.begin() + 1, field.end(), uint64_t{0},
                               [=](uint64_t value, uint8_t byte) {
                                   return std::min(value << 8 | byte, kBeyondAnyFile);
                               });
    }
    const std::optional<uint64_t> value = AtoO(field);
    if (!value)
        Error(failure);
    return *value;
}

// The checksum's own field counts as blanks.
uint64_t SumOf(const TarBlock& block) {
    const ByteView own = AsBytes(kChecksum.In(block));
    return std::accumulate(block.begin(), block.end(), kSumOfZeros) -
           std::accumulate(own.begin(), own.end(), uint64_t{0});
}

void ApplyPaxRecord(std::string_view key, std::string_view value, TarHeader& header) {
    if (key == "GNU.sparse.name" || (key == "path" && !header.hasSparseMap))
        header.name = value;
    else if (key == "linkpath")
        header.linkName = value;
    else if (key == "size")
        header.size = LeadingNumber(value);
    else if (key == "mtime")
        header.time = static_cast<int64_t>(LeadingNumber(value));
    else if (key == "GNU.sparse.realsize" || key == "GNU.sparse.size")
        header.sparseSize = LeadingNumber(value);
    else if (key == "GNU.sparse.major")
        header.hasSparseMap = value == "1";
}

}  // namespace

bool IsEndOfTar(const TarBlock& block) {
    return SumOf(block) == kSumOfZeros && AtoO(kChecksum.In(block));
}

bool HasTarChecksum(const TarBlock& block) {
    return SumOf(block) != kSumOfZeros && AtoO(kChecksum.In(block)) == SumOf(block);
}

TarHeader ParseTarHeader(const TarBlock& block) {
    if (static_cast<uint16_t>(AtoO(kMode.In(block)).value_or(0)) == kBadMode)
        Error(ErrorCode::TarMode);
    TarHeader header{.name = std::string(kName.TextIn(block)),
                     .linkName = std::string(kLinkName.TextIn(block)),
                     .time = static_cast<int64_t>(NumberIn(kTime.In(block), ErrorCode::TarDate)),
                     .type = kType.In(block).front()};
    header.size = NumberIn(kSize.In(block), ErrorCode::TarSize);
    if (!HasTarChecksum(block))
        Error(AtoO(kChecksum.In(block)) ? ErrorCode::TarChecksum : ErrorCode::TarChecksumMissing);
    if (kMagic.TextIn(block) == "ustar" && !kPrefix.TextIn(block).empty())
        header.name = Concat({kPrefix.TextIn(block), "/", header.name});
    return header;
}

void ApplyPaxRecords(std::string_view records, TarHeader& header) {
    while (const uint64_t length = std::min<uint64_t>(LeadingNumber(records), records.size())) {
        const std::string_view record = records.substr(0, length - 1);
        const size_t key = record.find(' ') + 1;
        if (const size_t equals = record.find('=', key); equals != std::string_view::npos)
            ApplyPaxRecord(record.substr(key, equals - key), record.substr(equals + 1), header);
        records.remove_prefix(length);
    }
}

}  // namespace orbaxw
