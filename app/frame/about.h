// What the program says about itself.
#pragma once

#include "app/framework/dialog.h"

namespace orbaxw {

class BetaOnly : public Dialog {
public:
    BetaOnly();
};

class License : public Dialog {
public:
    License();
};

// The help page, in the desktop's browser.
bool CanGoOnline();
void OnGoOnline();

}  // namespace orbaxw
