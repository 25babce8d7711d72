// A member of a foreign file, and where extracted members go.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/dos_time.h"
#include "base/output_guard.h"
#include "base/overwrite.h"

namespace orbaxw {

struct FileInfo {
    std::string name;  // UTF-8, with slashes; a directory's ends in one
    uint64_t size = 0;
    uint64_t compressedSize = 0;
    DosTime time = 0;
    bool timeIsOwn = false;  // the format carries it; else it is that of the whole file
};

using FileList = std::vector<FileInfo>;

// The part of a run's options that governs its output.
struct Destination {
    OutputGuard& guard;
    OverwriteMode& overwrite;  // an answer of All or Never holds for the rest of the run
    bool keepPaths = false;
};

enum class ExtractResult {
    Written,
    NotWritten,  // the user chose to skip it, or a warning has said why
    Stopped,     // the user cancelled the overwrite question
};

}  // namespace orbaxw
