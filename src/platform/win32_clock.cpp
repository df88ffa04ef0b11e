/*
 * Answers the Windows tick count, milliseconds since boot, which wraps to zero about every 49.7
 * days.
 */
#include <windows.h>

#include "platform/system_services.h"

namespace platform {
namespace {

class TickCountClock final : public Clock {
public:
    uint32_t tickCountMs() override { return GetTickCount(); }
};

}  // namespace

Clock& systemClock() {
    static TickCountClock clock;
    return clock;
}

}  // namespace platform
