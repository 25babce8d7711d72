// What to do about an output file that exists.
#pragma once

#include <string>

#include "base/input.h"

namespace orbaxw {

enum class OverwriteMode { Prompt = 0, Never = 1, All = 2 };

// Gives Yes or No without a question when the mode has decided. Otherwise asks, and turns All and
// Never into Yes and No after noting them in the mode. Any other answer comes back as it is.
template <typename Ask>
Answer DecideOverwrite(OverwriteMode& mode, Ask ask) {
    if (mode == OverwriteMode::Prompt) {
        const Answer answer = ask();
        if (answer != Answer::All && answer != Answer::Never)
            return answer;
        mode = answer == Answer::All ? OverwriteMode::All : OverwriteMode::Never;
    }
    return mode == OverwriteMode::All ? Answer::Yes : Answer::No;
}

// After the answer Rename: asks until the name has no wildcards. Empty when none is given.
std::string AskNewFileName();

}  // namespace orbaxw
