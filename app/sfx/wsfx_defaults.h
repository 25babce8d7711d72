// The self-extractor options that the user keeps as defaults, in the INI file.
#pragma once

#include "engine/sfx/wsfx_opts.h"

namespace orbaxw {

// In the order of their numbers in the file, and of their radio buttons.
constexpr OverwriteMode kOverwriteModes[] = {OverwriteMode::Prompt, OverwriteMode::All,
                                             OverwriteMode::Never};
int PlaceOf(OverwriteMode mode);

WsfxOpts LoadWsfxDefaults();
void SaveWsfxDefaults(const WsfxOpts& options);

}  // namespace orbaxw
