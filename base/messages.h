// What a run reports while it works, and how the user's Cancel reaches it.
#pragma once

#include <string_view>

namespace orbaxw {

enum ZipMessage : unsigned {
    WM_ZIP_PROCESSCOMPLETE = 0x700,  // parameter: a completion code
    WM_ZIP_CURRENTFILE,
    WM_ZIP_TESTOK,
    WM_ZIP_WARNING,  // parameter: the WarningCode
    WM_ZIP_ERROR,
    WM_ZIP_EXTRACTOK,
    WM_ZIP_EXTRACTCOMPMETHOD,
    WM_ZIP_SKIPEXISTING,
    WM_ZIP_SKIPNEWER,
    WM_ZIP_CREATEDIR,
    WM_ZIP_CHECKCANCEL,
    WM_ZIP_AVDETECTED,
    WM_ZIP_AVINFO,  // parameter: 0 with the verdict, then kAvDetail with the signer
    WM_ZIP_AVEXTRA,

    WM_ZIP_COMPRATIO = 0x714,  // parameter: tenths of a percent
    WM_ZIP_PERCENTREAD,
    WM_ZIP_ADDINGFILE,
    WM_ZIP_UPDATINGFILE,
    WM_ZIP_STORINGFILE,
    WM_ZIP_STORINGVOLUME,
    WM_ZIP_DONECOMPRESSING,
    WM_ZIP_NUMFILESADDING,
    WM_ZIP_FILENOTFOUND,
    WM_ZIP_MOVINGFILE,  // parameter: the file's place in the list
    WM_ZIP_NUMFILESMOVING,
    WM_ZIP_SCANDIR,
    WM_ZIP_SCANFILES,
};

// Completion codes.
constexpr unsigned kCompleted = 0;
constexpr unsigned kCompletedWithWarnings = 1;
constexpr unsigned kDiskPromptCancelled = 19;
constexpr unsigned kFailed = 254;
constexpr unsigned kAborted = 255;

constexpr unsigned kAvDetail = 0xFFFF;

enum class Reply { GoOn = 0, Cancel = -1 };

// The target window of a run. The text lives only as long as the call.
class MessageTarget {
public:
    virtual ~MessageTarget() = default;
    virtual Reply OnMessage(ZipMessage message, unsigned parameter, std::string_view text) = 0;
};

// Without a target nothing is reported, and the run cannot be cancelled.
extern MessageTarget* TargetWindow;

// Returns the previous target.
MessageTarget* SetTarget(MessageTarget* target);

class ScopedTarget {
public:
    explicit ScopedTarget(MessageTarget* target) : previous_(SetTarget(target)) {}
    ~ScopedTarget() { SetTarget(previous_); }
    ScopedTarget(const ScopedTarget&) = delete;
    ScopedTarget& operator=(const ScopedTarget&) = delete;

private:
    MessageTarget* previous_;
};

// A reply of Cancel ends the run as a user abort.
void SendMsg(ZipMessage message, unsigned parameter = 0, std::string_view text = {});

// Hands the reply to the caller instead.
Reply SendMsgCancel(ZipMessage message, unsigned parameter = 0, std::string_view text = {});

// The poll ahead of every read and write: true when the user wants to stop.
bool CheckForCancel();

void PrintExtractingFilename(std::string_view name);
void PrintTestOkMsg();
void PrintExtractOkMsg();
void PrintExtractCompMethodMsg(std::string_view method);
void PrintSkippingExistingFile(std::string_view name);
void PrintCreateDirMsg(std::string_view directory);
void PrintAVDetected();
void PrintAVInfo(std::string_view number, std::string_view detail, std::string_view extra);
void PrintCompressRatio(unsigned ratio);
void PrintReadPercent(unsigned percent);
void PrintAddingFileMsg(std::string_view name);
void PrintUpdatingFileMsg(std::string_view name);
void PrintStoringMsg();
void PrintStoringVolLabelMsg();
void PrintDoneCompressingMsg();
void PrintNumFilesAdding(unsigned count);
void PrintFileNotFound(std::string_view spec);
void PrintMovingFileMsg(unsigned index, std::string_view name);
void PrintNumFilesMovingMsg(unsigned count);
void PrintScanDirMsg(std::string_view directory);
void PrintScanFilesMsg(unsigned count);

}  // namespace orbaxw
