#include "engine/write/zip_compress.h"

#include <algorithm>

#include "base/frontend.h"
#include "base/messages.h"
#include "base/text.h"
#include "engine/options/zip_options.h"
#include "engine/sfx/wsfx_opts.h"

namespace orbaxw {
namespace {

constexpr size_t kCopyBufferSize = 256 * 1024;
constexpr size_t kLongestEntryComment = 60;
constexpr size_t kLongestArchiveComment = 16384;

// Labels and directories have no data.
bool StoreSpecialFile(central_fib& entry, const tagFILEINFO& file) {
    if (file.attributes & kAttrVolumeLabel) {
        entry.versionNeeded = kVersionForLabel;
        PrintStoringVolLabelMsg();
    } else if (file.attributes & kAttrDirectory) {
        entry.versionNeeded = kVersionForStore;
        PrintStoringMsg();
    }
    return file.attributes & (kAttrVolumeLabel | kAttrDirectory);
}

std::optional<std::string> ReadCommentFile(const std::string& name) {
    Bytes text(kLongestArchiveComment);
    const Transfer read = StreamFile(name, OpenMode::Read).ReadStream(text);
    if (read.Succeeded())
        return std::string(AsText(ByteView(text).first(read.count)));
    Warning(WarningCode::CannotOpen, name);
    return std::nullopt;
}

uint32_t PrefixLength(const KvZipFile& archive) {
    uint32_t length = archive.GetCentralEnd().directoryOffset;
    for (const central_fib& entry : archive.Entries()) {
        if (entry.diskStart == 0)
            length = std::min(length, entry.localOffset);
    }
    return length;
}

}  // namespace

ZipCompress::ZipCompress(KvZipFile& archive)
    : archive_(archive),
      output_(archive),
      buffer_(kCopyBufferSize),
      comment_(archive.GetCentralEnd().comment) {}

void ZipCompress::Write_Sfx() {
    const SfxType type = Option.sfxRequested ? Option.sfx : SfxType::Unknown;
    if (type == SfxType::Unknown)
        CopyPrefix();
    else
        WriteStub(type);
    output_.MarkDataStart(type == SfxType::Win16 && output_.Tell().offset > 0);
}

void ZipCompress::WriteStub(SfxType type) {
    const ByteView stub = type == SfxType::None ? ByteView() : TheFrontend().SfxImage(type);
    output_.SetExecutable(!stub.empty());
    WriteChecked(output_.Stream(), stub);
    if (WsfxOpts options;
        type == SfxType::Win16 && !stub.empty() && InputClass->GetWSFXOpts(options))
        WriteChecked(output_.Stream(), options.Write(stub.size()));
}

void ZipCompress::CopyPrefix() {
    StreamFile& source = archive_.GetZipStream();
    if (!archive_.GetConvert2().empty() && sysIsExecutable(source.StreamHandle()))
        output_.SetExecutable(true);
    source.RewindStream();
    for (uint32_t left = PrefixLength(archive_); left > 0;) {
        const ByteSpan piece = BufferFor(left);
        archive_.ReadZipVerify(piece);
        WriteChecked(output_.Stream(), piece);
        left -= piece.size();
    }
}

void ZipCompress::AddFile(tagFILEINFO& file) {
    PrintAddingFileMsg(file.storedName);
    WriteEntry(file, {});
}

void ZipCompress::UpdateFile(const central_fib& oldEntry, tagFILEINFO& file) {
    PrintUpdatingFileMsg(file.storedName);
    if (!WriteEntry(file, oldEntry.comment))
        CopyFileZip(archive_, oldEntry);
}

bool ZipCompress::WriteEntry(tagFILEINFO& file, std::string comment) {
    central_fib entry{.versionMadeBy = kOwnVersion,
                      .time = file.time,
                      .externalAttributes = file.attributes,
                      .comment = std::move(comment)};
    entry.EncodeName(file.storedName, archive_.UseNameConversion());
    file.done = true;
    if (StoreSpecialFile(entry, file)) {
        Write_LC(entry);
        file.added = true;
    } else {
        file.added =
            output_.IsSpanning() ? WriteAcrossDisks(entry, file) : WriteInPlace(entry, file);
    }
    if (file.added)
        Append(std::move(entry));
    return file.added;
}

// The header goes first, and is written again once the data has told its size and CRC.
bool ZipCompress::WriteInPlace(central_fib& entry, tagFILEINFO& file) {
    StreamFile& stream = output_.Stream();
    Write_LC(entry);
    const bool written = compressor_.CompressFile(entry, file, stream);
    const uint64_t end = stream.StreamOffset();
    stream.SeekStream(entry.localOffset);
    if (!written)
        return false;
    Write_LC(entry);
    stream.SeekStream(end);
    PrintDoneCompressingMsg();
    return true;
}

// There is no going back to an earlier disk, so the data is finished in a temporary file first.
bool ZipCompress::WriteAcrossDisks(central_fib& entry, tagFILEINFO& file) {
    TempFile staging = sysGetTempFileName();
    StreamFile& data = staging.stream;
    if (staging.result != SYS_RETURN::Success)
        Error(ErrorCode::CannotCreateZip, data.Name());
    if (!compressor_.CompressFile(entry, file, data))
        return false;
    CheckWritten(data, data.Flush());

    if (entry.method != kStored)
        PrintDoneCompressingMsg();
    Write_LC(entry);
    data.RewindStream();
    while (data.StreamOffset() < entry.compressedSize) {
        const ByteSpan piece = BufferFor(entry.compressedSize - data.StreamOffset());
        if (data.ReadStream(piece).count < piece.size())
            Error(ErrorCode::CannotOpenZip, data.Name());
        output_.Write(piece);
    }
    if (entry.method == kStored)
        PrintDoneCompressingMsg();
    return true;
}

void ZipCompress::CopyFileZip(KvZipFile& source, const central_fib& entry) {
    const std::string localExtra = source.SeekCmpData(entry);
    central_fib copy = entry;
    Write_LC(copy, localExtra);
    for (uint32_t left = entry.compressedSize; left > 0;) {
        const ByteSpan piece = BufferFor(left);
        source.ReadZipVerify(piece);
        output_.Write(piece);
        left -= piece.size();
    }
    output_.Write(DescriptorBytes(copy, localExtra));
    Append(std::move(copy));
}

// Other readers find a header only where the central record says it begins, so it is kept whole.
void ZipCompress::Write_LC(central_fib& entry, std::string_view localExtra) {
    const Bytes header = LocalHeaderBytes(entry, localExtra);
    for (bool placed = false; !placed; placed = output_.TryWriteWhole(header)) {
        const ArchiveOutput::Position here = output_.Tell();
        entry.diskStart = here.disk;
        entry.localOffset = here.offset;
    }
}

// An archive that could not be opened again is not written.
void ZipCompress::Append(central_fib entry) {
    if (directory_.size() == kMostEntries)
        ZipError(ErrorCode::TooManyFiles, output_.FinalName());
    directory_.push_back(std::move(entry));
}

ByteSpan ZipCompress::BufferFor(uint64_t count) {
    return ByteSpan(buffer_).first(std::min<uint64_t>(count, buffer_.size()));
}

// No answer keeps the comment, and a single blank removes it.
void ZipCompress::CommentFile() {
    std::string& comment = directory_.back().comment;
    const std::string answer = InputClass->AskForNewComment(CommentText(comment));
    if (!answer.empty())
        comment = FirstCharacters(answer, answer == " " ? 0 : kLongestEntryComment);
}

void ZipCompress::GetHeader() {
    std::optional<std::string> text =
        Option.headerFile ? ReadCommentFile(*Option.headerFile) : Option.headerText;
    if (auto typed =
            TheFrontend().GetZipComment(archive_.IsNew(), CommentText(text.value_or(comment_))))
        text = std::move(typed);
    if (text)
        comment_ = FirstBytes(*text, kLongestArchiveComment);
}

void ZipCompress::WriteCD() {
    central_end end{.totalEntries = static_cast<uint16_t>(directory_.size()), .comment = comment_};
    // What the end record says of disks is only settled once each record has found room.
    const auto place = [&](const auto& recordBytes) {
        for (bool placed = false; !placed; placed = output_.TryWriteWhole(recordBytes())) {
            const ArchiveOutput::Position here = output_.Tell();
            if (end.directorySize == 0) {
                end.directoryDisk = here.disk;
                end.directoryOffset = here.offset;
            }
            if (std::exchange(end.thisDisk, here.disk) != here.disk)
                end.entriesOnDisk = 0;
        }
    };
    for (const central_fib& entry : directory_) {
        const Bytes record = CentralHeaderBytes(entry);
        place([&] { return ByteView(record); });
        end.directorySize += record.size();
        ++end.entriesOnDisk;
    }
    place([&] { return EndRecordBytes(end); });
}

void ZipCompress::CommitOutput() {
    SetZipDate();
    output_.CommitOutput();
}

// Labels and plain directories count only where one comes first.
std::optional<DosTime> ZipCompress::ExtremeDate(bool newest) const {
    DosTime date = directory_.empty() ? 0 : directory_.front().time;
    for (const central_fib& entry : directory_) {
        const uint32_t attributes = entry.externalAttributes;
        if (attributes != kAttrVolumeLabel && attributes != kAttrDirectory &&
            (newest ? entry.time > date : entry.time < date || date == 0))
            date = entry.time;
    }
    return date == 0 ? std::nullopt : std::optional(date);
}

void ZipCompress::SetZipDate() {
    if (Option.zipDate == ZipDateMode::None)
        return;
    if (Option.zipDate == ZipDateMode::Retain) {
        if (!archive_.IsNew())
            output_.SetTime(archive_.GetZipStream().Stamp());
    } else if (const auto date = ExtremeDate(Option.zipDate == ZipDateMode::Newest)) {
        output_.SetTime({.seconds = FromDosTime(*date)});
    }
}

}  // namespace orbaxw
