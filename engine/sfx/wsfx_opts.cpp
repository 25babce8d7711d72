// The record: a signature, the writer's version and the version needed; then, scrambled, the size
// of the body and the body: its kind, the flags, five texts in fields of fixed size, and a zero.
#include "engine/sfx/wsfx_opts.h"

#include <algorithm>
#include <array>
#include <optional>

#include "base/frontend.h"
#include "base/text.h"
#include "engine/archive/zip_file.h"

namespace orbaxw {
namespace {

constexpr uint32_t kSignature = 0x0A09764B;
constexpr uint16_t kVersion = 20;
constexpr uint16_t kKind = 2;

constexpr size_t kVersionOffset = 4;
constexpr size_t kVersionNeededOffset = 6;
constexpr size_t kBodySizeOffset = 8;  // scrambling starts here
constexpr size_t kKindOffset = 12;
constexpr size_t kFlagsOffset = 14;
constexpr size_t kClosingOffset = 2136;
constexpr size_t kRecordSize = 2140;

// Readers look for the record at multiples of its header's size, and only so far.
constexpr size_t kHeaderSize = 12;
constexpr size_t kSearchLimit = 25000 * kHeaderSize;
constexpr uint32_t kBodySize = kRecordSize - kHeaderSize;

constexpr uint16_t kFlagOverwriteAlways = 0x0004;
constexpr uint16_t kFlagOverwriteNever = 0x0008;
constexpr uint16_t kFlagRun = 0x0040;

constexpr std::pair<bool WsfxOpts::*, uint16_t> kSwitches[] = {
    {&WsfxOpts::subdir, 0x0001},
    {&WsfxOpts::messages, 0x0010},
    {&WsfxOpts::group, 0x0100},
    {&WsfxOpts::assoc, 0x0400},
};

// A field is its length, its identifier, the room for its text, and two zero bytes.
struct TextField {
    std::string WsfxOpts::*text;
    size_t offset;
    uint16_t identifier;
    size_t room = WsfxOpts::kTextSize;

    uint32_t Length() const { return room + 3; }
    size_t IdentifierOffset() const { return offset + 4; }
    size_t TextOffset() const { return offset + 6; }
};

constexpr TextField kFields[] = {
    {&WsfxOpts::path, 16, 1},          {&WsfxOpts::dde, 284, 3, WsfxOpts::kGroupTextSize},
    {&WsfxOpts::assocList, 1332, 4},   {&WsfxOpts::caption, 1600, 5},
    {&WsfxOpts::commandLine, 1868, 2},
};

using Record = std::array<uint8_t, kRecordSize>;

// Its own inverse. The key is the offset at which the record lies in the file.
void XorBuf(ByteSpan record, uint64_t offset) {
    for (uint8_t& byte : record.subspan(kBodySizeOffset))
        byte ^= static_cast<uint8_t>(++offset);
}

Record ToRecord(const WsfxOpts& options) {
    uint16_t flags = options.commandLine.empty() ? 0 : kFlagRun;
    if (options.overwrite != OverwriteMode::Prompt)
        flags |=
            options.overwrite == OverwriteMode::All ? kFlagOverwriteAlways : kFlagOverwriteNever;
    for (const auto& [member, flag] : kSwitches)
        flags |= options.*member ? flag : 0;

    Record record{};
    Store(record.data(), kSignature);
    Store(&record[kVersionOffset], kVersion);
    Store(&record[kVersionNeededOffset], kVersion);
    Store(&record[kBodySizeOffset], kBodySize);
    Store(&record[kKindOffset], kKind);
    Store(&record[kFlagsOffset], flags);
    for (const TextField& field : kFields) {
        Store(&record[field.offset], field.Length());
        Store(&record[field.IdentifierOffset()], field.identifier);
        std::ranges::copy(FirstBytes(options.*field.text, field.room), &record[field.TextOffset()]);
    }
    return record;
}

bool Test(const Record& record) {
    const auto hasHeader = [&](const TextField& field) {
        return Load<uint32_t>(&record[field.offset]) == field.Length() &&
               Load<uint16_t>(&record[field.IdentifierOffset()]) == field.identifier;
    };
    return Load<uint16_t>(&record[kKindOffset]) == kKind &&
           std::ranges::all_of(kFields, hasHeader) && Load<uint32_t>(&record[kClosingOffset]) == 0;
}

WsfxOpts FromRecord(const Record& record) {
    WsfxOpts options;
    for (const TextField& field : kFields) {
        const std::string_view room =
            AsText(ByteView(record).subspan(field.TextOffset(), field.room));
        options.*field.text = UpToNul(room);
    }
    const auto flags = Load<uint16_t>(&record[kFlagsOffset]);
    for (const auto& [member, flag] : kSwitches)
        options.*member = flags & flag;
    if (flags & (kFlagOverwriteAlways | kFlagOverwriteNever))
        options.overwrite = flags & kFlagOverwriteNever ? OverwriteMode::Never : OverwriteMode::All;
    if (!(flags & kFlagRun))
        options.commandLine.clear();
    options.group &= !options.dde.empty();
    options.assoc &= !options.assocList.empty();
    return options;
}

// This code is part of the stub, and so lies ahead of the record. It must not hold the signature
// itself, or the search might stop there.
bool IsSignature(uint32_t word) {
    static const volatile uint32_t kInverted = ~kSignature;
    return ~word == kInverted;
}

// Reads up to and including the record's header, and says where that began.
std::optional<uint64_t> FindSignature(KvStream& stream, ByteSpan header) {
    stream.RewindStream();
    for (uint64_t offset = 0; offset < kSearchLimit; offset += kHeaderSize) {
        if (stream.ReadStream(header).count < kHeaderSize)
            break;
        if (IsSignature(Load<uint32_t>(header.data())))
            return offset;
    }
    return std::nullopt;
}

bool IsReadableVersion(const Record& record) {
    const int version = Load<uint16_t>(&record[kVersionOffset]);
    const int needed = Load<uint16_t>(&record[kVersionNeededOffset]);
    if (needed > kVersion)
        PrintMessage(Format(
            "ORBSFX options was stored by ORBAX for Windows Version: %d.%d\n"
            "You will need ORBAX for Windows Version: %d.%d or better to extract this options.",
            version / 10, version % 10, needed / 10, needed % 10));
    return needed <= kVersion;
}

}  // namespace

bool WsfxOpts::Read(KvStream& stream) {
    Record record{};
    const std::optional<uint64_t> offset =
        FindSignature(stream, ByteSpan(record).first(kHeaderSize));
    if (!offset || !IsReadableVersion(record)) {
        *this = {};
        return false;
    }
    const bool whole = stream.ReadStream(ByteSpan(record).subspan(kHeaderSize)).count == kBodySize;
    XorBuf(record, *offset);

    // A record that is too large for this layout leaves the options alone.
    const bool fits = Load<uint32_t>(&record[kBodySizeOffset]) <= kBodySize;
    const bool valid = whole && fits && Test(record);
    if (fits)
        *this = valid ? FromRecord(record) : WsfxOpts();
    if (!valid)
        PrintMessage("Invalid ORBSFX options.");
    return valid;
}

bool WsfxOpts::Read(const std::string& fileName) {
    StreamFile stream(fileName, OpenMode::Read);
    return Read(stream);
}

bool WsfxOpts::Read(const KvZipFile& archive) {
    const bool found = Read(archive.GetFullName());
    subdir &= HasDirectories(archive);
    return found;
}

Bytes WsfxOpts::Write(uint64_t offset) const {
    Bytes bytes((kHeaderSize - offset % kHeaderSize) % kHeaderSize);
    Record record = ToRecord(*this);
    XorBuf(record, offset + bytes.size());
    bytes.insert(bytes.end(), record.begin(), record.end());
    return bytes;
}

bool WsfxOpts::HasDirectories(const KvZipFile& archive) {
    return std::ranges::any_of(archive.Entries(), [](const central_fib& entry) {
        return entry.name.find('/') != std::string::npos;
    });
}

}  // namespace orbaxw
