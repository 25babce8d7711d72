// Each member is a header block and its data, padded to whole blocks; a block of zeros ends the
// file. Long names and other extensions come as members of their own, just ahead of the real one.
#include "formats/tar_reader.h"

#include <algorithm>
#include <map>
#include <utility>

#include "base/path.h"
#include "base/text.h"
#include "formats/line_reader.h"

namespace orbaxw {
namespace {

constexpr char kHardLink = '1';
constexpr char kSymbolicLink = '2';
constexpr char kDirectory = '5';
constexpr char kDirectoryListing = 'D';
constexpr char kLongName = 'L';
constexpr char kLongLinkName = 'K';
constexpr char kPaxRecords = 'x';
constexpr char kGlobalPaxRecords = 'g';

constexpr uint64_t kLongestExtension = 1024 * 1024;
constexpr int kMostLinkHops = 40;

bool IsLink(const TarHeader& header) {
    return (header.type == kHardLink || header.type == kSymbolicLink) && !header.linkName.empty();
}

// Devices, pipes and the like come out as empty files.
bool HasData(const TarHeader& header) {
    return header.type == '\0' || header.type == kTarOldSparse ||
           std::string_view("0127").find(header.type) != std::string_view::npos;
}

uint64_t Padded(uint64_t size) {
    return (size + kTarBlockSize - 1) / kTarBlockSize * kTarBlockSize;
}

// One spelling for each place within the archive.
std::string Normalised(std::string_view path) {
    std::string normal;
    for (const std::string_view component : Split(path, '/')) {
        if (component == ".." && !normal.empty() && !normal.ends_with("/.."))
            normal.erase(normal.rfind('/'));
        else if (!component.empty() && component != ".")
            normal.append("/").append(component);
    }
    return normal;
}

std::string LinkTarget(const TarHeader& link) {
    const bool fromOwnDirectory = link.type == kSymbolicLink && !link.linkName.starts_with('/');
    return Normalised(fromOwnDirectory ? CatFileName(link.name, link.linkName) : link.linkName);
}

}  // namespace

bool IsTarFile(KvStream& stream) {
    TarBlock block;
    return stream.ReadStream(block).count == block.size() && HasTarChecksum(block);
}

void KvTarUnarchive::DecodeFile() {
    while (std::optional<Member> member = GetHeaderInfo()) {
        const TarHeader& header = member->header;
        const bool isDirectory = header.type == kDirectory || header.type == kDirectoryListing;
        AddFileToList({.name = isDirectory ? WithSlash(header.name) : header.name,
                       .size = isDirectory     ? 0
                               : header.sparse ? header.sparse->fileSize
                                               : header.size,
                       .compressedSize = header.size,
                       .time = ToDosTime(header.time),
                       .timeIsOwn = true});
        member->holder = tarMembers_.size();
        tarMembers_.push_back(std::move(*member));
    }
    ResolveLinks();
}

// Reads the next member's headers, and seeks over its data.
std::optional<KvTarUnarchive::Member> KvTarUnarchive::GetHeaderInfo() {
    std::map<char, std::string> extensions;
    for (TarBlock block; source_.ReadStream(block).count == block.size() && !IsEndOfTar(block);) {
        TarHeader header = ParseTarHeader(block);
        const char type = header.type;
        if (type == kLongName || type == kLongLinkName || type == kPaxRecords ||
            type == kGlobalPaxRecords) {
            extensions[type] = ReadExtension(header.size);
            continue;
        }
        if (extensions.contains(kLongName))
            header.name = UpToNul(extensions[kLongName]);
        if (extensions.contains(kLongLinkName))
            header.linkName = UpToNul(extensions[kLongLinkName]);
        ApplyPaxRecords(extensions[kPaxRecords], header);
        while (header.sparse && header.sparse->goesOn) {
            if (source_.ReadStream(block).count < block.size())
                Error(ErrorCode::TarReading);
            ReadSparseBlock(block, *header.sparse);
        }

        uint64_t dataOffset = source_.StreamOffset();
        const uint64_t dataEnd = dataOffset + Padded(header.size);
        if (header.size > source_.StreamSize() || dataEnd > source_.StreamSize())
            Error(ErrorCode::TarReading);
        if (header.sparse)
            dataOffset += SettleSparseMap(dataOffset, header);
        source_.SeekStream(dataEnd);
        return Member{std::move(header), dataOffset};
    }
    return std::nullopt;
}

// Before any file is made, so that a wrong map makes none. Returns the size of a map in the data.
uint64_t KvTarUnarchive::SettleSparseMap(uint64_t dataOffset, TarHeader& header) {
    SparseMap& map = *header.sparse;
    if (!map.inData) {
        map.Check(header.size);
        return 0;
    }
    const std::optional<uint64_t> mapSize = ReadMapInData(dataOffset, header.size, map.fileSize,
                                                          [](uint64_t, uint64_t) { return true; });
    map.isSound = map.isSound && mapSize;
    map.sizeInData = mapSize.value_or(0);
    return map.sizeInData;
}

// The map is the count of pieces, then the offset and the size of each, one number a line. The
// pieces follow from the next block on. It is read anew for each use, since it may be as long as
// the data: nothing of it is kept but its size.
std::optional<uint64_t> KvTarUnarchive::ReadMapInData(uint64_t dataOffset, uint64_t dataSize,
                                                      uint64_t fileSize, const TakePiece& take) {
    ReadFileByLine lines(source_, dataOffset, dataOffset + dataSize);
    uint64_t end = dataOffset;
    const auto nextNumber = [&]() -> std::optional<uint64_t> {
        const std::optional<Line> line = lines.ReadLine();
        if (!line || line->endingSize == 0)
            return std::nullopt;
        end = line->NextOffset();
        return DecimalNumber(line->text);
    };
    const std::optional<uint64_t> count = nextNumber();
    if (!count)
        return std::nullopt;
    SparsePieces pieces(fileSize, dataSize);
    uint64_t inPieces = 0;
    for (uint64_t piece = 0; piece < *count; ++piece) {
        const std::optional<uint64_t> offset = nextNumber();
        const std::optional<uint64_t> size = offset ? nextNumber() : std::nullopt;
        if (!size || !pieces.Fit(*offset, *size) || !take(*offset, *size))
            return std::nullopt;
        inPieces += *size;
    }
    const uint64_t mapSize = Padded(end - dataOffset);
    if (inPieces > dataSize - std::min(dataSize, mapSize))
        return std::nullopt;
    return mapSize;
}

std::string KvTarUnarchive::ReadExtension(uint64_t size) {
    if (size > kLongestExtension)
        Error(ErrorCode::TarSize);
    Bytes bytes(Padded(size));
    if (source_.ReadStream(bytes).count < bytes.size())
        Error(ErrorCode::TarReading);
    return std::string(AsText(bytes).substr(0, size));
}

// A hard link means the latest member of that name before it, a symbolic one the last of all.
void KvTarUnarchive::ResolveLinks() {
    std::map<std::string, size_t> places;
    std::vector<size_t> next(tarMembers_.size());
    const auto follow = [&](size_t place) {
        const auto target = places.find(LinkTarget(tarMembers_[place].header));
        if (target != places.end())
            next[place] = target->second;
    };
    for (size_t place = 0; place < next.size(); ++place) {
        const TarHeader& header = tarMembers_[place].header;
        next[place] = place;
        if (IsLink(header))
            follow(place);
        if (HasData(header))
            places[Normalised(header.name)] = place;
    }
    for (size_t place = 0; place < next.size(); ++place) {
        const TarHeader& header = tarMembers_[place].header;
        if (IsLink(header) && (header.type == kSymbolicLink || next[place] == place))
            follow(place);
    }
    for (size_t place = 0; place < next.size(); ++place) {
        size_t& holder = tarMembers_[place].holder;
        for (int hop = 0; hop < kMostLinkHops; ++hop)
            holder = next[holder];
        members_[place].size = members_[holder].size;
        members_[place].compressedSize = members_[holder].compressedSize;
    }
}

WarningCode KvTarUnarchive::Refusal(size_t member) const {
    const TarHeader& header = tarMembers_[tarMembers_[member].holder].header;
    const bool unknownHoles = header.sparse && !header.sparse->isSound;
    return unknownHoles ? WarningCode::UnknownMethod : WarningCode::None;
}

WarningCode KvTarUnarchive::Decode(size_t member, ByteSink& sink) {
    const Member& holder = tarMembers_[tarMembers_[member].holder];
    if (IsLink(holder.header))
        return WarningCode::CannotOpen;  // it leads to no file of this archive
    if (!HasData(holder.header))
        return WarningCode::None;
    const bool whole = holder.header.sparse
                           ? CopySparse(holder, sink)
                           : CopyRange(holder.dataOffset, holder.header.size, sink);
    return whole ? WarningCode::None : WarningCode::UnexpectedEnd;
}

// Only the pieces are written: the holes between them cost the disk nothing.
bool KvTarUnarchive::CopySparse(const Member& member, ByteSink& sink) {
    const SparseMap& map = *member.header.sparse;
    uint64_t from = member.dataOffset;
    uint64_t written = 0;
    const TakePiece copy = [&](uint64_t offset, uint64_t size) {
        sink.Skip(offset - written);
        written = offset + size;
        return CopyRange(std::exchange(from, from + size), size, sink);
    };
    bool whole = true;
    if (map.inData) {
        whole = ReadMapInData(member.dataOffset - map.sizeInData, member.header.size, map.fileSize,
                              copy)
                    .has_value();
    }
    for (size_t at = 0; whole && at < map.numbers.size(); at += 2)
        whole = copy(map.numbers[at], map.numbers[at + 1]);
    if (whole)
        sink.Skip(map.fileSize - written);
    return whole;
}

}  // namespace orbaxw
