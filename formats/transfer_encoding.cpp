/*
 * Turns the body of a message into bytes and writes them to a sink. DecodeBody takes one of two
 * paths: base64, where line ends mean nothing, or text, where they are kept as CR LF and
 * quoted-printable escapes are undone. Both carry state from one delivered piece to the next,
 * since either may split a unit.
 */
#include "formats/transfer_encoding.h"

#include <charconv>
#include <string>

#include "base/text.h"
#include "formats/alphabet.h"

namespace orbaxw {
namespace {

constexpr std::string_view kLineEnd = "\r\n";

// A line with a dash is a footer or a signature, and the data ends ahead of it.
void DecodeBase64(ReadFileByLine& reader, ByteSink& sink) {
    // Lives across lines, as a group of four characters may straddle a line end.
    SixBitJoiner joiner;
    Bytes bytes;
    for (std::optional<Line> line;
         (line = reader.ReadLine()) && line->text.find('-') == std::string_view::npos;) {
        bytes.clear();
        for (const char character : line->text) {
            const int value = kBase64Alphabet.DecodeValue(character);
            // Padding drops the leftover bits, so a further base64 run after it starts on a fresh
            // byte.
            if (character == '=')
                joiner = {};
            else if (value != Alphabet::kOutside && joiner.Add(value))
                bytes.push_back(joiner.Byte());
        }
        sink.Write(bytes);
    }
}

// Leaves in the text what may be the start of an escape, or a soft line break.
void DecodeEscapes(std::string& text, ByteSink& sink) {
    constexpr size_t kEscapeSize = 3;
    constexpr size_t kMostPadding = 80;
    std::string bytes;
    size_t at = 0;
    for (; at < text.size(); ++at) {
        uint8_t byte = text[at];
        if (byte == '=') {
            const std::string_view digits = std::string_view(text).substr(at + 1, kMostPadding);
            // With 80 characters in view the '=' is settled even if blanks follow, so no more than
            // 80 characters are held back.
            if (digits.size() < kEscapeSize - 1 ||
                (digits.size() < kMostPadding && Trim(digits).empty()))
                break;
            uint8_t escaped = 0;
            // Both digits must be hexadecimal: "=41" gives 'A', but "=4x" stays as it is.
            if (std::from_chars(&digits[0], &digits[1] + 1, escaped, 16).ptr == &digits[1] + 1) {
                byte = escaped;
                at += kEscapeSize - 1;
            }
        }
        bytes += static_cast<char>(byte);
    }
    sink.Write(AsBytes(bytes));
    text.erase(0, at);
}

void DecodeLines(bool quotedPrintable, ReadFileByLine& reader, ByteSink& sink) {
    std::string undecoded;
    bool withinLine = false;
    const auto endLine = [&] {
        // An '=' left alone joins this line to the next; an unfinished "=4" is written unchanged.
        if (Trim(undecoded) != "=")
            sink.Write(AsBytes(undecoded += kLineEnd));
        undecoded.clear();
    };
    while (const std::optional<Line> line = reader.ReadLine()) {
        if (quotedPrintable)
            DecodeEscapes(undecoded += line->text, sink);
        else
            sink.Write(AsBytes(line->text));
        // A piece without an ending may go on in the next one, so its CR LF has to wait.
        withinLine = line->endingSize == 0;
        if (!withinLine)
            endLine();
    }
    if (withinLine)
        endLine();
}

}  // namespace

void DecodeBody(TransferEncoding encoding, ReadFileByLine& reader, ByteSink& sink) {
    if (encoding == TransferEncoding::Base64)
        DecodeBase64(reader, sink);
    else
        DecodeLines(encoding == TransferEncoding::QuotedPrintable, reader, sink);
}

}  // namespace orbaxw
