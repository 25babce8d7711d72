#include "engine/archive/zip_records.h"

#include <array>

#include "base/charset.h"
#include "base/path.h"
#include "base/text.h"

namespace orbaxw {
namespace {

constexpr uint16_t kWideSizesBlock = 0x0001;

class FieldReader {
public:
    explicit FieldReader(ByteView record) : at_(record.data() + kSignatureSize) {}

    template <typename... Numbers>
    void operator()(Numbers&... fields) {
        ((fields = Load<Numbers>(at_), at_ += sizeof fields), ...);
    }

private:
    const uint8_t* at_;
};

class FieldWriter {
public:
    explicit FieldWriter(uint32_t signature) { (*this)(signature); }

    template <typename... Numbers>
    void operator()(Numbers... fields) {
        size_t at = bytes_.size();
        bytes_.resize(at + (sizeof fields + ...));
        ((Store(&bytes_[at], fields), at += sizeof fields), ...);
    }

    Bytes Finish(std::initializer_list<std::string_view> tail) {
        for (const std::string_view text : tail)
            bytes_.insert(bytes_.end(), text.begin(), text.end());
        return std::move(bytes_);
    }

private:
    Bytes bytes_;
};

// Each layout is told once, for reading and for writing.
void LocalLayout(auto& fields, auto& entry, TailLengths& lengths) {
    fields(entry.versionNeeded, entry.flags, entry.method, entry.time, entry.crc,
           entry.compressedSize, entry.size, lengths.name, lengths.extra);
}

void CentralLayout(auto& fields, auto& entry, TailLengths& lengths) {
    fields(entry.versionMadeBy);
    LocalLayout(fields, entry, lengths);
    fields(lengths.comment, entry.diskStart, entry.internalAttributes, entry.externalAttributes,
           entry.localOffset);
}

void EndLayout(auto& fields, auto& end, TailLengths& lengths) {
    fields(end.thisDisk, end.directoryDisk, end.entriesOnDisk, end.totalEntries, end.directorySize,
           end.directoryOffset, lengths.comment);
}

TailLengths LengthsOf(std::string_view name, std::string_view extra, std::string_view comment) {
    return {static_cast<uint16_t>(name.size()), static_cast<uint16_t>(extra.size()),
            static_cast<uint16_t>(comment.size())};
}

}  // namespace

void central_fib::DecodeName(bool nameConversion) {
    const bool oem = nameConversion && !(flags & kFlagUtf8);
    name = FixSlash(oem ? OemToUtf8(storedName) : AnyToUtf8(storedName));
}

void central_fib::EncodeName(const std::string& newName, bool nameConversion) {
    name = newName;
    const std::optional<std::string> oem = Utf8ToOem(name);
    storedName = nameConversion && oem ? *oem : name;
    if (storedName != oem)
        flags |= kFlagUtf8;
}

TailLengths ParseLocalHeader(ByteView fixed, central_fib& entry) {
    FieldReader fields(fixed);
    TailLengths lengths;
    LocalLayout(fields, entry, lengths);
    return lengths;
}

TailLengths ParseCentralHeader(ByteView fixed, central_fib& entry) {
    FieldReader fields(fixed);
    TailLengths lengths;
    CentralLayout(fields, entry, lengths);
    return lengths;
}

TailLengths ParseEndRecord(ByteView fixed, central_end& end) {
    FieldReader fields(fixed);
    TailLengths lengths;
    EndLayout(fields, end, lengths);
    return lengths;
}

Bytes LocalHeaderBytes(const central_fib& entry, std::string_view localExtra) {
    FieldWriter fields(kLocalSignature);
    TailLengths lengths = LengthsOf(entry.storedName, localExtra, {});
    LocalLayout(fields, entry, lengths);
    return fields.Finish({entry.storedName, localExtra});
}

Bytes CentralHeaderBytes(const central_fib& entry) {
    FieldWriter fields(kCentralSignature);
    TailLengths lengths = LengthsOf(entry.storedName, entry.extra, entry.comment);
    CentralLayout(fields, entry, lengths);
    return fields.Finish({entry.storedName, entry.extra, entry.comment});
}

Bytes EndRecordBytes(const central_end& end) {
    FieldWriter fields(kEndSignature);
    TailLengths lengths = LengthsOf({}, {}, end.comment);
    EndLayout(fields, end, lengths);
    return fields.Finish({end.comment});
}

Bytes SignatureBytes(uint32_t signature) {
    return FieldWriter(signature).Finish({});
}

Bytes DescriptorBytes(const central_fib& entry, std::string_view localExtra) {
    if (!(entry.flags & kFlagDescriptor))
        return {};
    FieldWriter fields(kDescriptorSignature);
    if (HasWideDescriptor(localExtra))
        fields(entry.crc, uint64_t{entry.compressedSize}, uint64_t{entry.size});
    else
        fields(entry.crc, entry.compressedSize, entry.size);
    return fields.Finish({});
}

std::vector<std::string_view> ExtraBlocks(std::string_view extra, uint16_t identifier) {
    constexpr size_t kBlockHeaderSize = 4;
    std::vector<std::string_view> blocks;
    while (extra.size() >= kBlockHeaderSize) {
        const uint8_t* header = AsBytes(extra).data();
        const std::string_view data = extra.substr(kBlockHeaderSize, Load<uint16_t>(header + 2));
        if (Load<uint16_t>(header) == identifier)
            blocks.push_back(data);
        extra.remove_prefix(kBlockHeaderSize + data.size());
    }
    return blocks;
}

bool HasWideDescriptor(std::string_view localExtra) {
    return !ExtraBlocks(localExtra, kWideSizesBlock).empty();
}

std::string CommentText(std::string_view stored) {
    return IsUtf8(stored) ? std::string(stored) : OemToUtf8(stored);
}

size_t FindSig(uint32_t signature, ByteView bytes, size_t from) {
    std::array<uint8_t, kSignatureSize> wanted;
    Store(wanted.data(), signature);
    return AsText(bytes).find(AsText(wanted), from);
}

size_t FindLastSig(uint32_t signature, ByteView bytes) {
    size_t last = std::string::npos;
    for (size_t at = 0; (at = FindSig(signature, bytes, at)) != std::string::npos; ++at)
        last = at;
    return last;
}

}  // namespace orbaxw
