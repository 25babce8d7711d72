// The commands of an archive window, and when each is enabled.
#pragma once

#include <string>
#include <vector>

#include "app/archive_window/tov_doc.h"
#include "app/framework/commands.h"

namespace orbaxw {

Handler FindViewHandler(CommandId command, CTovDoc& document);

// Adds the names to the archive. False when it refuses them, or no longer loads.
bool OnDropNotice(CTovDoc& document, const std::vector<std::string>& names);

}  // namespace orbaxw
