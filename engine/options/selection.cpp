/*
 * Decides whether an entry belongs to the run, from the specs, chosen indices and exclusions
 * collected beforehand and the dates in Option.
 */
#include "engine/options/selection.h"

#include <algorithm>

#include "base/path.h"
#include "base/text.h"
#include "engine/options/zip_options.h"

namespace orbaxw {

void Selection::AddExcludeSpec(std::string_view spec) {
    exclusions_.push_back(FixSlash(spec));
}

bool Selection::MatchExcludeSpec(std::string_view name, std::string_view directory) const {
    return std::ranges::any_of(exclusions_, [=](const std::string& exclusion) {
        // An exclusion without a directory part is tested against the name alone, so *.o applies
        // whatever directory the caller passes.
        return Match(exclusion, Concat({DirectoryPart(exclusion).empty() ? "" : directory, name}));
    });
}

bool Selection::ShouldFileBeExtracted(const central_fib& entry) const {
    const auto matches = [&](const std::string& spec) { return Match(FixSlash(spec), entry.name); };
    return (chosen_.contains(entry.index) || std::ranges::any_of(specs_, matches)) &&
           !MatchExcludeSpec(entry.name) && Option.PassesDateFilters(entry.time);
}

}  // namespace orbaxw
