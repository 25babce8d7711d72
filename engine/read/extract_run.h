// The run behind the commands that read entries: EXTRACT, TEST, PRINT and CONSOLE.
#pragma once

#include <string>

#include "engine/archive/zip_file.h"
#include "engine/options/selection.h"

namespace orbaxw {

// Returns the number of entries done.
unsigned ExtractZip(KvZipFile& archive, const Selection& selection, const std::string& directory);

}  // namespace orbaxw
