// Message boxes, and the window that they and all dialogs belong to.
#pragma once

#include <functional>
#include <string>

#include "app/framework/qt.h"
#include "base/frontend.h"

namespace orbaxw {

void SetMainWindow(QWidget* window);

// The innermost dialog, else the main window.
QWidget* TopWindow();

// True for OK or Yes.
bool ShowMessageBox(const std::string& text, const BoxStyle& style);

// The plain question with Yes and No.
bool AskYesNo(const std::string& question, BoxIcon icon = BoxIcon::Question);

// Runs a handler of the event loop, which no exception may enter: each ends in a box.
void ReportingFailures(const std::function<void()>& handler);

// Shows the busy cursor during a run that has no dialog.
class WaitCursor {
public:
    WaitCursor() { TopWindow()->setCursor(Qt::WaitCursor); }
    ~WaitCursor() { TopWindow()->unsetCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

}  // namespace orbaxw
