// After any text comes "begin MODE NAME". Each data line says in its first character how many
// bytes it carries, and then gives them as four characters for three. "end" closes the one member.
#include "formats/uu_decoder.h"

#include <algorithm>

#include "base/text.h"
#include "formats/line_reader.h"

namespace orbaxw {
namespace {

constexpr std::string_view kBegin = "begin";

// All that follows the mode, blanks within it included.
std::string_view NameOf(std::string_view beginLine) {
    std::string_view rest = Trim(beginLine.substr(std::min(beginLine.find(' '), beginLine.size())));
    rest = Trim(rest.substr(std::min(rest.find_first_not_of("01234567"), rest.size())));
    return rest.empty() ? "0" : rest;
}

}  // namespace

void KvUUDecode::DecodeFile() {
    ReadFileByLine reader(source_);
    const auto begin =
        reader.FindLine([](std::string_view line) { return line.starts_with(kBegin); });
    if (!begin)
        Error(ErrorCode::UuNoBegin);
    dataOffset_ = begin->NextOffset();
    Counter size;
    if (Decode(0, size) != WarningCode::None)
        Error(ErrorCode::UuCharacterCount);
    AddFileToList(MemberOfText(NameOf(begin->text), size.count));
}

WarningCode KvUUDecode::Decode(size_t /*member*/, ByteSink& sink) {
    ReadFileByLine reader(source_, dataOffset_);
    Bytes bytes;
    for (std::optional<Line> line; (line = reader.ReadLine()) && !IsEndLine(line->text);) {
        if (!DecodeLine(line->text, bytes))
            return WarningCode::UnexpectedEnd;
        sink.Write(bytes);
    }
    return WarningCode::None;
}

// Where "e" is a count, a line of data may begin with "end" too.
bool KvUUDecode::IsEndLine(std::string_view line) const {
    if (!line.starts_with("end"))
        return line == "====" && &alphabet_ == &kBase64Alphabet;
    const int count = alphabet_.DecodeValue('e');
    return count == Alphabet::kOutside || std::ssize(line) <= count;
}

// Mail strips blanks from the ends of lines, so characters that are missing count as zeros.
bool KvUUDecode::DecodeLine(std::string_view line, Bytes& bytes) const {
    const int count = line.empty() ? Alphabet::kOutside : alphabet_.DecodeValue(line.front());
    SixBitJoiner joiner;
    bytes.clear();
    for (size_t at = 1; std::ssize(bytes) < count; ++at) {
        const int value = at < line.size() ? alphabet_.DecodeValue(line[at]) : 0;
        if (value == Alphabet::kOutside)
            return false;
        if (joiner.Add(value))
            bytes.push_back(joiner.Byte());
    }
    return count != Alphabet::kOutside;
}

}  // namespace orbaxw
