/*
 * Creates the Win32 frames, timers and file selectors, taking the kit's opaque parent handles as
 * HWNDs.
 */
#include "win32_platform_factory.h"

#include "win32_file_selector.h"
#include "win32_frame.h"
#include "win32_timer.h"

IPlatformFrame* Win32PlatformFactory::createFrame(IPlatformFrameCallback* frame, const CRect& size, void* parent)
{
    // Null when the window cannot be made.
    return Win32Frame::create(frame, size, static_cast<HWND>(parent));
}

IPlatformTimer* Win32PlatformFactory::createTimer(IPlatformTimerCallback* timer)
{
    return new Win32Timer(timer);
}

IPlatformFileSelector* Win32PlatformFactory::createFileSelector(void* parentWindow)
{
    return new Win32FileSelector(static_cast<HWND>(parentWindow));
}
