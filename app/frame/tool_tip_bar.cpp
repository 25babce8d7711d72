/*
 * Fills the toolbar from a fixed list of commands and times the tips of its buttons. The bar
 * filters the events of each button: a mouse move notes the command and the position and restarts
 * rest_, so the tip appears only after half a second without movement. Leaving, clicking or
 * deactivating the window stops the timer and hides the tip.
 */
#include "app/frame/tool_tip_bar.h"

#include <QScreen>
#include <QToolButton>

#include "app/frame/icons.h"

namespace orbaxw {
namespace {

using enum CommandId;

// None is a separator.
constexpr CommandId kButtons[] = {New,          Open,         None,         AddFiles,  ExtractFiles,
                                  DeleteFiles,  TestFiles,    None,         SelectAll, ClearAll,
                                  SelectByName, SelectBySize, SelectByDate, None,      Statistics};

constexpr QSize kIconSize(24, 24);
constexpr std::chrono::milliseconds kWait{500};
constexpr QColor kTipColour(255, 255, 128);
constexpr int kClearance = 3;
constexpr int kBelowCursor = 24;

}  // namespace

CToolTipPopup::CToolTipPopup(QWidget* owner) : QLabel(owner, Qt::ToolTip) {
    setPalette(QPalette(Qt::black, kTipColour, {}, {}, {}, Qt::black, {}, kTipColour, kTipColour));
    setFrameShape(Box);
    setMargin(kClearance);
    setIndent(0);
}

void CToolTipPopup::ShowTip(CommandId command, const QPoint& cursor) {
    setText(TextOf(command).tip);
    adjustSize();
    const QRect room = parentWidget()->screen()->geometry();
    const bool fitsBelow = cursor.y() + kBelowCursor + height() <= room.bottom();
    // On a screen of 1920 by 1080 at the origin, a tip of 120 by 20 for a cursor at (1850, 1050)
    // is pulled left to 1919 - 120 = 1799. Below it would reach 1094, past 1079, so it goes above,
    // to 1006.
    move(std::min(cursor.x(), room.right() - width()),
         fitsBelow ? cursor.y() + kBelowCursor : cursor.y() - kBelowCursor - height());
    show();
}

CToolTipBar::CToolTipBar(CommandRouter& router) {
    setMovable(false);
    setIconSize(kIconSize);
    setContextMenuPolicy(Qt::PreventContextMenu);
    for (const CommandId command : kButtons) {
        if (command == None) {
            addSeparator();
            continue;
        }
        QAction* action = router.NewAction(command, TextOf(command).tip, this);
        action->setIcon(ToolIcon(command));
        addAction(action);
        // The button exists only after addAction(). Without tracking it would report moves only
        // while a mouse button is held.
        widgetForAction(action)->setMouseTracking(true);
        widgetForAction(action)->installEventFilter(this);
    }
    rest_.setSingleShot(true);
    rest_.callOnTimeout([this] {
        if (isActiveWindow())
            tip_->ShowTip(tipCommand_, restPoint_);
    });
}

bool CToolTipBar::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseMove:
        // Once the tip shows, further moves are ignored and it stays where it is. The cast below
        // is valid because the filter sits on action buttons only.
        if (const auto* move = static_cast<QMouseEvent*>(event);
            !move->buttons() && tip_->isHidden()) {
            tipCommand_ = CommandOf(*static_cast<QToolButton*>(watched)->defaultAction());
            restPoint_ = move->globalPosition().toPoint();
            rest_.start(kWait);
        }
        return false;
    case QEvent::Leave:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::WindowDeactivate:
        HideCurrentTip();
        return false;
    default:
        // Qt's own tip would come on top of ours.
        return event->type() == QEvent::ToolTip;
    }
}

void CToolTipBar::HideCurrentTip() {
    rest_.stop();
    tip_->hide();
}

}  // namespace orbaxw
