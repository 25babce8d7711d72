/*
 * Picks a reader for a foreign file in two steps. PerformCheck guesses a format from the extension
 * and keeps it if the content agrees, else type_ becomes None. Convert then builds the matching
 * decoder on a freshly opened stream and lets it list the members. GetFileList and Extract pass
 * straight to that decoder, so they come after PerformCheck and Convert, in that order.
 */
#include "formats/check_file_format.h"

#include <algorithm>

#include "base/path.h"
#include "base/text.h"
#include "formats/binhex_decoder.h"
#include "formats/gzip_reader.h"
#include "formats/line_reader.h"
#include "formats/mime_decoder.h"
#include "formats/tar_reader.h"
#include "formats/uu_decoder.h"

namespace orbaxw {
namespace {

// An extension need only begin like one of these. Any other may be a message.
constexpr std::pair<std::string_view, FileFormat> kExtensions[] = {
    {".UUE", FileFormat::Uu},  {".XXE", FileFormat::Xx},  {".HQX", FileFormat::BinHex},
    {".TAR", FileFormat::Tar}, {".GZ", FileFormat::Gzip}, {".TGZ", FileFormat::Gzip},
    {".Z", FileFormat::Gzip},
};

FileFormat FormatByExtension(std::string_view path) {
    for (const auto& [extension, format] : kExtensions) {
        // A prefix match lets ".Z" take ".zip" too. Such a file is then tested as Gzip, and one
        // that starts with "PK" fails that test and ends as None.
        if (StartsWithNoCase(ExtensionPart(path), extension))
            return format;
    }
    return FileFormat::Mime;
}

std::string ReadText(KvStream& stream, uint64_t offset, size_t count) {
    Bytes bytes(count);
    stream.SeekStream(offset);
    bytes.resize(stream.ReadStream(bytes).count);
    return std::string(AsText(bytes));
}

// By its first bytes, or by an end record whose comment ends with the file.
bool IsZipFile(KvStream& stream) {
    constexpr size_t kEndRecordSize = 22;
    const std::string start = ReadText(stream, 0, 4);
    if (start == "PK\3\4" || start == "PK\7\10" || start == "PK00" || start.starts_with("MZ"))
        return true;
    // A comment has at most 65535 bytes, so the record starts within the last 65557; a shorter
    // file is read whole.
    const size_t count = std::min<uint64_t>(stream.StreamSize(), kEndRecordSize + UINT16_MAX);
    const std::string tail = ReadText(stream, stream.StreamSize() - count, count);
    for (size_t at = 0; (at = tail.find("PK\5\6", at)) != std::string::npos; ++at) {
        const size_t end = at + kEndRecordSize;
        // The record's last two bytes hold the comment's length: with a comment of 5 bytes in a
        // file of 27, end is 22 and 22 + 5 == 27. Testing end first keeps the load inside the
        // tail.
        if (end <= tail.size() && end + Load<uint16_t>(&AsBytes(tail)[end - 2]) == tail.size())
            return true;
    }
    return false;
}

// A line with the first beginning, and then, if any are given, a line with one of these characters.
// The text of a stored entry must not pass for them.
bool HasLines(KvStream& stream, std::string_view beginning, std::string_view characters = {}) {
    if (IsZipFile(stream))
        return false;
    ReadFileByLine reader(stream);
    return reader.FindLine([=](std::string_view line) {
        return StartsWithNoCase(line, beginning);
    }) && (characters.empty() || reader.FindLine([=](std::string_view line) {
               // For an empty line substr gives an empty view, which finds nothing and so does not
               // match.
               return line.substr(0, 1).find_first_of(characters) == 0;
           }));
}

bool ContentFits(FileFormat format, KvStream& stream) {
    switch (format) {
    case FileFormat::Uu:
        // Both characters stand for zero in kUuAlphabet, so this looks for a line whose length is
        // given as zero, like the one that closes the data.
        return HasLines(stream, "begin", "` ");
    case FileFormat::Xx:
        return HasLines(stream, "begin", "+");
    case FileFormat::BinHex:
        return HasLines(stream, kBinHexBanner);
    case FileFormat::Tar:
        return IsTarFile(stream);
    case FileFormat::Gzip:
        return IsGzipFile(stream);
    default:
        return HasLines(stream, "mime-version:");
    }
}

std::unique_ptr<DecodeFileInfo> NewDecoder(FileFormat format, StreamFile source) {
    switch (format) {
    case FileFormat::Uu:
        return std::make_unique<KvUUDecode>(std::move(source), kUuAlphabet);
    case FileFormat::Xx:
        return std::make_unique<KvUUDecode>(std::move(source), kXxAlphabet);
    case FileFormat::BinHex:
        return std::make_unique<KvBinHexDecode>(std::move(source));
    case FileFormat::Tar:
        return std::make_unique<KvTarUnarchive>(std::move(source));
    case FileFormat::Gzip:
        return std::make_unique<KvGunzip>(std::move(source));
    default:
        return std::make_unique<KvMimeDecode>(std::move(source));
    }
}

}  // namespace

CheckFileFormat::CheckFileFormat(std::string path) : path_(std::move(path)) {}

// Defined here, where DecodeFileInfo is a complete type, because unique_ptr needs that to delete
// it.
CheckFileFormat::~CheckFileFormat() = default;

void CheckFileFormat::PerformCheck() {
    StreamFile source(path_, OpenMode::Read);
    const FileFormat format = FormatByExtension(path_);
    type_ = source.IsStreamOpen() && ContentFits(format, source) ? format : FileFormat::None;
}

void CheckFileFormat::Convert() {
    if (type_ == FileFormat::None)
        return;
    decoder_ = NewDecoder(type_, StreamFile(path_, OpenMode::Read));
    try {
        decoder_->DecodeFile();
    } catch (const CZipFileException& failure) {
        // These reach the caller with type_ and decoder_ still set; other failures end here, with
        // the decoder dropped.
        if (failure.IsCancel() || failure.IsFormatError())
            throw;
        error_ = failure.Code();
        type_ = FileFormat::None;
        decoder_.reset();
    }
}

const FileList& CheckFileFormat::GetFileList() const {
    return decoder_->GetFileList();
}

ExtractResult CheckFileFormat::Extract(size_t member, const Destination& destination) {
    return decoder_->Extract(member, destination);
}

}  // namespace orbaxw
