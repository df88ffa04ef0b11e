// Milliseconds since an arbitrary start, wrapping at 2^32 like the Windows tick count.
#pragma once

#include <cstdint>

namespace platform {

class Clock {
public:
    virtual ~Clock() = default;
    virtual uint32_t tickCountMs() = 0;
};

}  // namespace platform
