#include "app/framework/progress_bar.h"

#include <algorithm>

namespace orbaxw {
namespace {

constexpr int kFull = 100;
constexpr QColor kDoneColour(0, 0, 128);
constexpr QColor kRestColour(192, 192, 192);

}  // namespace

CProgressBar::CProgressBar() {
    setFixedHeight(fontMetrics().height() * 3 / 2);
}

void CProgressBar::SetRange(int64_t lower, int64_t upper) {
    lower_ = lower;
    upper_ = upper;
    SetPosition(lower - 1);
}

void CProgressBar::SetPosition(int64_t position) {
    const int64_t steps = upper_ - lower_ + 1;
    const int64_t percent = steps > 0 ? (position - lower_ + 1) * kFull / steps : 0;
    percent_ = static_cast<int>(std::clamp<int64_t>(percent, 0, kFull));
    if (!std::exchange(repaintDue_, true))
        update();
}

void CProgressBar::paintEvent(QPaintEvent* /*event*/) {
    repaintDue_ = false;
    QPainter painter(this);
    const auto paintPart = [&](const QRect& part, const QColor& ground, const QColor& ink) {
        painter.setClipRect(part);
        painter.fillRect(part, ground);
        painter.setPen(ink);
        painter.drawText(rect(), Qt::AlignCenter, QString("%1%").arg(percent_));
    };
    paintPart(rect(), kRestColour, Qt::black);
    paintPart(QRect(0, 0, width() * percent_ / kFull, height()), kDoneColour, Qt::white);
}

}  // namespace orbaxw
