// RFC 1952: a header of ten bytes and some optional parts, a deflate stream, then the CRC-32 and
// the size of the data. Further members of the same form may follow.
#include "formats/gzip_reader.h"

#include <algorithm>
#include <array>

#include "base/path.h"
#include "compression/crc.h"
#include "compression/inflate.h"

namespace orbaxw {
namespace {

constexpr uint8_t kFirstMagic = 0x1F;
constexpr uint8_t kSecondMagic = 0x8B;
constexpr uint8_t kDeflateMethod = 8;

constexpr uint8_t kFlagText = 0x01;
constexpr uint8_t kFlagTwoBytes = 0x02;  // a part number; beside kFlagText, the header's CRC
constexpr uint8_t kFlagExtra = 0x04;
constexpr uint8_t kFlagName = 0x08;
constexpr uint8_t kFlagComment = 0x10;
constexpr uint8_t kFlagEncrypted = 0x20;

constexpr size_t kLongestText = 4096;

struct Header {
    ErrorCode error = ErrorCode::Quiet;
    uint32_t time = 0;
    std::string name;
};

// Numbers and texts one after the other. Past the end they are zero and empty.
class FieldReader {
public:
    explicit FieldReader(KvStream& stream) : stream_(stream) {}

    bool FellShort() const { return fellShort_; }

    template <typename Number>
    Number Take() {
        std::array<uint8_t, sizeof(Number)> bytes{};
        fellShort_ |= stream_.ReadStream(bytes).count < bytes.size();
        return Load<Number>(bytes.data());
    }

    std::string TakeText() {
        std::string text;
        while (const char character = Take<char>()) {
            if (text.size() < kLongestText)
                text += character;
        }
        return text;
    }

    void Skip(size_t count) {
        stream_.SeekStream(stream_.StreamOffset() + count);
        fellShort_ |= stream_.StreamOffset() > stream_.StreamSize();
    }

private:
    KvStream& stream_;
    bool fellShort_ = false;
};

Header GetHeaderInfo(KvStream& stream) {
    FieldReader fields(stream);
    const auto magic = fields.Take<uint16_t>();
    const auto method = fields.Take<uint8_t>();
    const auto flags = fields.Take<uint8_t>();
    Header header{.time = fields.Take<uint32_t>()};
    fields.Take<uint16_t>();
    if (fields.FellShort())
        return {ErrorCode::GzipInvalid};
    if ((magic & 0xFF) != kFirstMagic)
        return {ErrorCode::GzipSignature};
    if (method != kDeflateMethod)
        return {ErrorCode::GzipMethod};
    if (flags & kFlagEncrypted)
        return {ErrorCode::GzipEncrypted};
    if ((flags & kFlagTwoBytes) && !(flags & kFlagText))
        return {ErrorCode::GzipMultiPart};

    if (flags & kFlagExtra)
        fields.Skip(fields.Take<uint16_t>());
    if (flags & kFlagName)
        header.name = fields.TakeText();
    if (flags & kFlagComment)
        fields.TakeText();
    if (flags & kFlagTwoBytes)
        fields.Take<uint16_t>();
    return fields.FellShort() ? Header{ErrorCode::GzipInvalid} : header;
}

// Inflates one member from the stream's position, and checks it against its trailer.
class MemberInflater final : private ByteSource, private ByteSink {
public:
    MemberInflater(KvStream& stream, ByteSink& output) : stream_(stream), output_(output) {}

    WarningCode Run(Inflate& inflate) {
        const WarningCode failure = inflate.DoInflate(*this, *this, Inflate::Method::Deflate);
        if (failure != WarningCode::None)
            return failure;
        stream_.SeekStream(stream_.StreamOffset() - inflate.Unread().size());
        FieldReader trailer(stream_);
        const auto crc = trailer.Take<uint32_t>();
        const auto size = trailer.Take<uint32_t>();
        if (trailer.FellShort())
            return WarningCode::UnexpectedEnd;
        return crc == crc_ && size == size_ ? WarningCode::None : WarningCode::CrcMismatch;
    }

private:
    // The pieces grow, so that a file of many small members is not read many times over.
    size_t Read(ByteSpan buffer) override {
        piece_ = std::min(piece_ * 2, buffer.size());
        return stream_.ReadStream(buffer.first(piece_)).count;
    }

    size_t Write(ByteView bytes) override {
        crc_.Calc(bytes);
        size_ += bytes.size();
        return output_.Write(bytes);
    }

    KvStream& stream_;
    ByteSink& output_;
    size_t piece_ = 256;
    CRC crc_;
    uint32_t size_ = 0;  // wraps, as the trailer's does
};

}  // namespace

bool IsGzipFile(KvStream& stream) {
    std::array<uint8_t, 2> magic;
    return stream.ReadStream(magic).count == magic.size() &&
           (magic[0] == kFirstMagic || magic[1] == kSecondMagic);
}

// Listing inflates nothing: the size is the one that the file ends with.
void KvGunzip::DecodeFile() {
    const Header header = GetHeaderInfo(source_);
    if (header.error != ErrorCode::Quiet)
        Error(header.error);
    source_.SeekStream(source_.StreamSize() - sizeof(uint32_t));
    AddFileToList({.name = header.name.empty() ? AppendExtension(NamePart(source_.Name()), "tar")
                                               : header.name,
                   .size = FieldReader(source_).Take<uint32_t>(),
                   .compressedSize = source_.StreamSize(),
                   .time = ToDosTime(header.time),
                   .timeIsOwn = header.time != 0});
}

WarningCode KvGunzip::Decode(size_t /*member*/, ByteSink& sink) {
    Inflate inflate;
    source_.RewindStream();
    do {
        if (GetHeaderInfo(source_).error != ErrorCode::Quiet)
            return WarningCode::UnexpectedSize;
        if (const WarningCode failure = MemberInflater(source_, sink).Run(inflate);
            failure != WarningCode::None)
            return failure;
    } while (!OnlyZerosFollow());
    return WarningCode::None;
}

// Tapes pad a file with zeros. The position stays where it is.
bool KvGunzip::OnlyZerosFollow() {
    const uint64_t position = source_.StreamOffset();
    FieldReader rest(source_);
    while (rest.Take<uint8_t>() == 0) {
        if (rest.FellShort())
            return true;
    }
    source_.SeekStream(position);
    return false;
}

}  // namespace orbaxw
