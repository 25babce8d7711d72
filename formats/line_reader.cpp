/*
 * Cuts a stretch of a stream into lines and hands each out as a view into one buffer. ReadLine
 * calls Refill when the unread bytes cannot settle where the next line ends. Refill seeks to the
 * first unread byte and reads from there, so the start of a cut line is read again. Because it
 * seeks each time, other code may move the stream between calls.
 */
#include "formats/line_reader.h"

#include <algorithm>

#include "base/errors.h"

namespace orbaxw {
namespace {

constexpr uint64_t kBufferSize = 64 * 1024;

size_t LineLength(std::string_view text) {
    return std::ranges::find_if(text, [](char c) { return c == '\r' || c == '\n'; }) - text.begin();
}

}  // namespace

ReadFileByLine::ReadFileByLine(KvStream& stream, uint64_t start, uint64_t end)
    : stream_(stream),
      offset_(start),
      end_(std::max(start, std::min(end, stream.StreamSize()))),
      buffer_(std::min(end_ - start, kBufferSize)) {}

std::optional<Line> ReadFileByLine::ReadLine() {
    // An ending is only known with the byte behind it, which may be the LF of a CR.
    const auto needsMore = [this](size_t length) {
        return length + 1 >= unread_.size() && offset_ + unread_.size() < end_;
    };
    size_t length = LineLength(unread_);
    if (needsMore(length)) {
        Refill();
        length = LineLength(unread_);
    }
    if (unread_.empty())
        return std::nullopt;

    // If even a full buffer cannot settle it, the piece gets no ending and the next has startsLine
    // false. A CR in the last byte is left for that next piece.
    const std::string_view ending = needsMore(length) ? "" : unread_.substr(length, 2);
    const Line line{.text = unread_.substr(0, length),
                    .offset = offset_,
                    .endingSize = ending == "\r\n" ? 2 : std::min<size_t>(ending.size(), 1),
                    .startsLine = atLineStart_};
    unread_.remove_prefix(line.NextOffset() - offset_);
    offset_ = line.NextOffset();
    atLineStart_ = line.endingSize > 0;
    return line;
}

void ReadFileByLine::Refill() {
    const ByteSpan room =
        ByteSpan(buffer_).first(std::min<uint64_t>(buffer_.size(), end_ - offset_));
    stream_.SeekStream(offset_);
    if (stream_.ReadStream(room).count < room.size())
        Error(ErrorCode::UuReading);
    unread_ = AsText(room);
}

}  // namespace orbaxw
