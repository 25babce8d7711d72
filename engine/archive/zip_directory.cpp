// Bringing an archive's directory into memory.
#include <array>

#include "base/input.h"
#include "engine/archive/disk_set.h"
#include "engine/archive/end_record.h"
#include "engine/archive/zip_file.h"
#include "engine/options/zip_options.h"

namespace orbaxw {

void KvZipFile::ReadZipDir() {
    const ScopedInput input;
    order_.clear();
    entries_.clear();
    if (IsForeign()) {
        ReadOtherCentralDir();
    } else if (!isNew_) {
        FindEndRecord();
        ReadCentralDir();
    }
    for (central_fib& entry : entries_) {
        entry.index = order_.size();
        order_.push_back(&entry);
    }
}

void KvZipFile::FindEndRecord() {
    if (const DiskOfSet disk = IsFileSpanned(fullName_); disk != DiskOfSet::NotSpanned) {
        if (Option.IsModifyCommand())
            Error(ErrorCode::ModifyingSpanned);
        spanned_ = true;
        if (disk == DiskOfSet::First)
            OpenLastDisk();
    }
    if (stream_.StreamSize() < kEndRecordSize)
        FileError(ErrorCode::FileTooSmall);
    std::optional<central_end> end = ReadEndRecord(stream_);
    if (!end)
        FileError(ErrorCode::NoEndRecord);
    end_ = std::move(*end);
    currentDisk_ = end_.thisDisk;
}

void KvZipFile::ReadCentralDir() {
    if (end_.totalEntries == 0)
        return;
    if (spanned_ && end_.directoryDisk != currentDisk_)
        AskDisk(end_.directoryDisk);

    stream_.SeekStream(end_.directoryOffset);
    std::array<uint8_t, kSignatureSize> first{};
    ReadZip(first);
    uint32_t signature = Load<uint32_t>(first.data());
    if (signature != kCentralSignature)
        FileError(ErrorCode::ReadingZip);
    if (end_.totalEntries > kMostEntries)
        FileError(ErrorCode::TooManyFiles);
    if (!spanned_ && uint64_t{end_.directoryOffset} + end_.directorySize > stream_.StreamSize())
        FileError(ErrorCode::PrematureEnd);

    // The signature is always the four bytes read last, so stray bytes between records roll by.
    int64_t remaining = int64_t{end_.directorySize} - int64_t{kSignatureSize};
    while (entries_.size() < end_.totalEntries) {
        if (signature == kCentralSignature) {
            remaining -= static_cast<int64_t>(ReadCentralRecord());
            signature = 0;
        } else {
            uint8_t next = 0;
            ReadZipVerify({&next, 1});
            signature = signature >> 8 | uint32_t{next} << 24;
            --remaining;
        }
        const bool complete = entries_.size() == end_.totalEntries;
        if (remaining < (complete ? 0 : 1))
            FileError(ErrorCode::NoEndRecord);
    }
}

// Reads what follows a record's signature, and says how many bytes that was.
size_t KvZipFile::ReadCentralRecord() {
    std::array<uint8_t, kCentralHeaderSize> fixed{};
    ReadZipVerify(ByteSpan(fixed).subspan(kSignatureSize));
    central_fib entry;
    const TailLengths lengths = ParseCentralHeader(fixed, entry);
    entry.storedName = ReadText(lengths.name);
    entry.extra = ReadText(lengths.extra);
    entry.comment = ReadText(lengths.comment);
    entry.DecodeName(nameConversion_);
    entries_.push_back(std::move(entry));
    return kCentralHeaderSize - kSignatureSize + lengths.Total();
}

// A foreign file's members get records as if they were entries. The offset is the member's place.
void KvZipFile::ReadOtherCentralDir() {
    for (const FileInfo& member : converter_->GetFileList()) {
        if (member.size > kLargestSize || member.compressedSize > kLargestSize)
            Error(ErrorCode::CannotList);
        entries_.push_back({.time = member.time,
                            .compressedSize = static_cast<uint32_t>(member.compressedSize),
                            .size = static_cast<uint32_t>(member.size),
                            .localOffset = static_cast<uint32_t>(entries_.size()),
                            .storedName = member.name,
                            .name = member.name});
    }
    end_ = {.totalEntries = static_cast<uint16_t>(entries_.size())};
}

}  // namespace orbaxw
