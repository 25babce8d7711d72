// Keeps the windows alive during long work on the one thread, without slowing that work.
#pragma once

#include <chrono>

namespace orbaxw {

class EventPump {
public:
    using Clock = std::chrono::steady_clock;

    // Work that is over by then needs no window of its own.
    static constexpr std::chrono::milliseconds kPatience{250};

    explicit EventPump(Clock::duration firstAfter = {}) : due_(Clock::now() + firstAfter) {}

    bool IsDue() const { return Clock::now() >= due_; }

    // Paints, and handles the waiting input.
    void ProcessMessages();

private:
    Clock::time_point due_;
};

}  // namespace orbaxw
