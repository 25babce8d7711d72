#include "base/messages.h"

#include <utility>

#include "base/errors.h"
#include "base/text.h"

namespace orbaxw {

MessageTarget* TargetWindow = nullptr;

MessageTarget* SetTarget(MessageTarget* target) {
    return std::exchange(TargetWindow, target);
}

Reply SendMsgCancel(ZipMessage message, unsigned parameter, std::string_view text) {
    return TargetWindow ? TargetWindow->OnMessage(message, parameter, text) : Reply::GoOn;
}

void SendMsg(ZipMessage message, unsigned parameter, std::string_view text) {
    if (SendMsgCancel(message, parameter, text) == Reply::Cancel)
        ThrowUserAbort();
}

bool CheckForCancel() {
    return SendMsgCancel(WM_ZIP_CHECKCANCEL) == Reply::Cancel;
}

void PrintExtractingFilename(std::string_view name) {
    SendMsg(WM_ZIP_CURRENTFILE, 0, name);
}

void PrintTestOkMsg() {
    SendMsg(WM_ZIP_TESTOK);
}

void PrintExtractOkMsg() {
    SendMsg(WM_ZIP_EXTRACTOK);
}

void PrintExtractCompMethodMsg(std::string_view method) {
    SendMsg(WM_ZIP_EXTRACTCOMPMETHOD, 0, method);
}

void PrintSkippingExistingFile(std::string_view name) {
    SendMsg(WM_ZIP_SKIPEXISTING, 0, name);
}

void PrintCreateDirMsg(std::string_view directory) {
    SendMsg(WM_ZIP_CREATEDIR, 0, directory);
}

void PrintAVDetected() {
    SendMsg(WM_ZIP_AVDETECTED);
}

void PrintAVInfo(std::string_view number, std::string_view detail, std::string_view extra) {
    SendMsg(WM_ZIP_AVINFO, 0, Concat({"Authentic files Verified!   # ", number}));
    SendMsg(WM_ZIP_AVINFO, kAvDetail, detail);
    SendMsg(WM_ZIP_AVEXTRA, extra.size(), extra);
}

void PrintCompressRatio(unsigned ratio) {
    SendMsg(WM_ZIP_COMPRATIO, ratio);
}

void PrintReadPercent(unsigned percent) {
    SendMsg(WM_ZIP_PERCENTREAD, percent);
}

void PrintAddingFileMsg(std::string_view name) {
    SendMsg(WM_ZIP_ADDINGFILE, 0, name);
}

void PrintUpdatingFileMsg(std::string_view name) {
    SendMsg(WM_ZIP_UPDATINGFILE, 0, name);
}

void PrintStoringMsg() {
    SendMsg(WM_ZIP_STORINGFILE);
}

void PrintStoringVolLabelMsg() {
    SendMsg(WM_ZIP_STORINGVOLUME);
}

void PrintDoneCompressingMsg() {
    SendMsg(WM_ZIP_DONECOMPRESSING);
}

void PrintNumFilesAdding(unsigned count) {
    SendMsg(WM_ZIP_NUMFILESADDING, count);
}

void PrintFileNotFound(std::string_view spec) {
    SendMsg(WM_ZIP_FILENOTFOUND, 0, spec);
}

void PrintMovingFileMsg(unsigned index, std::string_view name) {
    SendMsg(WM_ZIP_MOVINGFILE, index, name);
}

void PrintNumFilesMovingMsg(unsigned count) {
    SendMsg(WM_ZIP_NUMFILESMOVING, count);
}

void PrintScanDirMsg(std::string_view directory) {
    SendMsg(WM_ZIP_SCANDIR, 0, directory);
}

void PrintScanFilesMsg(unsigned count) {
    SendMsg(WM_ZIP_SCANFILES, count);
}

}  // namespace orbaxw
