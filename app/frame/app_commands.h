// The commands that work whether or not an archive is open.
#pragma once

#include "app/framework/commands.h"

namespace orbaxw {

class CTovApp;

Handler FindAppHandler(CommandId command, CTovApp& app);

}  // namespace orbaxw
