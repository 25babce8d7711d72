// Which entries or files a run is about.
#pragma once

#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "engine/archive/zip_records.h"

namespace orbaxw {

class Selection {
public:
    void AddSpec(std::string_view spec) { specs_.emplace_back(spec); }
    void AddExcludeSpec(std::string_view spec);

    // Exactly this entry, whatever its name would match.
    void Choose(unsigned index) { chosen_.insert(index); }

    bool IsEmpty() const { return specs_.empty() && chosen_.empty(); }
    const std::vector<std::string>& Specs() const { return specs_; }

    // An exclusion that holds a path is matched against the directory and the name together.
    bool MatchExcludeSpec(std::string_view name, std::string_view directory = {}) const;

    // Chosen or matched, not excluded, and within the run's dates.
    bool ShouldFileBeExtracted(const central_fib& entry) const;

private:
    std::vector<std::string> specs_;
    std::vector<std::string> exclusions_;
    std::unordered_set<unsigned> chosen_;
};

}  // namespace orbaxw
