// A repeating timer of the window system, driving the kit's timers on the GUI thread.
#pragma once

#include <cstdint>

#include "gui/image/cbase_object.h"

class IPlatformTimerCallback {
public:
    virtual ~IPlatformTimerCallback() = default;
    virtual void fire() = 0;
};

class IPlatformTimer : public CBaseObject {
public:
    virtual bool start(uint32_t fireTimeMs) = 0;
    virtual bool stop() = 0;
};
