// The self-extractor stubs, built into whatever links the library `sfx_images`.
#pragma once

#include "base/bytes.h"
#include "base/frontend.h"

namespace orbaxw {

// Empty for a type that has no stub.
ByteView EmbeddedSfxImage(SfxType type);

}  // namespace orbaxw
