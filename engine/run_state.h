// What the engine remembers about the one run in progress, and the ways that run can end.
#pragma once

#include "base/errors.h"

namespace orbaxw {

class KvZipFile;

// The archive of the run; null outside one.
extern KvZipFile* ZipFile;

// Sends the completion message and clears the run's state, so that nothing follows it.
void KvExitProcess(unsigned completion);

// The same, then leaves the run quietly.
[[noreturn]] void ExitZip(unsigned completion);

// Tells the user and the target how a run failed, and clears its state.
void ProcessException(const CZipFileException& failure);

// An inconsistency inside the program, and where it was met.
struct CZipExceptionMessage {
    int code = 0;
    const char* sourceFile = "";
    unsigned line = 0;

    // Notes the place, ends any run and throws past the entry points.
    [[noreturn]] void LoadMessage(int newCode, const char* newSourceFile, unsigned newLine);
};

extern CZipExceptionMessage ExceptionMessage;

}  // namespace orbaxw
