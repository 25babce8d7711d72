// A message is a header block, a blank line and a body. A multipart body is cut, at lines that hold
// its boundary, into parts of the same form, which may be multipart again.
#include "formats/mime_decoder.h"

#include <algorithm>

#include "base/text.h"

namespace orbaxw {
namespace {

// Tested before a line is added, so a field can pass this limit by one line.
constexpr size_t kLongestField = 64 * 1024;

// A multipart body below this depth is listed as it is.
constexpr size_t kDeepestNesting = 100;

}  // namespace

void KvMimeDecode::DecodeFile() {
    using enum Stop::Kind;
    ReadFileByLine reader(source_);
    Stop stop{};
    do {
        const bool isMessage = boundaries_.empty();
        MimeHeader header;
        stop = ReadHeader(reader, header);
        header.CheckHeaderValues();
        // A header that runs into a boundary or the end of the file has no body, so its part
        // starts and ends at the same place and is empty.
        const uint64_t start = stop.kind == BlankLine ? stop.after : stop.before;
        const bool splits =
            stop.kind == BlankLine && header.IsMultipart() && boundaries_.size() < kDeepestNesting;
        if (splits)
            boundaries_.push_back(header.boundary);
        // Where the body splits, this passes over the text ahead of the first boundary, which is
        // not listed. Otherwise it finds the end of the part.
        if (stop.kind == BlankLine)
            stop = SkipBody(reader);
        if (!splits)
            AddPart(header,
                    {header.encoding, start, std::max(start, stop.before),
                     isMessage && header.IsText() && header.encoding != TransferEncoding::Base64});
        // Text behind a closing line belongs to no part. With levels A and B open, the end of B
        // leaves A, and the text up to A's next line is skipped; the end of A leaves none, and the
        // outer loop stops.
        while (stop.kind == Closing && !boundaries_.empty())
            stop = SkipBody(reader);
    } while (stop.kind == Separator && stop.after < source_.StreamSize());
}

// Only a line that begins with white space continues a field.
KvMimeDecode::Stop KvMimeDecode::ReadHeader(ReadFileByLine& reader, MimeHeader& header) {
    std::string field;
    std::optional<Stop> stop;
    while (!stop) {
        const std::optional<Line> line = reader.ReadLine();
        if (!line)
            stop = {Stop::Kind::EndOfFile, source_.StreamSize()};
        else if (line->startsLine && line->text.empty())
            stop = {Stop::Kind::BlankLine, line->offset, line->NextOffset()};
        else
            stop = AsBoundary(*line, 0);

        // A new field, or the stop, completes the one before it. An empty line has already set the
        // stop, so front() has a character to read.
        if (stop || (line->startsLine && line->text.front() != ' ' && line->text.front() != '\t'))
            header.ParseHeader(std::exchange(field, {}));
        if (!stop && field.size() < kLongestField)
            field += line->text;
    }
    return *stop;
}

KvMimeDecode::Stop KvMimeDecode::SkipBody(ReadFileByLine& reader) {
    size_t previousEnding = 0;
    while (const std::optional<Line> line = reader.ReadLine()) {
        if (const std::optional<Stop> stop = AsBoundary(*line, previousEnding))
            return *stop;
        previousEnding = line->endingSize;
    }
    return {Stop::Kind::EndOfFile, source_.StreamSize()};
}

// An outer boundary closes every level inside it.
std::optional<KvMimeDecode::Stop> KvMimeDecode::AsBoundary(const Line& line,
                                                           size_t previousEnding) {
    // Searches from the innermost level outwards. The later pieces of a long line are not tested,
    // as they do not start a line. After the boundary only blanks or "--" may follow: the line
    // "--ab" does not match "--a".
    for (size_t level = boundaries_.size(); line.startsLine && level-- > 0;) {
        if (!line.text.starts_with(boundaries_[level]))
            continue;
        const std::string_view rest = Trim(line.text.substr(boundaries_[level].size()));
        const bool closes = rest == "--";
        if (!closes && !rest.empty())
            continue;
        boundaries_.resize(closes ? level : level + 1);

        // The line end ahead of a boundary belongs to it, and is no longer than its own.
        const size_t ownEnding = line.endingSize ? line.endingSize : previousEnding;
        // With a CRLF ahead of a boundary at offset 100, the part ends at 98; if the boundary's
        // own line ends in a lone LF, it ends at 99.
        return Stop{closes ? Stop::Kind::Closing : Stop::Kind::Separator,
                    line.offset - std::min(previousEnding, ownEnding), line.NextOffset()};
    }
    return std::nullopt;
}

void KvMimeDecode::AddPart(const MimeHeader& header, const Part& part) {
    std::string name = header.name;
    if (name.empty())
        name = Format("%03u%s", ++partCounter_,
                      part.encoding == TransferEncoding::Base64 ? "" : ".TXT");
    // Goes in before the call to Decode, which finds the part by its index. That trial run into a
    // Counter gives the size for the list. It moves source_, which the reader in DecodeFile allows
    // for by seeking before it reads.
    parts_.push_back(part);
    Counter size;
    if (Decode(parts_.size() - 1, size) != WarningCode::None)
        Error(ErrorCode::MimeOpeningSource);
    AddFileToList(MemberOfText(name, size.count));
}

WarningCode KvMimeDecode::Decode(size_t member, ByteSink& sink) {
    const Part& part = parts_[member];
    // The stretch from 0 to the start of the body takes in the blank line too.
    if (part.withHeader) {
        ReadFileByLine header(source_, 0, part.start);
        DecodeBody(TransferEncoding::Lines, header, sink);
    }
    // Binary bodies bypass the line reader, so bytes that look like line ends are copied as they
    // are.
    if (part.encoding == TransferEncoding::Binary)
        return CopyRange(part.start, part.end - part.start, sink) ? WarningCode::None
                                                                  : WarningCode::UnexpectedEnd;
    ReadFileByLine body(source_, part.start, part.end);
    DecodeBody(part.encoding, body, sink);
    return WarningCode::None;
}

}  // namespace orbaxw
