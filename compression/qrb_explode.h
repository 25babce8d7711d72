// The decoder of method 10.
#pragma once

#include "base/byte_stream.h"
#include "compression/qrb_format.h"

namespace orbaxw {

// A distance that reaches before the first byte is Truncated too. What was decoded is written.
QrbResult explode(ByteSource& source, ByteSink& sink);

}  // namespace orbaxw
