// A tick count that moves only when the test (or a RecordingSleeper) moves it.
#pragma once

#include <atomic>

#include "platform/clock.h"

class FakeClock final : public platform::Clock {
public:
    explicit FakeClock(uint32_t startMs = 0) : now(startMs) {}

    uint32_t tickCountMs() override { return now.load(std::memory_order_relaxed); }

    void set(uint32_t ms) { now.store(ms, std::memory_order_relaxed); }
    // Wraps at 2^32 like the real tick count.
    void advance(uint32_t ms) { now.fetch_add(ms, std::memory_order_relaxed); }

private:
    std::atomic<uint32_t> now;
};
