// The records of the ZIP format, in memory and as the bytes of a file.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/bytes.h"
#include "base/dos_time.h"

namespace orbaxw {

constexpr uint32_t kLocalSignature = 0x04034B50;
constexpr uint32_t kCentralSignature = 0x02014B50;
constexpr uint32_t kEndSignature = 0x06054B50;
constexpr uint32_t kDescriptorSignature = 0x08074B50;
constexpr size_t kSignatureSize = 4;

constexpr size_t kLocalHeaderSize = 30;
constexpr size_t kCentralHeaderSize = 46;
constexpr size_t kEndRecordSize = 22;

constexpr size_t kMostEntries = 16383;
constexpr uint64_t kLargestSize = UINT32_MAX;

// 2.5 on DOS: what this program writes, and the most that it reads.
constexpr uint16_t kOwnVersion = 25;
constexpr uint16_t kVersionForStore = 10;
constexpr uint16_t kVersionForLabel = 11;
constexpr uint16_t kVersionForDeflate = 20;
constexpr uint16_t kVersionForEncryption = 20;

constexpr uint16_t kFlagEncrypted = 0x0001;
constexpr uint16_t kFlagMaximum = 0x0002;
constexpr uint16_t kFlagFast = 0x0004;
constexpr uint16_t kFlagDescriptor = 0x0008;
constexpr uint16_t kFlagUtf8 = 0x0800;

enum Method : uint16_t {
    kStored = 0,
    kShrunk = 1,
    kReducedFirst = 2,
    kReducedLast = 5,
    kImploded = 6,
    kTokenized = 7,
    kDeflated = 8,
    kDeflated64 = 9,
    kQrbImploded = 10,
};

// One entry, as the central directory describes it.
struct central_fib {
    uint16_t versionMadeBy = 0;
    uint16_t versionNeeded = 0;
    uint16_t flags = 0;
    uint16_t method = kStored;
    DosTime time = 0;
    uint32_t crc = 0;
    uint32_t compressedSize = 0;
    uint32_t size = 0;
    uint16_t diskStart = 0;
    uint16_t internalAttributes = 0;
    uint32_t externalAttributes = 0;
    uint32_t localOffset = 0;

    // As they lie in the file, so that a copied entry never changes.
    std::string storedName;
    std::string extra;
    std::string comment;

    std::string name;    // decoded, with slashes between its directories
    unsigned index = 0;  // its place in the directory, by which a run is told to take it

    bool IsDirectory() const { return name.ends_with('/'); }
    unsigned Host() const { return versionMadeBy >> 8; }

    // With the conversion on, names are in the OEM character set unless flagged as UTF-8.
    void DecodeName(bool nameConversion);
    void EncodeName(const std::string& newName, bool nameConversion);
};

using EntryIndices = std::vector<unsigned>;

struct central_end {
    uint16_t thisDisk = 0;
    uint16_t directoryDisk = 0;
    uint16_t entriesOnDisk = 0;
    uint16_t totalEntries = 0;
    uint32_t directorySize = 0;
    uint32_t directoryOffset = 0;
    std::string comment;
};

// The lengths of what follows a record's fixed part.
struct TailLengths {
    uint16_t name = 0;
    uint16_t extra = 0;
    uint16_t comment = 0;

    size_t Total() const { return size_t{name} + extra + comment; }
};

// Each takes a whole fixed part and leaves its signature to the caller.
TailLengths ParseLocalHeader(ByteView fixed, central_fib& entry);
TailLengths ParseCentralHeader(ByteView fixed, central_fib& entry);
TailLengths ParseEndRecord(ByteView fixed, central_end& end);

Bytes LocalHeaderBytes(const central_fib& entry, std::string_view localExtra);
Bytes CentralHeaderBytes(const central_fib& entry);
Bytes EndRecordBytes(const central_end& end);
Bytes SignatureBytes(uint32_t signature);

// What follows the data of an entry whose flags announce it; nothing for any other.
Bytes DescriptorBytes(const central_fib& entry, std::string_view localExtra);

// The data of every block with this identifier in an extra field.
std::vector<std::string_view> ExtraBlocks(std::string_view extra, uint16_t identifier);

// Whether the entry's data descriptor has sizes of eight bytes.
bool HasWideDescriptor(std::string_view localExtra);

// A stored comment as text: UTF-8 where it is valid as such, else the OEM character set.
std::string CommentText(std::string_view stored);

// The offset of the first signature from `from` on, or of the last one; npos without one.
size_t FindSig(uint32_t signature, ByteView bytes, size_t from = 0);
size_t FindLastSig(uint32_t signature, ByteView bytes);

}  // namespace orbaxw
