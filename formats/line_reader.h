// Reads a stretch of a file as lines that end in CR, LF or both.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "base/stream.h"

namespace orbaxw {

// A line too long for the buffer comes in several pieces. The text lasts until the next is read.
struct Line {
    std::string_view text;
    uint64_t offset = 0;
    size_t endingSize = 0;  // 0 where the line goes on, and where the stretch ends without one
    bool startsLine = true;

    uint64_t NextOffset() const { return offset + text.size() + endingSize; }
};

class ReadFileByLine {
public:
    explicit ReadFileByLine(KvStream& stream, uint64_t start = 0, uint64_t end = UINT64_MAX);

    // Nothing at the end. A failed read is an error.
    std::optional<Line> ReadLine();

    // Skips to the first line that passes the test, and returns it.
    template <typename Test>
    std::optional<Line> FindLine(Test test) {
        std::optional<Line> line;
        do
            line = ReadLine();
        while (line && !(line->startsLine && test(line->text)));
        return line;
    }

private:
    void Refill();

    KvStream& stream_;
    uint64_t offset_;  // of the first unread byte
    uint64_t end_;
    Bytes buffer_;
    std::string_view unread_;
    bool atLineStart_ = true;
};

}  // namespace orbaxw
