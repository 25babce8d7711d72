// The decoder of method 1.
#pragma once

#include "base/byte_stream.h"
#include "base/errors.h"

namespace orbaxw {

// Gives None, or BadTable for a malformed stream. What was decoded is written in either case.
WarningCode DoUnshrink(ByteSource& source, ByteSink& sink);

}  // namespace orbaxw
