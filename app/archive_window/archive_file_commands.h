// The commands that treat the archive as a file. All but copying and encoding replace or destroy
// the document, or open another.
#pragma once

#include "app/archive_window/tov_doc.h"

namespace orbaxw {

void OnCopyArchive(CTovDoc& document);
void OnMoveArchive(CTovDoc& document);
void OnRenameArchive(CTovDoc& document);
void OnDeleteArchive(CTovDoc& document);
void OnConvert(CTovDoc& document);
void OnFileUuencode(CTovDoc& document);

}  // namespace orbaxw
