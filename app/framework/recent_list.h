// The paths that were used last, kept in the INI file under numbered keys.
#pragma once

#include <string>
#include <vector>

namespace orbaxw {

struct RecentList {
    const char* section;
    const char* key;  // followed by 1, 2...
    size_t capacity;

    // The latest comes first.
    std::vector<std::string> Paths() const;
    void Add(const std::string& path) const;
};

constexpr RecentList kRecentFiles{"Recent File List", "File", 4};

}  // namespace orbaxw
