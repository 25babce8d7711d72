/*
 * Turns a header block into a TarHeader, which later input then corrects. ParseTarHeader comes
 * first, ApplyPaxRecords overrides its fields, and ReadSparseBlock adds slots for as long as the
 * map says that it goes on. A bad size or time in the header raises an error, while a bad number
 * in a sparse map only clears isSound. SparseMap::Check needs the final data size and the whole
 * map, so it follows all of these.
 */
#include "formats/tar_header.h"

#include <algorithm>
#include <charconv>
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
constexpr Field kSparseSize{483, 12};

// The oldest form of a file with holes keeps its map in slots of an offset and a size: four in the
// header, then 21 in each block behind it as long as the last says that another follows.
struct SparseSlots {
    size_t first;
    size_t count;
    size_t goesOn;
};

// Each slot takes 24 bytes: four from 386 end at 482, and 21 from 0 end at 504, where the flag
// stands.
constexpr SparseSlots kSlotsInHeader{386, 4, 482};
constexpr SparseSlots kSlotsInBlock{0, 21, 504};
constexpr size_t kSlotWidth = 12;

constexpr uint16_t kBadMode = 0xFFFF;

// The sum of a block that holds nothing.
constexpr uint64_t kSumOfZeros = kChecksum.width * ' ';

// Reads "0000644" and a NUL as 420. A field of blanks or one like "64x" gives nothing, but a field
// of NULs gives 0, on which IsEndOfTar relies.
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
std::optional<uint64_t> NumberIn(std::string_view field) {
    constexpr uint64_t kBeyondAnyFile = uint64_t{1} << 55;
    if (field.front() == '\xFF')  // negative: a time before any that a record can hold
        return 0;
    if (field.front() & 0x80) {
        return std::accumulate(field.begin() + 1, field.end(), uint64_t{0},
                               [=](uint64_t value, uint8_t byte) {
                                   // The cap at each step keeps the next shift within 64 bits,
                                   // since 2^55 shifted by 8 is 2^63.
                                   return std::min(value << 8 | byte, kBeyondAnyFile);
                               });
    }
    return AtoO(field);
}

uint64_t NumberIn(std::string_view field, ErrorCode failure) {
    const std::optional<uint64_t> value = NumberIn(field);
    if (!value)
        Error(failure);
    // Relies on Error not returning.
    return *value;
}

// The checksum's own field counts as blanks.
uint64_t SumOf(const TarBlock& block) {
    // Eight blanks of 32 make 256, the sum of a block of zeros.
    const ByteView own = AsBytes(kChecksum.In(block));
    return std::accumulate(block.begin(), block.end(), kSumOfZeros) -
           std::accumulate(own.begin(), own.end(), uint64_t{0});
}

void ReadSlots(const TarBlock& block, SparseSlots slots, SparseMap& map) {
    for (size_t slot = 0; slot < slots.count; ++slot) {
        const Field offset{slots.first + 2 * slot * kSlotWidth, kSlotWidth};
        const Field size{offset.offset + kSlotWidth, kSlotWidth};
        if (offset.In(block).front() == '\0')  // unused, as are those behind it
            break;
        // A bad number is stored as 0, so that offsets and sizes stay in step.
        map.Add(NumberIn(offset.In(block)));
        map.Add(NumberIn(size.In(block)));
    }
    // Counted from all numbers so far: four slots in the header and 21 in the next block make 25.
    map.count = map.numbers.size() / 2;
    map.goesOn = block[slots.goesOn] != 0;
}

// The record forms give the map as a list, or each number a record of its own, or say that the
// data opens with it.
void ApplySparseRecord(std::string_view key, std::string_view value, SparseMap& map) {
    if (key == "size" || key == "realsize") {
        map.fileSize = map.Take(DecimalNumber(value));
    } else if (key == "numblocks") {
        map.count = map.Take(DecimalNumber(value));
    } else if (key == "offset" || key == "numbytes") {
        // Offsets belong at even places and sizes at odd ones, so a second offset without a size
        // between them marks the map as wrong.
        if ((key == "offset") != (map.numbers.size() % 2 == 0))
            map.isSound = false;
        map.Add(DecimalNumber(value));
    } else if (key == "map") {
        for (const std::string_view number : Split(value, ','))
            map.Add(DecimalNumber(number));
    } else if (key == "major") {
        map.inData = value == "1";
    }
}

void ApplyPaxRecord(std::string_view key, std::string_view value, TarHeader& header) {
    constexpr std::string_view kSparse = "GNU.sparse.";
    // Depends on the order of the records: a path ahead of the major record is still taken.
    // GNU.sparse.name, applied last, overrides it in either case.
    const bool mapInData = header.sparse && header.sparse->inData;
    if (key == "path" && !mapInData)
        header.name = value;
    else if (key == "linkpath")
        header.linkName = value;
    else if (key == "size")
        header.size = LeadingNumber(value);
    else if (key == "mtime")
        header.time = static_cast<int64_t>(LeadingNumber(value));
    else if (key.starts_with(kSparse))
        ApplySparseRecord(key.substr(kSparse.size()), value,
                          header.sparse ? *header.sparse : header.sparse.emplace());
}

}  // namespace

bool IsEndOfTar(const TarBlock& block) {
    // Bytes are unsigned, so this sum means that each one outside the checksum field is zero.
    return SumOf(block) == kSumOfZeros && AtoO(kChecksum.In(block));
}

bool HasTarChecksum(const TarBlock& block) {
    // A checksum that cannot be read compares unequal to any sum, so such a block fails too.
    return SumOf(block) != kSumOfZeros && AtoO(kChecksum.In(block)) == SumOf(block);
}

TarHeader ParseTarHeader(const TarBlock& block) {
    // Only the low 16 bits count, so octal 177777 and 777777 both fail. A mode that cannot be read
    // passes as 0.
    if (static_cast<uint16_t>(AtoO(kMode.In(block)).value_or(0)) == kBadMode)
        Error(ErrorCode::TarMode);
    TarHeader header{.name = std::string(kName.TextIn(block)),
                     .linkName = std::string(kLinkName.TextIn(block)),
                     .time = static_cast<int64_t>(NumberIn(kTime.In(block), ErrorCode::TarDate)),
                     .type = kType.In(block).front()};
    header.size = NumberIn(kSize.In(block), ErrorCode::TarSize);
    if (!HasTarChecksum(block))
        Error(AtoO(kChecksum.In(block)) ? ErrorCode::TarChecksum : ErrorCode::TarChecksumMissing);
    // The magic must have a NUL right behind its five letters. With a blank there the prefix is
    // not used; the slots of the oldest sparse form lie within the same bytes.
    if (kMagic.TextIn(block) == "ustar" && !kPrefix.TextIn(block).empty())
        header.name = Concat({kPrefix.TextIn(block), "/", header.name});
    if (header.type == kTarOldSparse) {
        SparseMap& map = header.sparse.emplace();
        map.fileSize = map.Take(NumberIn(kSparseSize.In(block)));
        ReadSlots(block, kSlotsInHeader, map);
    }
    return header;
}

// The name of a file with holes is its own, whatever the records around it say.
void ApplyPaxRecords(std::string_view records, TarHeader& header) {
    std::optional<std::string_view> sparseName;
    // The length counts the whole record, itself and the line end included: "9 path=a" and its LF
    // are 9 bytes. One that is too long is cut to what remains, and 0 ends the loop.
    while (const uint64_t length = std::min<uint64_t>(LeadingNumber(records), records.size())) {
        const std::string_view record = records.substr(0, length - 1);
        const size_t key = record.find(' ') + 1;
        if (const size_t equals = record.find('=', key); equals != std::string_view::npos) {
            const std::string_view name = record.substr(key, equals - key);
            const std::string_view value = record.substr(equals + 1);
            if (name == "GNU.sparse.name")
                sparseName = value;
            else
                ApplyPaxRecord(name, value, header);
        }
        records.remove_prefix(length);
    }
    if (sparseName)
        header.name = *sparseName;
}

void ReadSparseBlock(const TarBlock& block, SparseMap& map) {
    ReadSlots(block, kSlotsInBlock, map);
}

std::optional<uint64_t> DecimalNumber(std::string_view text) {
    uint64_t number = 0;
    const char* const end = text.data() + text.size();
    const auto [stop, failure] = std::from_chars(text.data(), end, number);
    // Trailing characters, an empty text and a number beyond 64 bits all give nothing.
    return failure == std::errc() && stop == end ? std::optional(number) : std::nullopt;
}

uint64_t SparseMap::Take(std::optional<uint64_t> number) {
    // Once false, it stays false, whatever good numbers follow.
    isSound = isSound && number;
    return number.value_or(0);
}

bool SparsePieces::Fit(uint64_t offset, uint64_t size) {
    // Testing the offset first keeps the subtraction from wrapping, and no sum is formed that
    // could overflow. For a file of 1000 with 300 bytes of data, 200 at 0 fits, but then 200 at
    // 500 does not, as only 100 are left.
    if (offset < end_ || offset > fileSize_ || size > fileSize_ - offset || size > dataLeft_)
        return false;
    end_ = offset + size;
    dataLeft_ -= size;
    return true;
}

void SparseMap::Check(uint64_t dataSize) {
    SparsePieces pieces(fileSize, dataSize);
    // IsWhole makes sure that the numbers come in pairs before the second of a pair is read. A
    // count of 0 with no numbers passes: the file is one hole.
    for (size_t at = 0; isSound && IsWhole() && at < numbers.size(); at += 2)
        isSound = pieces.Fit(numbers[at], numbers[at + 1]);
    if (!isSound || !IsWhole()) {
        // The cleared flag outlives the numbers, and KvTarUnarchive::Refusal turns it into a
        // warning.
        isSound = false;
        numbers = {};
    }
}

}  // namespace orbaxw
