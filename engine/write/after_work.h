// What is done to the added files once the archive that holds them is safely in place. A file that
// has changed since it was read is left alone, with a warning.
#pragma once

#include <vector>

#include "engine/write/in_file.h"

namespace orbaxw {

void DeleteMovedFiles(const std::vector<tagFILEINFO>& files);
void ClearArchiveBits(const std::vector<tagFILEINFO>& files);

}  // namespace orbaxw
