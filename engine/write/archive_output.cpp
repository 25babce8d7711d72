#include "engine/write/archive_output.h"

#include "base/file_copy.h"
#include "base/find_file.h"
#include "base/frontend.h"
#include "base/text.h"
#include "engine/archive/disk_set.h"
#include "engine/options/zip_options.h"

namespace orbaxw {
namespace {

// Labels that agree this far belong to one set, or to an earlier one.
constexpr size_t kSetLabelLength = 7;

constexpr char kDiskAlreadyUsed[] =
    "This disk has already been used during this zipping session, insert a different disk";
constexpr char kDiskNotWritable[] =
    "Unable to create file, disk may be write protected.  Click OK to retry (you may change disks)";

bool ShouldSpan(const KvZipFile& archive) {
    const bool dosStub = Option.sfx == SfxType::DosFull || Option.sfx == SfxType::MiniDos;
    return archive.IsNew() && archive.GetConvert2().empty() && !dosStub && !Option.preview &&
           (Option.span || sysGetDriveType(archive.GetFullName()) == DriveType::Removable);
}

// Offsets have 32 bits, so an archive ends there as it would at the end of its disk.
void CheckOffsetFits(const StreamFile& stream, size_t count) {
    if (stream.StreamOffset() + count > kLargestSize)
        Error(ErrorCode::DiskFull, stream.Name());
}

}  // namespace

void CheckWritten(const StreamFile& stream, SYS_RETURN result) {
    RaiseIfUnwritten(stream.Name(), result);
}

void WriteChecked(StreamFile& stream, ByteView bytes) {
    CheckOffsetFits(stream, bytes.size());
    CheckWritten(stream, stream.WriteStream(bytes).result);
}

ArchiveOutput::ArchiveOutput(KvZipFile& archive)
    : archive_(archive),
      finalName_(archive.GetConvert2().empty() ? archive.GetFullName() : archive.GetConvert2()),
      replacesSource_(finalName_ == archive.GetFullName() ||
                      IsSameFile(finalName_, archive.GetFullName())),
      spanning_(ShouldSpan(archive)) {
    CheckSourceUnchanged();
    const std::optional<SYS_FIND_DATA> existing = LookUpFile(finalName_);
    if (existing && (existing->attributes & kAttrReadOnly))
        Error(ErrorCode::NoWriteAccess, finalName_);
    if (existing && !existing->isRegular)
        Error(ErrorCode::CannotCreateZip, finalName_);

    if (Option.preview)
        stream_ = StreamFile("/dev/null", OpenMode::Append);
    else if (existing)
        OpenTemporary();
    else
        OpenDirect();
}

void ArchiveOutput::OpenDirect() {
    direct_ = true;
    if (spanning_) {
        // The label's file is made now, while there is room for it, and overwritten later.
        const std::optional<VolumeLabel> label = sysGetVolumeName(DriveOfPath(finalName_));
        if (!label || label->time == 0)
            LabelDisk(label ? label->name : DiskLabel(1));
    }
    stream_ = StreamFile(finalName_, OpenMode::CreateNew);
    if (!stream_.IsStreamOpen())
        Error(ErrorCode::CannotCreateZip, finalName_);
    unfinished_ = FileRemover(finalName_);
}

// A rewrite goes to a file of its own, so the archive is whole at every instant.
void ArchiveOutput::OpenTemporary() {
    TempFile file = sysGetTempFileName(Option.temp);
    if (file.result == SYS_RETURN::TempDirMissing) {
        Warning(WarningCode::TemporaryDirectoryMissing);
        file = sysGetTempFileName();
    }
    if (file.result == SYS_RETURN::TempDirMissing)
        file = sysGetTempFileName(PrivateTempDirectory());
    if (file.result != SYS_RETURN::Success)
        Error(ErrorCode::CannotCreateZip, file.stream.Name());
    stream_ = std::move(file.stream);
    unfinished_ = std::move(file.remover);
}

// Nothing locks an open archive, so others' entries may have gone into it since it was loaded.
void ArchiveOutput::CheckSourceUnchanged() const {
    if (replacesSource_ && !archive_.IsUnchangedOnDisk())
        Error(ErrorCode::NoWriteAccess, finalName_);
}

// Another writer of ours that commits at the same moment waits here until this one has put its file
// in place, and then finds the archive replaced: the check and the replacement are one step.
FileHandle ArchiveOutput::LockSourceUnchanged() const {
    if (!replacesSource_)
        return {};
    FileHandle lock = sysOpenFile(archive_.GetFullName(), OpenMode::Read);
    if (lock)
        sysLockFile(lock);
    if (lock ? !archive_.IsUnchangedOnDisk(lock) : !archive_.IsUnchangedOnDisk())
        Error(ErrorCode::NoWriteAccess, finalName_);
    return lock;
}

void ArchiveOutput::CommitOutput() {
    if (Option.preview)
        return;
    CheckWritten(stream_, stream_.TruncateStream());
    if (spanning_ && disk_ == 0 && !markerIsInStub_)
        WriteMarker(kOneDiskMarker);
    CloseOutput();
    const FileHandle lock = direct_ ? FileHandle() : LockSourceUnchanged();

    unfinished_.Keep();
    if (direct_)
        SyncDirectoryOf(finalName_);
    else if (!ReplaceFile(stream_.Name(), finalName_))
        Error(ErrorCode::RenamingTemporary, stream_.Name());
    if (executable_)
        sysSetExecutable(sysOpenFile(finalName_, OpenMode::Read), *executable_);
}

void ArchiveOutput::CloseOutput() {
    CheckWritten(stream_, stream_.Flush());
    if (time_)
        sysSetFileTime(stream_.StreamHandle(), *time_);
    CheckWritten(stream_, stream_.Sync());
    CheckWritten(stream_, stream_.CloseStream());
}

void ArchiveOutput::MarkDataStart(bool inStub) {
    if (!spanning_)
        return;
    markerIsInStub_ = inStub;
    markerOffset_ = inStub ? kStubSignatureOffset : stream_.StreamOffset();
    if (!inStub)
        WriteChecked(stream_, SignatureBytes(kSpanPlaceholder));
    CheckWritten(stream_, stream_.Flush());
    diskStart_ = stream_.StreamOffset();
}

ArchiveOutput::Position ArchiveOutput::Write(ByteView bytes) {
    Position start = Tell();
    if (!spanning_) {
        WriteChecked(stream_, bytes);
        return start;
    }
    for (size_t done = FillDisk(bytes); done < bytes.size();
         done += FillDisk(bytes.subspan(done))) {
        ChangeDisk();
        if (done == 0)
            start = Tell();
    }
    return start;
}

bool ArchiveOutput::TryWriteWhole(ByteView record) {
    const uint64_t start = stream_.StreamOffset();
    if (!spanning_) {
        WriteChecked(stream_, record);
    } else if (FillDisk(record) < record.size()) {
        // No other disk would take it either.
        if (start == diskStart_)
            Error(ErrorCode::DiskFull, stream_.Name());
        stream_.SeekStream(start);
        CheckWritten(stream_, stream_.TruncateStream());
        ChangeDisk();
        return false;
    }
    return true;
}

// Writes as much as the disk takes.
size_t ArchiveOutput::FillDisk(ByteView bytes) {
    CheckOffsetFits(stream_, bytes.size());
    const Transfer written = stream_.WriteThrough(bytes);
    if (written.result == SYS_RETURN::Stopped)
        ThrowUserAbort();
    return written.count;
}

void ArchiveOutput::WriteMarker(uint32_t marker) {
    stream_.SeekStream(markerOffset_);
    WriteChecked(stream_, SignatureBytes(marker));
}

void ArchiveOutput::ChangeDisk() {
    if (disk_ == UINT16_MAX)
        Error(ErrorCode::DiskFull, finalName_);
    if (disk_ == 0) {
        WriteMarker(kSpanSignature);
        LabelDisk(DiskLabel(1));
    }
    CloseOutput();
    SyncDirectoryOf(finalName_);
    unfinished_.Keep();
    if (disk_ == 0)
        firstDiskTime_ = LookUpFile(finalName_).value_or(SYS_FIND_DATA{}).time;

    const std::string fullDiskLabel = DiskLabel(++disk_);
    const unsigned number = disk_ + 1U;
    while (!stream_.IsStreamOpen()) {
        const DiskReleased released;
        if (InputClass->InsertSpecificDisk(number) == Answer::Cancel)
            Error(ErrorCode::AbortedCompression);
        if (!AcceptsDisk(fullDiskLabel))
            continue;
        LabelDisk(DiskLabel(number));
        stream_ = StreamFile(finalName_, OpenMode::Create);
        if (!stream_.IsStreamOpen() && !GuiMessage(kDiskNotWritable, {BoxButtons::OkCancel}))
            Error(ErrorCode::CannotCreateZip, finalName_);
    }
    unfinished_ = FileRemover(finalName_);
    diskStart_ = 0;
}

bool ArchiveOutput::AcceptsDisk(const std::string& fullDiskLabel) {
    const VolumeLabel label = sysGetVolumeName(DriveOfPath(finalName_)).value_or(VolumeLabel{});
    if (!StartsWithNoCase(label.name, fullDiskLabel.substr(0, kSetLabelLength)))
        return true;
    if (const auto part = LookUpFile(finalName_); part && part->time >= firstDiskTime_) {
        GuiMessage(kDiskAlreadyUsed, {.caption = "Warning"});
        return false;
    }
    if (acceptsOldBackups_)
        return true;
    const BackupAnswer answer = InputClass->DiskFromPreviousBackup(label.name, label.time);
    acceptsOldBackups_ = answer == BackupAnswer::AcceptAll;
    return answer != BackupAnswer::Refuse;
}

void ArchiveOutput::LabelDisk(const std::string& label) const {
    if (!sysSetVolumeLabel(DriveOfPath(finalName_), label))
        Error(ErrorCode::CannotCreate, label);
}

}  // namespace orbaxw
