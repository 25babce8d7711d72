// The toolbar. A button under the cursor puts its prompt in the status bar, and its tip next to
// the cursor once that has come to rest.
#pragma once

#include "app/framework/command_router.h"

namespace orbaxw {

class CToolTipPopup : public QLabel {
public:
    explicit CToolTipPopup(QWidget* owner);

    void ShowTip(CommandId command, const QPoint& cursor);
};

class CToolTipBar : public QToolBar {
public:
    explicit CToolTipBar(CommandRouter& router);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void HideCurrentTip();

    CToolTipPopup* tip_ = new CToolTipPopup(this);
    QTimer rest_;
    CommandId tipCommand_ = CommandId::None;
    QPoint restPoint_;
};

}  // namespace orbaxw
