/*
 * Handles waiting events, then counts the next 100 ms from when they are done.
 */
#include "app/framework/event_pump.h"

#include <QCoreApplication>

namespace orbaxw {

void EventPump::ProcessMessages() {
    constexpr std::chrono::milliseconds kInterval{100};
    QCoreApplication::processEvents();
    due_ = Clock::now() + kInterval;
}

}  // namespace orbaxw
