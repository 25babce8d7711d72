// The main window's menus, built from their tables.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/framework/command_router.h"
#include "res/menus.h"

namespace orbaxw {

class FrameMenus : public QObject {
public:
    using OpenRecent = std::function<void(const std::string& path)>;

    FrameMenus(QMainWindow& frame, QMdiArea& windows, CommandRouter& router, OpenRecent openRecent);

    // Chooses between the menu bar's two forms.
    void Update(bool archiveOpen);

    void ShowContextMenu(const QPoint& position);

protected:
    // F1 in an open menu shows the help of the entry under the cursor.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QMenu* NewMenu(const char* title, std::span<const menus::Item> items);
    bool Applies(menus::When when) const;
    void Prepare(QMenu& menu, std::span<const menus::Item> items);
    void ListRecentFiles(QMenu& menu);
    void ListWindows(QMenu& menu);

    QMainWindow& frame_;
    QMdiArea& windows_;
    CommandRouter& router_;
    OpenRecent openRecent_;
    bool archiveOpen_ = true;
    std::vector<QMenu*> popups_;
    QMenu* context_;
};

}  // namespace orbaxw
