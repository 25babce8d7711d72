// The values that follow '=' in an option word, and how an abbreviation finds its row.
#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace orbaxw {

struct tagCODEITEM {
    template <typename Code>
    constexpr tagCODEITEM(std::string_view rowName, Code rowCode)
        : name(rowName), code(static_cast<int>(rowCode)) {}

    std::string_view name;
    int code;
};

using SubOptions = std::span<const tagCODEITEM>;

// A keyword or a value ends at '=' or ','.
std::string_view FirstItem(std::string_view text);

// The code of the one row that the value's first item abbreviates; nothing without such a row.
// Several such rows are an error.
std::optional<int> SearchCode(std::string_view value, SubOptions table);

}  // namespace orbaxw
