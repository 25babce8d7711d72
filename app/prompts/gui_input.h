// How the engine's questions and boxes reach the screen.
#pragma once

#include "base/frontend.h"
#include "base/input.h"

namespace orbaxw {

// Passwords and texts reach the engine as option words, so those questions go unanswered.
class GuiInput : public Input {
public:
    Answer AskOverwriteQuestion(const central_fib& existing, const central_fib& replacing) override;
    Answer AskOverwriteQuestion(const std::string& name) override;
    Answer InsertLastDiskPrompt() override;
    Answer InsertSpecificDisk(unsigned numberFromOne) override;
    bool GetYesNo(const std::string& question) override;
    bool GetWSFXOpts(WsfxOpts& options) override;
    BackupAnswer DiskFromPreviousBackup(const std::string& label, DosTime time) override;
};

// The engine's front end for as long as it lives.
class GuiFrontend : public Frontend {
public:
    GuiFrontend() { InstallFrontend(this); }
    ~GuiFrontend() override { InstallFrontend(nullptr); }
    GuiFrontend(const GuiFrontend&) = delete;
    GuiFrontend& operator=(const GuiFrontend&) = delete;

    bool MessageBox(const std::string& text, const BoxStyle& style) override;
    std::unique_ptr<Input> NewInput() override;
    std::optional<std::string> GetZipComment(bool newArchive, const std::string& comment) override;
    std::string TempDirectory() override;
    ByteView SfxImage(SfxType type) override;
};

}  // namespace orbaxw
