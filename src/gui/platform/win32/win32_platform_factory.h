// The Win32 back end: frames are child windows of the host's window.
#pragma once

#include "gui/core/platform_factory.h"

class Win32PlatformFactory : public IPlatformFactory {
public:
    IPlatformFrame* createFrame(IPlatformFrameCallback* frame, const CRect& size, void* parent) override;
    IPlatformTimer* createTimer(IPlatformTimerCallback* timer) override;
    IPlatformFileSelector* createFileSelector(void* parentWindow) override;
};
