/*
 * Pauses the calling thread through the Win32 Sleep call, in milliseconds, through one shared
 * instance.
 */
#include <windows.h>

#include "platform/system_services.h"

namespace platform {
namespace {

class Win32Sleeper final : public Sleeper {
public:
    void sleepMs(uint32_t milliseconds) override { Sleep(milliseconds); }
};

}  // namespace

Sleeper& systemSleeper() {
    static Win32Sleeper sleeper;
    return sleeper;
}

}  // namespace platform
