/*
 * Turns posted commands into handler calls from the event loop, one at a time. An action made by
 * NewAction() posts its command; Post() wraps it in a task that looks up the handler, and
 * PostTask() runs the task under the lock and then calls onIdle_. Help mode changes what Post()
 * does with the next command, and for as long as it lasts an application-wide filter watches for
 * Escape and for clicks elsewhere.
 */
#include "app/framework/command_router.h"

#include <algorithm>

#include "app/framework/help_window.h"
#include "app/framework/message_box.h"
#include "engine/busy_lock.h"
#include "res/command_texts.h"

namespace orbaxw {

// A command without a row of its own gets the first row of the table.
const CommandText& TextOf(CommandId command) {
    const auto* row = std::ranges::find(kCommandTexts, command, &CommandText::command);
    return row == std::end(kCommandTexts) ? kCommandTexts[0] : *row;
}

// An action without data gives 0, which is None, so Update() passes over separators.
CommandId CommandOf(const QAction& action) {
    return static_cast<CommandId>(action.data().toInt());
}

CommandRouter::CommandRouter(std::function<Handler(CommandId)> findHandler,
                             std::function<void()> onIdle)
    : findHandler_(std::move(findHandler)), onIdle_(std::move(onIdle)) {}

QAction* CommandRouter::NewAction(CommandId command, const QString& text, QObject* owner) {
    auto* action = new QAction(text, owner);
    action->setData(static_cast<int>(command));
    action->setStatusTip(TextOf(command).prompt);
    connect(action, &QAction::triggered, this, [this, command] { Post(command); });
    return action;
}

void CommandRouter::Update(const QWidget& holder) const {
    for (QAction* action : holder.actions()) {
        if (CommandOf(*action) == CommandId::None)
            continue;
        const Handler handler = findHandler_(CommandOf(*action));
        // In help mode greyed commands are enabled too, so that their help can be asked for.
        action->setEnabled(handler.enabled || helpMode_);
        action->setCheckable(handler.checked.has_value());
        action->setChecked(handler.checked.value_or(false));
    }
}

void CommandRouter::Post(CommandId command) {
    // Help mode and handler are looked up when the task runs, so what has changed since the
    // posting counts.
    PostTask([this, command] {
        if (helpMode_) {
            LeaveHelpMode();
            ShowHelp(TextOf(command).topic);
        } else if (const Handler handler = findHandler_(command); handler.enabled) {
            handler.run();
        }
    });
}

void CommandRouter::PostTask(std::function<void()> task) {
    const auto runWhenFree = [this, task = std::move(task)] {
        // Tested when the task's turn comes. If a running command has opened an event loop of its
        // own, such as a dialog's, the task arrives there, finds the lock held and is dropped.
        if (IsKvLocked())
            return;
        const CKvLock lock;
        ReportingFailures(task);
        onIdle_();
    };
    QMetaObject::invokeMethod(this, runWhenFree, Qt::QueuedConnection);
}

void CommandRouter::EnterHelpMode() {
    helpMode_ = true;
    QApplication::setOverrideCursor(Qt::WhatsThisCursor);
    qApp->installEventFilter(this);
}

void CommandRouter::LeaveHelpMode() {
    helpMode_ = false;
    QApplication::restoreOverrideCursor();
    qApp->removeEventFilter(this);
    onIdle_();
}

// Escape leaves the mode at once and still reaches its receiver. A click elsewhere is swallowed,
// and the Help command it posts ends the mode. Clicks on menus and tool buttons pass, so that they
// can post their own command.
bool CommandRouter::eventFilter(QObject* watched, QEvent* event) {
    const bool escape = event->type() == QEvent::KeyPress &&
                        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape;
    const bool offersCommands = watched->inherits("QMenu") || watched->inherits("QMenuBar") ||
                                watched->inherits("QToolButton");
    const bool clickElsewhere =
        event->type() == QEvent::MouseButtonPress && watched->isWidgetType() && !offersCommands;
    if (escape)
        LeaveHelpMode();
    else if (clickElsewhere)
        Post(CommandId::Help);
    return clickElsewhere;
}

}  // namespace orbaxw
