// Kit timers driven by a clock the test advances: advance(ms) fires every due timer in time
// order, as a window system's timer messages would arrive.
#pragma once

#include <cstdint>
#include <vector>

#include "gui/core/iplatform_timer.h"

class HeadlessTimerQueue {
public:
    IPlatformTimer* createTimer(IPlatformTimerCallback* callback);
    void advance(uint64_t ms);
    uint64_t now() const { return nowMs; }
    int32_t runningTimers() const;

private:
    class Timer;
    friend class Timer;

    std::vector<Timer*> timers;
    uint64_t nowMs = 0;
};
