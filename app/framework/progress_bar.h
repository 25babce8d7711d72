// The percentage bar of the progress dialogs.
#pragma once

#include <cstdint>

#include "app/framework/qt.h"

namespace orbaxw {

// Moving it costs next to nothing: it repaints when the event loop next runs, if it has to.
class CProgressBar : public QWidget {
public:
    CProgressBar();

    // Empties the bar. It is full at the upper bound.
    void SetRange(int64_t lower, int64_t upper);
    void SetPosition(int64_t position);
    int Percent() const { return percent_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int64_t lower_ = 1;
    int64_t upper_ = 100;
    int percent_ = 0;
    bool repaintDue_ = false;
};

}  // namespace orbaxw
