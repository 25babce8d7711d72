// The help page, which has an anchor for each topic, and the window that shows it.
#pragma once

#include <string>

#include "app/framework/qt.h"

namespace orbaxw {

// The page's path: beside the program, else where an installation puts it.
std::string GetHTML();

void ShowHelp(const char* topic);

// Lets F1 show the topic while the window is active.
void OfferHelp(QWidget& window, const char* topic);

}  // namespace orbaxw
