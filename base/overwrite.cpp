#include "base/overwrite.h"

#include "base/path.h"

namespace orbaxw {

std::string AskNewFileName() {
    std::string name;
    do
        name = InputClass->GetLine("New filename? ");
    while (HasWildcards(name));
    return name;
}

}  // namespace orbaxw
