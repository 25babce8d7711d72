// The decoder of method 6.
#pragma once

#include <cstdint>

#include "base/byte_stream.h"
#include "base/errors.h"

namespace orbaxw {

// The two of an entry's general-purpose flags that choose the variant.
constexpr uint16_t kImplodeLargeWindow = 0x0002;
constexpr uint16_t kImplodeLiteralTree = 0x0004;

// Gives None, BadLiteralTable or BadTable. The stream has no end mark: the sink must refuse what
// comes beyond the entry's size, and only the checksum tells whether all of it was there.
WarningCode DoExplode(ByteSource& source, ByteSink& sink, uint16_t flags);

}  // namespace orbaxw
