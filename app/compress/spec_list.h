// The file specs of a compress run: paths and patterns, and exclusions behind their prefix.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orbaxw {

using Specs = std::vector<std::string>;

bool IsExclusion(std::string_view entry);
std::string AsInclusion(std::string_view entry);
std::string AsExclusion(std::string_view entry);
std::string Toggled(std::string_view entry);

// Each entry is listed once, and takes the place of its opposite when that is listed.
void AddTheseSpecs(Specs& specs, const Specs& entries);

std::string AllFilesOf(std::string_view directory);

// For dropped files and those on the command line: a directory stands for its files.
Specs SpecsOfNames(const std::vector<std::string>& names);

// The lines up to the first empty one, as paths from the list's own directory. Nothing when the
// list cannot be opened.
std::optional<Specs> ReadListFile(const std::string& path);

// Against which relative paths are cut: the chosen directory if the last inclusion lies below it,
// else that inclusion's own.
std::string BaseDirectoryOf(const Specs& specs, const std::string& chosen);

}  // namespace orbaxw
