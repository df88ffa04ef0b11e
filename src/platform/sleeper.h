// Pauses the calling thread; tests substitute a recorder so they never wait.
#pragma once

#include <cstdint>

namespace platform {

class Sleeper {
public:
    virtual ~Sleeper() = default;
    virtual void sleepMs(uint32_t milliseconds) = 0;
};

}  // namespace platform
