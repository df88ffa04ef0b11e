/*
 * Each timer adds itself to the queue when created and removes itself when destroyed. advance()
 * moves the queue's clock forward and fires the earliest running timer that is due, one at a time,
 * until none is left before the target time.
 */
#include "headless_timer_queue.h"

#include <algorithm>

class HeadlessTimerQueue::Timer : public IPlatformTimer {
public:
    Timer(HeadlessTimerQueue& owner, IPlatformTimerCallback* target) : queue(owner), callback(target)
    {
        queue.timers.push_back(this);
    }
    ~Timer() override { std::erase(queue.timers, this); }

    bool start(uint32_t fireTimeMs) override
    {
        // A zero period becomes 1 ms, so advance cannot fire one timer forever at a single
        // instant; starting a timer again counts its period from the current time.
        period = std::max<uint32_t>(1, fireTimeMs);
        due = queue.nowMs + period;
        running = true;
        return true;
    }
    bool stop() override
    {
        running = false;
        return true;
    }

    HeadlessTimerQueue& queue;
    IPlatformTimerCallback* callback;
    uint64_t due = 0;
    uint32_t period = 0;
    bool running = false;
};

IPlatformTimer* HeadlessTimerQueue::createTimer(IPlatformTimerCallback* callback)
{
    return new Timer(*this, callback);
}

void HeadlessTimerQueue::advance(uint64_t ms)
{
    const uint64_t target = nowMs + ms;
    while (true) {
        Timer* next = nullptr;
        // The scan for the earliest due timer is repeated after every fire, so timers that a fire
        // starts, stops or deletes take effect at once; among equal due times the first registered
        // timer wins.
        for (Timer* timer : timers) {
            if (timer->running && timer->due <= target && (!next || timer->due < next->due))
                next = timer;
        }
        if (!next)
            break;
        // The clock stands at the due time while the timer fires. For example, a 10 ms timer
        // advanced by 25 fires at 10 and 20, and the clock ends at 25 with the timer due at 30.
        nowMs = next->due;
        next->due += next->period;
        next->callback->fire();
    }
    nowMs = target;
}

int32_t HeadlessTimerQueue::runningTimers() const
{
    // The count includes only timers that are running, not every timer created.
    return static_cast<int32_t>(std::count_if(timers.begin(), timers.end(), [](const Timer* t) { return t->running; }));
}
