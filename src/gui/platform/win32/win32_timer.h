// Kit timers as thread timers of the GUI thread (SetTimer with a callback).
#pragma once

#include <windows.h>

#include "gui/core/iplatform_timer.h"

class Win32Timer : public IPlatformTimer {
public:
    explicit Win32Timer(IPlatformTimerCallback* callback) : callback(callback) {}
    ~Win32Timer() override;
    bool start(uint32_t fireTimeMs) override;
    bool stop() override;

private:
    static void CALLBACK timerProc(HWND, UINT, UINT_PTR id, DWORD);
    IPlatformTimerCallback* callback;
    UINT_PTR id = 0;
};
