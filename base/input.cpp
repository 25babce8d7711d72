#include "base/input.h"

#include "base/frontend.h"

namespace orbaxw {

std::unique_ptr<Input> InputClass;

void AllocInputClass() {
    if (!InputClass)
        InputClass = TheFrontend().NewInput();
}

void FreeInputClass() {
    InputClass.reset();
}

}  // namespace orbaxw
