#include <chrono>

#include "platform/system_services.h"

namespace platform {
namespace {

class SteadyClock final : public Clock {
public:
    uint32_t tickCountMs() override {
        const auto now = std::chrono::steady_clock::now().time_since_epoch();
        // Truncation to 32 bits wraps like the Windows tick count.
        return static_cast<uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
    }
};

}  // namespace

Clock& systemClock() {
    static SteadyClock clock;
    return clock;
}

}  // namespace platform
