// Reading and taking apart the small texts of settings, filters and lists.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orbaxw {

// The whole of a regular file.
std::optional<std::string> ReadTextFile(const std::string& path);

// Copies of what Split finds, but for an empty piece behind the last separator.
std::vector<std::string> Pieces(std::string_view text, char separator);

}  // namespace orbaxw
