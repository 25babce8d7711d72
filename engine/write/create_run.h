// The run behind every command that writes an archive.
#pragma once

#include "engine/archive/zip_file.h"
#include "engine/options/selection.h"

namespace orbaxw {

// False when there was nothing to do.
bool CreateZip(KvZipFile& archive, const Selection& selection);

}  // namespace orbaxw
