#include "base/frontend.h"

#include <cassert>

namespace orbaxw {
namespace {

Frontend* installed = nullptr;

}  // namespace

void InstallFrontend(Frontend* frontend) {
    installed = frontend;
}

Frontend& TheFrontend() {
    assert(installed);
    return *installed;
}

bool GuiMessage(const std::string& text, const BoxStyle& style) {
    return TheFrontend().MessageBox(text, style);
}

void PrintMessage(const std::string& text) {
    GuiMessage(text, {.icon = BoxIcon::Stop});
}

}  // namespace orbaxw
