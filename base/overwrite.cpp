/*
 * Settles an output name before it is written: as long as something stands under it and the mode
 * is not All, the mode or the user decides, and a new name from the user is looked up in its turn.
 */
#include "base/overwrite.h"

#include "base/messages.h"
#include "base/path.h"

namespace orbaxw {
namespace {

std::string AskNewFileName() {
    std::string name;
    do
        name = InputClass->GetLine("New filename? ");
    while (HasWildcards(name));
    return FixSlash(name);
}

}  // namespace

Answer ValidateFile(OutputGuard& guard, std::string& name, OverwriteMode& mode, ShownAs shownAs) {
    while (mode != OverwriteMode::All && guard.Exists(name)) {
        const std::string shown = shownAs == ShownAs::Path ? guard.PathOf(name) : name;
        Answer answer =
            DecideOverwrite(mode, [&] { return InputClass->AskOverwriteQuestion(shown); });
        if (answer == Answer::Rename) {
            name = AskNewFileName();
            if (!name.empty())
                continue;
            // An empty new name counts as a No.
            answer = Answer::No;
        }
        if (answer == Answer::No)
            PrintSkippingExistingFile(shown);
        return answer;
    }
    return Answer::Yes;
}

}  // namespace orbaxw
