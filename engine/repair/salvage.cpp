// The whole file is scanned for signatures and a record is read at each. What the local headers,
// the central records and the data descriptors say of one entry is then merged. A signature may
// also be chance, or part of an archive that is stored inside this one, so an entry is only sure
// when its data ends where something else is known to begin.
#include "engine/repair/salvage.h"

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <set>

namespace orbaxw {
namespace {

constexpr size_t kScanWindow = 256 * 1024;
constexpr size_t kLongestName = 4096;

// By how much a lost local extra field may have been longer than the central one.
constexpr uint64_t kExtraSlack = 256;

// A data descriptor without its signature, and what sizes of eight bytes add to that.
constexpr size_t kDescriptorSize = 12;
constexpr size_t kWideDescriptorSurplus = 8;

using Offsets = std::vector<uint64_t>;

void TakeSizes(central_fib& entry, const central_fib& from) {
    entry.crc = from.crc;
    entry.compressedSize = from.compressedSize;
    entry.size = from.size;
}

class Salvage {
public:
    explicit Salvage(KvStream& damaged) : stream_(damaged) {}

    std::vector<hash_fib> Perform() {
        ScanZip();
        ReadHeaders();
        MergeLists();
        DropEntriesWithoutSizes();
        return EliminateDups(OutermostEntries());
    }

private:
    // Each window begins with the last bytes of the one before, one fewer than a signature has.
    void ScanZip() {
        Bytes window(kScanWindow);
        for (uint64_t start = 0; start < stream_.StreamSize();
             start += kScanWindow - (kSignatureSize - 1)) {
            stream_.SeekStream(start);
            const ByteView bytes = ByteView(window).first(stream_.ReadStream(window).count);
            const auto collect = [&](uint32_t signature, Offsets& offsets) {
                for (size_t at = 0; (at = FindSig(signature, bytes, at)) != std::string::npos; ++at)
                    offsets.push_back(start + at);
            };
            collect(kLocalSignature, localOffsets_);
            collect(kCentralSignature, centralOffsets_);
            collect(kDescriptorSignature, descriptorOffsets_);
        }
    }

    void ReadHeaders() {
        ends_ = {stream_.StreamSize()};
        for (const Offsets* offsets : {&localOffsets_, &centralOffsets_})
            ends_.insert(offsets->begin(), offsets->end());
        for (const uint64_t offset : localOffsets_)
            ReadLocal(offset);
        for (const uint64_t offset : centralOffsets_)
            ReadCentral(offset);
        for (const uint64_t offset : descriptorOffsets_)
            ReadDescriptor(offset, offset + kSignatureSize);
        for (const uint64_t end : ends_) {
            if (end >= kDescriptorSize)
                ReadDescriptor(end - kDescriptorSize, end - kDescriptorSize);
        }
    }

    bool ReadAt(uint64_t offset, ByteSpan buffer) {
        stream_.SeekStream(offset);
        return stream_.ReadStream(buffer).count == buffer.size();
    }

    // Reads the name and the extra field, which end before the next signature or are no such thing.
    bool ReadTail(uint64_t offset, size_t headerSize, TailLengths lengths, central_fib& entry) {
        const size_t length = size_t{lengths.name} + lengths.extra;
        if (lengths.name == 0 || lengths.name > kLongestName ||
            offset + headerSize + length > *ends_.upper_bound(offset))
            return false;
        Bytes tail(length);
        if (!ReadAt(offset + headerSize, tail))
            return false;
        entry.versionMadeBy = kOwnVersion;
        entry.storedName = AsText(tail).substr(0, lengths.name);
        entry.extra = AsText(tail).substr(lengths.name);
        return entry.storedName.find('\0') == std::string::npos;
    }

    void ReadLocal(uint64_t offset) {
        std::array<uint8_t, kLocalHeaderSize> fixed;
        if (offset > kLargestSize || !ReadAt(offset, fixed))
            return;
        central_fib entry{.localOffset = static_cast<uint32_t>(offset)};
        const TailLengths lengths = ParseLocalHeader(fixed, entry);
        entry.flags &= ~kFlagFromCentral;
        if (!ReadTail(offset, fixed.size(), lengths, entry))
            return;
        if ((entry.flags & kFlagDescriptor) || entry.compressedSize == kLargestSize)
            lackingSizes_.insert(offset);
        found_[offset] = {std::move(entry), offset + fixed.size() + lengths.Total()};
    }

    void ReadCentral(uint64_t offset) {
        std::array<uint8_t, kCentralHeaderSize> fixed;
        central_fib entry;
        if (!ReadAt(offset, fixed) ||
            !ReadTail(offset, fixed.size(), ParseCentralHeader(fixed, entry), entry))
            return;
        entry.flags |= kFlagFromCentral;
        entry.diskStart = 0;
        centrals_[offset] = std::move(entry);
    }

    // A descriptor belongs to the entry whose data, by its account, began at the right place.
    void ReadDescriptor(uint64_t dataEnd, uint64_t fieldsOffset) {
        std::array<uint8_t, kSignatureSize> size;
        if (ReadAt(fieldsOffset + sizeof(uint32_t), size) && Load<uint32_t>(size.data()) <= dataEnd)
            descriptors_.try_emplace(dataEnd - Load<uint32_t>(size.data()), fieldsOffset);
    }

    void TakeSizesFromDescriptor(hash_fib& found) {
        const auto descriptor = descriptors_.find(found.dataOffset);
        const size_t sizeWidth = HasWideDescriptor(found.entry.extra) ? 8 : 4;
        Bytes fields(sizeof(uint32_t) + 2 * sizeWidth);
        if (descriptor == descriptors_.end() || !ReadAt(descriptor->second, fields))
            return;
        TakeSizes(found.entry, {.crc = Load<uint32_t>(fields.data()),
                                .compressedSize = Load<uint32_t>(&fields[4]),
                                .size = Load<uint32_t>(&fields[4 + sizeWidth])});
        lackingSizes_.erase(found.entry.localOffset);
    }

    void MergeLists() {
        for (auto& [offset, found] : found_) {
            if (lackingSizes_.contains(offset))
                TakeSizesFromDescriptor(found);
        }
        DropInnerCentrals();
        for (const auto& [offset, central] : centrals_) {
            if (central.localOffset < offset)
                ends_.insert(central.localOffset);
        }
        for (const auto& [offset, central] : centrals_) {
            const auto local = found_.find(central.localOffset);
            if (local == found_.end()) {
                if (central.localOffset < offset)
                    found_[central.localOffset] = {central, GuessDataOffset(central)};
            } else if (local->second.entry.storedName == central.storedName) {
                local->second.entry.internalAttributes = central.internalAttributes;
                if (lackingSizes_.erase(central.localOffset))
                    TakeSizes(local->second.entry, central);
            }
        }
    }

    // The directory of an archive that is stored inside this one tells of offsets in that archive.
    void DropInnerCentrals() {
        for (const auto& [offset, found] : found_) {
            if (IsSure(found))
                centrals_.erase(centrals_.lower_bound(found.dataOffset),
                                centrals_.lower_bound(DataEnd(found)));
        }
    }

    void DropEntriesWithoutSizes() {
        for (const uint64_t offset : lackingSizes_)
            found_.erase(offset);
    }

    // The lost header's extra field need not have been the central one, so the data is best found
    // from its other end.
    uint64_t GuessDataOffset(const central_fib& entry) {
        const uint64_t earliest = entry.localOffset + kLocalHeaderSize + entry.storedName.size();
        const uint64_t asCentral = earliest + entry.extra.size();
        const uint64_t latest = asCentral + kExtraSlack;
        if (entry.flags & kFlagDescriptor) {
            for (auto next = descriptors_.lower_bound(earliest);
                 next != descriptors_.end() && next->first <= latest; ++next) {
                std::array<uint8_t, sizeof entry.crc> crc;
                if (ReadAt(next->second, crc) && Load<uint32_t>(crc.data()) == entry.crc)
                    return next->first;
            }
            return asCentral;
        }
        const auto end = ends_.lower_bound(earliest + entry.compressedSize);
        const bool plausible = end != ends_.end() && *end - entry.compressedSize <= latest;
        return plausible ? *end - entry.compressedSize : asCentral;
    }

    static uint64_t DataEnd(const hash_fib& found) {
        return found.dataOffset + found.entry.compressedSize;
    }

    bool IsSure(const hash_fib& found) const {
        const auto next = ends_.lower_bound(DataEnd(found));
        const size_t gap = found.entry.flags & kFlagDescriptor
                               ? kSignatureSize + kDescriptorSize + kWideDescriptorSurplus
                               : 0;
        return next != ends_.end() && *next - DataEnd(found) <= gap;
    }

    // Entries that are not sure may overlap, but only so far that a small file stays small.
    std::vector<hash_fib> OutermostEntries() {
        std::vector<hash_fib> entries;
        uint64_t sureUpTo = 0;
        uint64_t allowance = 2 * stream_.StreamSize();
        for (auto& [offset, found] : found_) {
            if (offset < sureUpTo)
                continue;
            if (IsSure(found)) {
                sureUpTo = DataEnd(found);
            } else {
                const uint64_t present = std::min(DataEnd(found), stream_.StreamSize()) - offset;
                if (present > allowance)
                    continue;
                allowance -= present;
            }
            entries.push_back(std::move(found));
        }
        return entries;
    }

    // A central record yields to any other record of the same name and CRC.
    static std::vector<hash_fib> EliminateDups(std::vector<hash_fib> entries) {
        std::set<std::pair<std::string, uint32_t>> known;
        const auto isNews = [&](const hash_fib& found) {
            return known.emplace(found.entry.storedName, found.entry.crc).second;
        };
        const auto fromCentral = [](const hash_fib& found) {
            return (found.entry.flags & kFlagFromCentral) != 0;
        };
        for (const hash_fib& found : entries) {
            if (!fromCentral(found))
                isNews(found);
        }
        std::erase_if(entries,
                      [&](const hash_fib& found) { return fromCentral(found) && !isNews(found); });
        return entries;
    }

    KvStream& stream_;
    Offsets localOffsets_;
    Offsets centralOffsets_;
    Offsets descriptorOffsets_;

    std::set<uint64_t> ends_;                   // where an entry's data could end
    std::map<uint64_t, hash_fib> found_;        // by the offset of the local header
    std::set<uint64_t> lackingSizes_;           // those of them whose header does not tell
    std::map<uint64_t, central_fib> centrals_;  // by their own offset
    std::map<uint64_t, uint64_t> descriptors_;  // the start of the data, and where the fields lie
};

}  // namespace

std::vector<hash_fib> SalvageEntries(KvStream& damaged) {
    return Salvage(damaged).Perform();
}

}  // namespace orbaxw
