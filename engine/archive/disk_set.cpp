/*
 * Tells whether a file on a removable drive is the first or the last disk of a spanned set, and
 * writes and reads the labels that number the disks. A span signature marks the first disk;
 * failing that, an end record with a nonzero disk number marks the last.
 */
#include "engine/archive/disk_set.h"

#include <algorithm>

#include "base/text.h"
#include "engine/archive/end_record.h"

namespace orbaxw {
namespace {

constexpr std::string_view kLabelPrefix = "ZIDOVU#.";

// Where the data begins behind the stubs of older self-extractors.
constexpr uint64_t kOldStubSize = 87552;

bool HoldsAt(KvStream& stream, uint64_t offset, ByteView expected) {
    Bytes found(expected.size());
    stream.SeekStream(offset);
    return stream.ReadStream(found).count == found.size() && std::ranges::equal(found, expected);
}

bool IsFirstDisk(KvStream& stream) {
    const Bytes signature = SignatureBytes(kSpanSignature);
    // A file that starts with "MZ" is a program, so its signature can only lie further in, at one
    // of two stub offsets.
    if (!HoldsAt(stream, 0, AsBytes("MZ")))
        return HoldsAt(stream, 0, signature);
    return HoldsAt(stream, kStubSignatureOffset, signature) ||
           HoldsAt(stream, kOldStubSize, signature);
}

}  // namespace

DiskOfSet IsFileSpanned(const std::string& path) {
    if (sysGetDriveType(path) != DriveType::Removable)
        return DiskOfSet::NotSpanned;
    StreamFile stream(path, OpenMode::Read);
    if (IsFirstDisk(stream))
        return DiskOfSet::First;
    const std::optional<central_end> end = ReadEndRecord(stream);
    return end && end->thisDisk != 0 ? DiskOfSet::Last : DiskOfSet::NotSpanned;
}

std::string DiskLabel(unsigned number) {
    return Concat({kLabelPrefix, Format("%03u", number)});
}

std::optional<unsigned> GetVolNumber(const Drive& drive) {
    const std::optional<VolumeLabel> label = sysGetVolumeName(drive);
    if (!label)
        return std::nullopt;
    // The prefix is skipped by its length and not compared. The minimum keeps substr from throwing
    // on a label shorter than the prefix.
    return LeadingNumber(label->name.substr(std::min(label->name.size(), kLabelPrefix.size())));
}

}  // namespace orbaxw
