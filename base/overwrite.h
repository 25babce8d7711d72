// What to do about an output file that exists.
#pragma once

#include <string>

#include "base/input.h"
#include "base/output_guard.h"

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

enum class ShownAs { Name, Path };

// Settles whether a file may be written under this name, which the user may change on the way: Yes,
// No once the skip has been reported, or the prompt's answer when it was none of these.
Answer ValidateFile(OutputGuard& guard, std::string& name, OverwriteMode& mode, ShownAs shownAs);

}  // namespace orbaxw
