// Where the kit gets its window-system objects: the Win32 back end on Windows, the headless
// one elsewhere. Tests install their own factory.
#pragma once

#include "gui/image/crect.h"

class IPlatformFileSelector;
class IPlatformFrame;
class IPlatformFrameCallback;
class IPlatformTimer;
class IPlatformTimerCallback;

class IPlatformFactory {
public:
    virtual ~IPlatformFactory() = default;
    // Null when no window can be made (e.g. no parent on Windows).
    virtual IPlatformFrame* createFrame(IPlatformFrameCallback* frame, const CRect& size, void* parent) = 0;
    virtual IPlatformTimer* createTimer(IPlatformTimerCallback* timer) = 0;
    virtual IPlatformFileSelector* createFileSelector(void* parentWindow) = 0;
    // Whether its frames are windows a host can show.
    virtual bool makesWindows() const { return true; }
};

IPlatformFactory& getPlatformFactory();
// Null restores the platform's default.
void setPlatformFactory(IPlatformFactory* factory);
// Defined by the back end the build uses, in the platform layer.
IPlatformFactory& defaultPlatformFactory();
