// The tests by which rows are selected, from the texts that the user typed.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/dos_time.h"

namespace orbaxw {

enum class Range { Below, Equal, Above, Between };

// Between leaves out both bounds.
bool IsInRange(uint64_t value, Range range, uint64_t first, uint64_t second);

// The date half of a DOS time.
constexpr unsigned DateOf(DosTime time) {
    return time >> 16;
}

struct ParsedDate {
    unsigned date = 0;
    const char* error = nullptr;  // the message for the user
};

// MM/DD/YY or MM-DD-YYYY. The day is not compared with the length of the month.
ParsedDate AsciiDateToUINT(std::string_view text);

struct NameRule {
    std::string pattern;
    bool caseSensitive = false;
    bool ignorePaths = false;

    bool Matches(std::string_view name) const;
};

}  // namespace orbaxw
