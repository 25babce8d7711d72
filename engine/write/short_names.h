// Names of eight and three characters, for systems that know no others.
#pragma once

#include <string>
#include <string_view>

#include "engine/options/zip_options.h"

namespace orbaxw {

// Both shorten every component of the path. A directory keeps its final slash.
std::string CreateDosShortName(std::string_view path);
std::string CreateOS2ShortName(std::string_view path);

// The next candidate for a short name that is taken: its number raised, or a first one added.
std::string IncrementShortName(std::string_view path, ShortNameStyle style);

}  // namespace orbaxw
