// The toolbar's pictures. They are drawn at whatever size the screen asks for.
#pragma once

#include <QIcon>

#include "app/framework/commands.h"

namespace orbaxw {

QIcon ToolIcon(CommandId command);

}  // namespace orbaxw
