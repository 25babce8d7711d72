// Between two colons stand characters of six bits each. The bytes that they make are run-length
// coded, and hold a header, the data fork and the resource fork, each followed by a CRC-16.
#include "formats/binhex_decoder.h"

#include <algorithm>

#include "formats/alphabet.h"
#include "formats/line_reader.h"

namespace orbaxw {
namespace {

constexpr uint8_t kRunMarker = 0x90;
constexpr uint16_t kCrcPolynomial = 0x1021;
constexpr size_t kPiece = 4096;

// Between the name and the forks' lengths: version, type, creator and flags.
constexpr size_t kUnusedFields = 1 + 4 + 4 + 2;

// The decoded bytes. Past their end, or past a character that is none of the alphabet, it gives
// zeros and no CRC matches any more.
class BinHexBytes {
public:
    BinHexBytes(KvStream& source, uint64_t offset) : lines_(source, offset) {}

    bool HasEnded() const { return ended_; }

    uint8_t Get1Byte() {
        const uint8_t byte = GetCharNoCRC();
        crc_ ^= byte << 8;
        for (int bit = 0; bit < 8; ++bit)
            crc_ = crc_ << 1 ^ (crc_ & 0x8000 ? kCrcPolynomial : 0);
        return byte;
    }

    uint32_t GetNumber(size_t size) {
        uint32_t number = 0;
        for (; size > 0; --size)
            number = number << 8 | Get1Byte();
        return number;
    }

    // Bytes followed by their own CRC leave the register at zero, ready for the next section.
    bool VerifyCRCs() {
        GetNumber(sizeof crc_);
        return crc_ == 0 && !ended_;
    }

private:
    uint8_t GetCharNoCRC() {
        while (repeats_ == 0) {
            const uint8_t byte = GetCharRaw();
            const uint8_t count = byte == kRunMarker ? GetCharRaw() : 0;
            if (count == 0)
                return last_ = byte;
            repeats_ = count - 1;
        }
        --repeats_;
        return last_;
    }

    uint8_t GetCharRaw() {
        while (!joiner_.Add(Get6Bits())) {
        }
        return joiner_.Byte();
    }

    int Get6Bits() {
        while (text_.empty() && !ended_) {
            const std::optional<Line> line = lines_.ReadLine();
            ended_ = !line;
            text_ = line ? line->text : "";
        }
        const int value = ended_ ? Alphabet::kOutside : kBinHexAlphabet.DecodeValue(text_.front());
        ended_ = value == Alphabet::kOutside;
        text_.remove_prefix(ended_ ? 0 : 1);
        return ended_ ? 0 : value;
    }

    ReadFileByLine lines_;
    std::string_view text_;
    bool ended_ = false;
    SixBitJoiner joiner_;
    uint8_t last_ = 0;
    unsigned repeats_ = 0;
    uint16_t crc_ = 0;
};

struct Header {
    std::string name;
    uint32_t dataLength = 0;
};

std::optional<Header> ReadHeader(BinHexBytes& bytes) {
    Header header{std::string(bytes.Get1Byte(), '\0')};
    for (char& character : header.name)
        character = static_cast<char>(bytes.Get1Byte());
    bytes.GetNumber(kUnusedFields);
    header.dataLength = bytes.GetNumber(sizeof(uint32_t));
    bytes.GetNumber(sizeof(uint32_t));
    return bytes.VerifyCRCs() ? std::optional(header) : std::nullopt;
}

bool CopyFork(BinHexBytes& bytes, uint32_t length, ByteSink& sink) {
    Bytes piece;
    for (size_t left = length; left > 0 && !bytes.HasEnded(); left -= piece.size()) {
        piece.resize(std::min(left, kPiece));
        std::ranges::generate(piece, [&] { return bytes.Get1Byte(); });
        sink.Write(piece);
    }
    return length == 0 || bytes.VerifyCRCs();
}

}  // namespace

void KvBinHexDecode::DecodeFile() {
    FindHeader();
    BinHexBytes bytes(source_, dataOffset_);
    const std::optional<Header> header = ReadHeader(bytes);
    if (!header)
        Error(ErrorCode::BinHexHeaderCrc);
    if (Counter ignored; !CopyFork(bytes, header->dataLength, ignored))
        Error(ErrorCode::BinHexDataCrc);
    AddFileToList(MemberOfText(header->name, header->dataLength));
}

WarningCode KvBinHexDecode::Decode(size_t /*member*/, ByteSink& sink) {
    BinHexBytes bytes(source_, dataOffset_);
    const std::optional<Header> header = ReadHeader(bytes);
    const bool good = header && CopyFork(bytes, header->dataLength, sink);
    return good ? WarningCode::None : WarningCode::CrcMismatch;
}

void KvBinHexDecode::FindHeader() {
    ReadFileByLine reader(source_);
    bool behindBanner = false;
    while (const std::optional<Line> line = reader.ReadLine()) {
        const size_t from = behindBanner ? 0 : line->text.find(kBinHexBanner);
        behindBanner = from != std::string_view::npos;
        if (const size_t colon = line->text.find(':', from); colon != std::string_view::npos) {
            dataOffset_ = line->offset + colon + 1;
            return;
        }
    }
    Error(ErrorCode::BinHexNoToken);
}

}  // namespace orbaxw
