// The file, or the set of disks, that a run writes. Until it is committed the old archive is
// untouched, and whatever was begun is removed again when this object ends.
#pragma once

#include <optional>
#include <string>

#include "base/drives.h"
#include "base/stream.h"
#include "base/temp_file.h"
#include "engine/archive/zip_file.h"

namespace orbaxw {

// Takes all of the bytes, or ends the run: as a user abort, or for a full disk.
void WriteChecked(StreamFile& stream, ByteView bytes);
void CheckWritten(const StreamFile& stream, SYS_RETURN result);

class ArchiveOutput {
public:
    struct Position {
        uint16_t disk = 0;
        uint32_t offset = 0;
    };

    explicit ArchiveOutput(KvZipFile& archive);

    bool IsSpanning() const { return spanning_; }
    const std::string& FinalName() const { return finalName_; }
    Position Tell() const { return {disk_, static_cast<uint32_t>(stream_.StreamOffset())}; }

    // The file on the present disk. What is written to it directly never changes disk.
    StreamFile& Stream() { return stream_; }

    // Behind the stub: reserves the place that will say whether the archive spans.
    void MarkDataStart(bool inStub);

    // Goes on over as many disks as it takes, and says where the first byte went.
    Position Write(ByteView bytes);

    // For a record that must not straddle two disks. When it does not fit, nothing of it stays, the
    // next disk is taken, and the answer is false. A record that an empty disk cannot hold ends the
    // run as a full disk.
    bool TryWriteWhole(ByteView record);

    // What the finished file is to be given.
    void SetTime(const FileStamp& time) { time_ = time; }
    void SetExecutable(bool executable) { executable_ = executable; }

    void CommitOutput();

private:
    void OpenDirect();
    void OpenTemporary();
    void CheckSourceUnchanged() const;
    FileHandle LockSourceUnchanged() const;
    void CloseOutput();

    size_t FillDisk(ByteView bytes);
    void WriteMarker(uint32_t marker);
    void ChangeDisk();
    bool AcceptsDisk(const std::string& fullDiskLabel);
    void LabelDisk(const std::string& label) const;

    KvZipFile& archive_;
    std::string finalName_;
    bool replacesSource_;
    bool direct_ = false;
    StreamFile stream_;
    FileRemover unfinished_;
    std::optional<FileStamp> time_;
    std::optional<bool> executable_;

    bool spanning_;
    uint16_t disk_ = 0;
    uint64_t diskStart_ = 0;  // where this disk's part of the archive begins
    uint64_t markerOffset_ = 0;
    bool markerIsInStub_ = false;
    DosTime firstDiskTime_ = 0;
    bool acceptsOldBackups_ = false;
};

}  // namespace orbaxw
