// The filter texts of file dialogs: "Description|*.A;*.B|Description|*.C||".
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace orbaxw {

struct FilterRow {
    std::string description;
    std::string patterns;  // separated by semicolons
};

std::vector<FilterRow> ParseFilter(std::string_view filter);

// Takes out every blank, but only from a list of patterns: a single one may need its blanks.
std::string RemoveSpaces(std::string_view patterns);

std::vector<std::string> SplitPatterns(std::string_view patterns);

}  // namespace orbaxw
