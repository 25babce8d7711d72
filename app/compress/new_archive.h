// Naming an archive that is about to be written.
#pragma once

#include <optional>
#include <string>

#include "engine/archive/zip_file.h"
#include "engine/sfx/sfx_types.h"

namespace orbaxw {

// Where files are added.
struct AddTarget {
    std::string path;
    FILE_TYPE type = FILE_TYPE::Zip;
    KvZipFile* archive = nullptr;  // when it is open in a window
};

// The index is that of NEW_FILE_FILTER, from 1.
FILE_TYPE GetFileType(size_t filterIndex, const std::string& name);

// The save dialog. A self-extractor's name comes back with the extension EXE.
std::optional<AddTarget> AskNewArchive(const std::string& directory);

// True for a removable drive, unless the type is one that has to fit on one disk.
bool MaySpan(const AddTarget& target);

}  // namespace orbaxw
