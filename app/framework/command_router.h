// Leads every menu entry, button and key to the handler of its command.
#pragma once

#include <functional>
#include <vector>

#include "app/framework/commands.h"
#include "app/framework/qt.h"

namespace orbaxw {

// One thing happens at a time: whatever is asked for while the program is busy is dropped.
class CommandRouter : public QObject {
public:
    // After each command or task, `onIdle` lets the bars catch up with it.
    CommandRouter(std::function<Handler(CommandId)> findHandler, std::function<void()> onIdle);

    QAction* NewAction(CommandId command, const QString& text, QObject* owner);
    bool IsEnabled(CommandId command) const { return findHandler_(command).enabled; }

    // Greys and ticks the actions of a menu or a toolbar.
    void Update(const QWidget& holder) const;

    // Both wait for the event loop, so a command may destroy the window that asked for it.
    void Post(CommandId command);
    void PostTask(std::function<void()> task);

    // The next command shows its help and does nothing. Escape or a click elsewhere ends the mode.
    void EnterHelpMode();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void LeaveHelpMode();

    std::function<Handler(CommandId)> findHandler_;
    std::function<void()> onIdle_;
    bool helpMode_ = false;
};

const CommandText& TextOf(CommandId command);
CommandId CommandOf(const QAction& action);

}  // namespace orbaxw
