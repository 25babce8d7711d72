// The encoder of method 10.
#pragma once

#include "base/byte_stream.h"
#include "compression/qrb_format.h"

namespace orbaxw {

// The literal mode is 0 (plain) or 1 (coded, for text); the dictionary 1024, 2048 or 4096 bytes.
QrbResult implode(ByteSource& source, ByteSink& sink, unsigned literalMode,
                  unsigned dictionarySize);

}  // namespace orbaxw
