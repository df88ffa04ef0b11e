// Records each requested pause instead of waiting. Given a FakeClock, it moves that clock by the
// pause, so code that sleeps until a time has passed still makes progress.
#pragma once

#include <vector>

#include "fake_clock.h"
#include "platform/sleeper.h"

class RecordingSleeper final : public platform::Sleeper {
public:
    explicit RecordingSleeper(FakeClock* clock = nullptr) : clock(clock) {}

    void sleepMs(uint32_t milliseconds) override {
        requests.push_back(milliseconds);
        if (clock != nullptr) clock->advance(milliseconds);
    }

    const std::vector<uint32_t>& requestedMs() const { return requests; }

private:
    FakeClock* clock;
    std::vector<uint32_t> requests;
};
