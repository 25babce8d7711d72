/*
 * Encodes a file as lines of printable text. EncodeFile settles the output's name, checks that it
 * may be written and hands both streams to EncodeData, which writes a header, a line for each
 * piece that it reads, and a trailer. A Dialect holds what differs between the two forms, so the
 * same steps write both.
 */
#include "formats/uu_encoder.h"

#include <algorithm>
#include <array>

#include "base/messages.h"
#include "base/overwrite.h"
#include "base/path.h"
#include "base/stream.h"
#include "base/text.h"
#include "formats/alphabet.h"

namespace orbaxw {
namespace {

// A multiple of three, so a full line needs no padding: 15 groups make 60 characters after the
// count.
constexpr size_t kBytesPerLine = 45;

struct Dialect {
    const Alphabet& alphabet;
    char padding;
    std::string_view begin;
    std::string_view trailer;
};

constexpr Dialect kUu{kUuAlphabet, '`', "begin", "`\r\nend\r\n"};
constexpr Dialect kBase64{kBase64Alphabet, '=', "begin-base64", "====\r\n"};

std::string HeaderLine(const Dialect& dialect, std::string_view source) {
    // A line break within the name would end the header early.
    std::string name(NamePart(source));
    std::ranges::replace_if(
        name, [](char c) { return c == '\r' || c == '\n'; }, '_');
    return Concat({dialect.begin, " 766 ", name, "\r\n"});
}

std::string DataLine(const Dialect& dialect, ByteView bytes) {
    std::string line(1, dialect.alphabet.TableValue(bytes.size()));
    for (size_t at = 0; at < bytes.size(); at += 3) {
        const size_t count = std::min<size_t>(bytes.size() - at, 3);
        uint32_t group = 0;
        for (size_t place = 0; place < count; ++place)
            group |= bytes[at + place] << (16 - 8 * place);
        // A group of count bytes fills count + 1 characters: the single byte 0x41 gives the values
        // 16 and 16, then two of padding.
        for (size_t place = 0; place < 4; ++place)
            line += place <= count ? dialect.alphabet.TableValue(group >> (18 - 6 * place))
                                   : dialect.padding;
    }
    return line += "\r\n";
}

bool EncodeData(const Dialect& dialect, StreamFile& source, StreamFile& output) {
    const auto write = [&](std::string_view text) {
        return output.WriteStream(AsBytes(text)).Succeeded();
    };
    bool good = write(HeaderLine(dialect, source.Name()));
    for (std::array<uint8_t, kBytesPerLine> piece; good;) {
        const Transfer read = source.ReadStream(piece);
        // Only a successful read of nothing is the end of the source; a failed one must not earn a
        // trailer.
        if (read.Succeeded() && read.count == 0)
            return write(dialect.trailer) && output.CloseStream() == SYS_RETURN::Success;
        good = read.Succeeded() && write(DataLine(dialect, ByteView(piece).first(read.count)));
    }
    return false;
}

bool MayWrite(const std::string& path) {
    const ScopedInput input;
    OverwriteMode mode = OverwriteMode::Prompt;
    if (!sysAccess(path) || DecideOverwrite(mode, [&] {
                                return InputClass->AskOverwriteQuestion(path);
                            }) == Answer::Yes)
        return true;
    SendMsgCancel(WM_ZIP_SKIPEXISTING, 0, path);
    return false;
}

}  // namespace

bool KvUUencode::EncodeFile(const std::string& source, const std::string& output) {
    // Set ahead of the checks, so OutputName gives it even after a refusal.
    outputName_ = output.empty() ? AppendExtension(source, "uue") : output;
    StreamFile from(source, OpenMode::Read);
    // These run before the output is opened, as writing over the source would destroy what is
    // still to be read.
    if (!from.IsStreamOpen() || IsSameFile(source, outputName_) || !MayWrite(outputName_))
        return false;
    StreamFile to(outputName_, OpenMode::Create);
    return EncodeData(mode_ == Mode::Uu ? kUu : kBase64, from, to);
}

}  // namespace orbaxw
