#include "engine/run_state.h"

#include "base/input.h"
#include "base/messages.h"
#include "engine/options/zip_options.h"

namespace orbaxw {
namespace {

// Nothing of a run, least of all its password, steers a later one or a later load.
Reply EndRun(unsigned completion) {
    FreeInputClass();
    const Reply reply = SendMsgCancel(WM_ZIP_PROCESSCOMPLETE, completion);
    TargetWindow = nullptr;
    ZipFile = nullptr;
    Option.SetDefaultConfig();
    return reply;
}

}  // namespace

KvZipFile* ZipFile = nullptr;
CZipExceptionMessage ExceptionMessage;

void KvExitProcess(unsigned completion) {
    if (EndRun(completion) == Reply::Cancel)
        ThrowUserAbort();
}

void ExitZip(unsigned completion) {
    EndRun(completion);
    Error(ErrorCode::Quiet);
}

void ProcessException(const CZipFileException& failure) {
    // This one is announced ahead of its box, which leaves no target for the message behind it.
    if (failure.Code() == ErrorCode::AbortedExtract)
        EndRun(kDiskPromptCancelled);
    ErrorMsgBox(failure.Code(), failure.Text());
    EndRun(failure.IsCancel() ? kAborted : kFailed);
}

void CZipExceptionMessage::LoadMessage(int newCode, const char* newSourceFile, unsigned newLine) {
    *this = {newCode, newSourceFile, newLine};
    ExitZip(kCompleted);
}

}  // namespace orbaxw
