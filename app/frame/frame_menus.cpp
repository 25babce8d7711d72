/*
 * Builds the menus from their tables once and adjusts them as they are used. Update fills the menu
 * bar when an archive is opened or the last one goes, and Prepare runs each time a menu opens, to
 * show the entries that apply and list files or windows afresh. Both rely on the menus keeping the
 * order of their tables, since they match the two by index. Chosen commands go through the router.
 */
#include "app/frame/frame_menus.h"

#include <QShortcut>

#include "app/framework/help_window.h"
#include "app/framework/qt_text.h"
#include "app/framework/recent_list.h"

namespace orbaxw {
namespace {

constexpr char kListed[] = "listed";

// An entry that is made anew each time its menu opens.
QAction* NumberedAction(QMenu& menu, int number, QString text, const char* prompt) {
    // An ampersand marks the access key, so those in the text are doubled: number 3 with "a&b"
    // becomes "&3 a&&b" and shows as "3 a&b".
    auto* action = new QAction(QString("&%1 ").arg(number) + text.replace("&", "&&"), &menu);
    // The name is how Prepare finds these entries again to delete them.
    action->setObjectName(kListed);
    action->setStatusTip(prompt);
    return action;
}

}  // namespace

FrameMenus::FrameMenus(QMainWindow& frame, QMdiArea& windows, CommandRouter& router,
                       OpenRecent openRecent)
    : frame_(frame),
      windows_(windows),
      router_(router),
      openRecent_(std::move(openRecent)),
      context_(NewMenu("", menus::kContext)) {
    for (const menus::Popup& popup : menus::kMenuBar) {
        QMenu* menu = popups_.emplace_back(NewMenu(popup.title, popup.items));
        // The reference captured is to the table's element, not to the loop variable, so it still
        // holds when the menu opens.
        connect(menu, &QMenu::aboutToShow, this,
                [this, menu, &popup] { Prepare(*menu, popup.items); });
    }
    for (const menus::Accelerator& key : menus::kAccelerators)
        new QShortcut(key.keys, &frame, this, [this, &key] { router_.Post(key.command); });
    // archiveOpen_ starts as true, so this call counts as a change and fills the bar for the first
    // time.
    Update(false);
}

QMenu* FrameMenus::NewMenu(const char* title, std::span<const menus::Item> items) {
    auto* menu = new QMenu(title, &frame_);
    menu->installEventFilter(this);
    for (const menus::Item& item : items) {
        if (item.text)
            menu->addAction(router_.NewAction(item.command, item.text, menu));
        else
            menu->addSeparator();
    }
    return menu;
}

bool FrameMenus::Applies(menus::When when) const {
    // Hides just what belongs to the opposite state, so an entry marked with neither value shows
    // in both.
    return when != (archiveOpen_ ? menus::When::NoArchive : menus::When::Archive);
}

void FrameMenus::Update(bool archiveOpen) {
    // exchange stores the new state and returns the old one; if they are equal, the bar is already
    // right.
    if (std::exchange(archiveOpen_, archiveOpen) == archiveOpen)
        return;
    frame_.menuBar()->clear();
    for (size_t i = 0; i < popups_.size(); ++i) {
        if (Applies(menus::kMenuBar[i].when))
            frame_.menuBar()->addMenu(popups_[i]);
    }
}

void FrameMenus::Prepare(QMenu& menu, std::span<const menus::Item> items) {
    // The numbered entries must go first. Without them the actions match the items one to one,
    // separators included, which the index below depends on.
    qDeleteAll(menu.findChildren<QAction*>(kListed));
    const QList<QAction*> actions = menu.actions();
    for (qsizetype i = 0; i < actions.size(); ++i)
        actions[i]->setVisible(Applies(items[i].when));
    router_.Update(menu);
    // The menu is recognised by the address of its table, not by its title or contents.
    if (items.data() == menus::kFile)
        ListRecentFiles(menu);
    else if (items.data() == menus::kWindow)
        ListWindows(menu);
}

void FrameMenus::ListRecentFiles(QMenu& menu) {
    // Fetched before anything is inserted. Each file goes directly in front of this action, so
    // number 1 stays on top and the last two actions keep their place at the end.
    QAction* lastSeparator = menu.actions().at(menu.actions().size() - 2);
    int number = 0;
    for (const std::string& path : kRecentFiles.Paths()) {
        QAction* action = NumberedAction(menu, ++number, ToQt(path), "Open this .ZIP file");
        connect(action, &QAction::triggered, this, [this, path] { openRecent_(path); });
        menu.insertAction(lastSeparator, action);
    }
}

void FrameMenus::ListWindows(QMenu& menu) {
    int number = 0;
    for (QMdiSubWindow* window : windows_.subWindowList()) {
        QAction* action =
            NumberedAction(menu, ++number, window->windowTitle(), "Activate this window");
        action->setCheckable(true);
        action->setChecked(window == windows_.currentSubWindow());
        // With the window as the context, the connection ends when the window is destroyed, even
        // if the entry is still there.
        connect(action, &QAction::triggered, window,
                [this, window] { windows_.setActiveSubWindow(window); });
        menu.addAction(action);
    }
}

void FrameMenus::ShowContextMenu(const QPoint& position) {
    for (QAction* action : context_->actions()) {
        const CommandId command = CommandOf(*action);
        // Commands that are not enabled are hidden here instead of greyed.
        action->setVisible(command == CommandId::None || router_.IsEnabled(command));
    }
    context_->popup(position);
}

bool FrameMenus::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(event)->key() != Qt::Key_F1)
        return false;
    // The cast holds because NewMenu installs this filter on menus only.
    auto* menu = static_cast<QMenu*>(watched);
    const QAction* entry = menu->activeAction();
    // Read before the menu closes. If no entry is active, the topic is that of CommandId::None.
    const char* topic = TextOf(entry ? CommandOf(*entry) : CommandId::None).topic;
    menu->close();
    // Handed over as a task, so that help is not opened from inside the menu's key event.
    router_.PostTask([topic] { ShowHelp(topic); });
    return true;
}

}  // namespace orbaxw
