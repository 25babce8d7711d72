/*
 * Builds and edits the list of specs that a run works from. An exclusion differs from an inclusion
 * just by the prefix at its front, so the conversions add or strip that prefix and leave the rest
 * of the text alone. Names and list files are turned into entries here, and the finished list
 * decides the base directory.
 */
#include "app/compress/spec_list.h"

#include <algorithm>
#include <unordered_map>

#include "app/framework/text_pieces.h"
#include "base/path.h"
#include "base/sys_file.h"
#include "base/text.h"
#include "res/string_table.h"

namespace orbaxw {

bool IsExclusion(std::string_view entry) {
    return StartsWithNoCase(entry, text::kExcludePrefix);
}

std::string AsInclusion(std::string_view entry) {
    if (IsExclusion(entry))
        entry.remove_prefix(std::string_view(text::kExcludePrefix).size());
    return std::string(entry);
}

std::string AsExclusion(std::string_view entry) {
    return text::kExcludePrefix + AsInclusion(entry);
}

std::string Toggled(std::string_view entry) {
    return IsExclusion(entry) ? AsInclusion(entry) : AsExclusion(entry);
}

// Places are keyed by the text without its prefix, so an entry and its opposite share one. Adding
// the exclusion of "a" to a list with "a" at place 0 overwrites place 0, and the order of the rest
// stays.
void AddTheseSpecs(Specs& specs, const Specs& entries) {
    std::unordered_map<std::string, size_t> places;
    for (size_t place = 0; place < specs.size(); ++place)
        places.emplace(AsInclusion(specs[place]), place);
    for (const std::string& entry : entries) {
        // The size passed is the index that push_back fills next; emplace ignores it when the key
        // is already there.
        const auto [listed, isNew] = places.emplace(AsInclusion(entry), specs.size());
        if (isNew)
            specs.push_back(entry);
        else
            specs[listed->second] = entry;
    }
}

std::string AllFilesOf(std::string_view directory) {
    return WithSlash(directory) + "*.*";
}

Specs SpecsOfNames(const std::vector<std::string>& names) {
    Specs specs;
    for (const std::string& name : names)
        specs.push_back(IsDirectory(name) ? AllFilesOf(name) : name);
    return specs;
}

std::optional<Specs> ReadListFile(const std::string& path) {
    const std::optional<std::string> contents = ReadTextFile(path);
    if (!contents)
        return std::nullopt;
    Specs specs;
    for (const std::string& line : Pieces(*contents, '\n')) {
        // With CR LF line ends, an empty line arrives as a lone "\r". A line of blanks does not
        // end the list; it is skipped below.
        if (line.empty() || line == "\r")
            break;
        if (const std::string_view name = Trim(line); !name.empty())
            specs.push_back(name.starts_with('/') ? std::string(name) : CatFileName(path, name));
    }
    return specs;
}

std::string BaseDirectoryOf(const Specs& specs, const std::string& chosen) {
    const auto last = std::find_if_not(specs.rbegin(), specs.rend(), IsExclusion);
    // The slash keeps "/a/bc" from counting as below "/a/b".
    if (last == specs.rend() || last->starts_with(WithSlash(chosen)))
        return chosen;
    return std::string(DirectoryPart(*last));
}

}  // namespace orbaxw
