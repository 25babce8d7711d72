// Opening one entry with another program, by way of a temporary copy.
#pragma once

#include "app/archive_window/zip_file_doc.h"
#include "app/viewer/exec_prog.h"

namespace orbaxw {

void ViewEntry(ZipFileDoc& document, unsigned index, ViewerCopies& viewers);

}  // namespace orbaxw
