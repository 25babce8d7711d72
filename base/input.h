// The prompt object: every question that a run asks goes through it.
#pragma once

#include <memory>
#include <string>

#include "base/dos_time.h"

namespace orbaxw {

struct central_fib;
class WsfxOpts;

enum class Answer {
    None = 0,
    GoOn = 13,
    Cancel = 27,
    Yes = 'Y',
    No = 'N',
    All = 'A',
    Never = 'V',
    Rename = 'R',
};

enum class BackupAnswer { Accept, Refuse, AcceptAll };

// A front end overrides the questions that it can ask; the others go unanswered.
class Input {
public:
    virtual ~Input() = default;

    virtual Answer GetKey() { return Answer::None; }
    virtual Answer AskOverwriteQuestion(const central_fib& /*existing*/,
                                        const central_fib& /*replacing*/) {
        return Answer::None;
    }
    virtual Answer AskOverwriteQuestion(const std::string& /*name*/) { return Answer::None; }
    virtual Answer AskOverwriteDirectory(const std::string& /*name*/) { return Answer::None; }
    virtual std::string GetLine(const std::string& /*prompt*/) { return {}; }
    virtual std::string AskForNewComment(const std::string& /*oldComment*/) { return {}; }
    virtual Answer InsertLastDiskPrompt() { return Answer::Cancel; }
    virtual Answer InsertSpecificDisk(unsigned /*numberFromOne*/) { return Answer::Cancel; }
    virtual std::string GetPassword() { return {}; }
    virtual bool GetYesNo(const std::string& /*question*/) { return false; }
    virtual bool GetWSFXOpts(WsfxOpts& /*options*/) { return false; }
    virtual BackupAnswer DiskFromPreviousBackup(const std::string& /*label*/, DosTime /*time*/) {
        return BackupAnswer::Refuse;
    }
};

extern std::unique_ptr<Input> InputClass;

// Asks the front end for a prompt object, unless there is one.
void AllocInputClass();
void FreeInputClass();

// Keeps a prompt object at hand outside a run: while an archive is loaded or encoded.
class ScopedInput {
public:
    ScopedInput() : owns_(!InputClass) { AllocInputClass(); }
    ~ScopedInput() {
        if (owns_)
            FreeInputClass();
    }
    ScopedInput(const ScopedInput&) = delete;
    ScopedInput& operator=(const ScopedInput&) = delete;

private:
    bool owns_;
};

}  // namespace orbaxw
