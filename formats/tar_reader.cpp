// Each member is a header block and its data, padded to whole blocks; a block of zeros ends the
// file. Long names and other extensions come as members of their own, just ahead of the real one.
#include "formats/tar_reader.h"

#include <algorithm>
#include <map>

#include "base/path.h"
#include "base/text.h"
#include "formats/line_reader.h"

namespace orbaxw {
namespace {

constexpr char kHardLink = '1';
constexpr char kSymbolicLink = '2';
constexpr char kDirectory = '5';
constexpr char kDirectoryListing = 'D';
constexpr char kOldSparse = 'S';
constexpr char kLongName = 'L';
constexpr char kLongLinkName = 'K';
constexpr char kPaxRecords = 'x';
constexpr char kGlobalPaxRecords = 'g';

constexpr uint64_t kLongestExtension = 1024 * 1024;
constexpr int kMostLinkHops = 40;

// Where the old form of sparse file says that one more block of its map follows.
constexpr size_t kMoreMapInHeader = 482;
constexpr size_t kMoreMapInBlock = 504;

bool IsLink(const TarHeader& header) {
    return (header.type == kHardLink || header.type == kSymbolicLink) && !header.linkName.empty();
}

// Devices, pipes and the like come out as empty files.
bool HasData(const TarHeader& header) {
    return header.type == '\0' ||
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

void WriteZeros(uint64_t count, ByteSink& sink) {
    const Bytes zeros(std::min<uint64_t>(count, 64 * 1024));
    while (count > 0)
        count -= sink.Write(ByteView(zeros).first(std::min<uint64_t>(count, zeros.size())));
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
                       .size = isDirectory ? 0 : header.sparseSize.value_or(header.size),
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
        if (type == kOldSparse)
            SkipSparseBlocks(block);

        const uint64_t dataOffset = source_.StreamOffset();
        if (header.size > source_.StreamSize() ||
            dataOffset + Padded(header.size) > source_.StreamSize())
            Error(ErrorCode::TarReading);
        source_.SeekStream(dataOffset + Padded(header.size));
        return Member{std::move(header), dataOffset};
    }
    return std::nullopt;
}

void KvTarUnarchive::SkipSparseBlocks(TarBlock block) {
    for (bool more = block[kMoreMapInHeader]; more; more = block[kMoreMapInBlock]) {
        if (source_.ReadStream(block).count < block.size())
            Error(ErrorCode::TarReading);
    }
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
    const bool unknownHoles =
        header.type == kOldSparse || (header.sparseSize && !header.hasSparseMap);
    return unknownHoles ? WarningCode::UnknownMethod : WarningCode::None;
}

WarningCode KvTarUnarchive::Decode(size_t member, ByteSink& sink) {
    const Member& holder = tarMembers_[tarMembers_[member].holder];
    if (IsLink(holder.header))
        return WarningCode::CannotOpen;  // it leads to no file of this archive
    if (!HasData(holder.header))
        return WarningCode::None;
    const bool whole = holder.header.sparseSize
                           ? CopySparse(holder, sink)
                           : CopyRange(holder.dataOffset, holder.header.size, sink);
    return whole ? WarningCode::None : WarningCode::UnexpectedEnd;
}

// The map is a count and then an offset and a size for each piece, one number a line. The pieces
// follow from the next block on.
bool KvTarUnarchive::CopySparse(const Member& member, ByteSink& sink) {
    const uint64_t end = member.dataOffset + member.header.size;
    const uint64_t fullSize = member.header.sparseSize.value_or(0);

    ReadFileByLine wholeMap(source_, member.dataOffset, end);
    std::optional<Line> line = wholeMap.ReadLine();
    const uint64_t pieceCount = line ? LeadingNumber(line->text) : 0;
    for (uint64_t number = 0; line && number / 2 < pieceCount; ++number)
        line = wholeMap.ReadLine();
    if (!line)
        return false;

    ReadFileByLine map(source_, member.dataOffset, line->NextOffset());
    const auto nextNumber = [&] { return LeadingNumber(map.ReadLine().value_or(Line{}).text); };
    nextNumber();
    uint64_t from = Padded(line->NextOffset());
    uint64_t written = 0;
    for (uint64_t piece = 0; piece < pieceCount; ++piece) {
        const uint64_t offset = nextNumber();
        const uint64_t size = nextNumber();
        if (offset < written || offset > fullSize || size > fullSize - offset ||
            size > end - std::min(from, end))
            return false;
        WriteZeros(offset - written, sink);
        if (!CopyRange(from, size, sink))
            return false;
        from += size;
        written = offset + size;
    }
    WriteZeros(fullSize - written, sink);
    return true;
}

}  // namespace orbaxw
