/*
 * Pauses the calling thread with the standard library for the requested milliseconds, through one
 * shared instance.
 */
#include <chrono>
#include <thread>

#include "platform/system_services.h"

namespace platform {
namespace {

class ThreadSleeper final : public Sleeper {
public:
    void sleepMs(uint32_t milliseconds) override {
        std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
    }
};

}  // namespace

Sleeper& systemSleeper() {
    static ThreadSleeper sleeper;
    return sleeper;
}

}  // namespace platform
