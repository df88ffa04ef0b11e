/*
 * Runs kit timers as thread timers. start registers each timer in a map keyed by its SetTimer id,
 * timerProc looks up that id to reach the timer, and stop removes it.
 */
#include "win32_timer.h"

#include <map>

namespace {

// Thread timers carry no user data: find the timer by its id (GUI thread only).
std::map<UINT_PTR, Win32Timer*>& runningTimers()
{
    static std::map<UINT_PTR, Win32Timer*> timers;
    return timers;
}

}  // namespace

Win32Timer::~Win32Timer()
{
    stop();
}

bool Win32Timer::start(uint32_t fireTimeMs)
{
    // A restart drops the old id first.
    stop();
    id = SetTimer(nullptr, 0, fireTimeMs, &Win32Timer::timerProc);
    if (id)
        runningTimers()[id] = this;
    return id != 0;
}

bool Win32Timer::stop()
{
    if (!id)
        return false;
    KillTimer(nullptr, id);
    runningTimers().erase(id);
    id = 0;
    return true;
}

void CALLBACK Win32Timer::timerProc(HWND, UINT, UINT_PTR id, DWORD)
{
    const auto found = runningTimers().find(id);
    if (found == runningTimers().end())
        return;
    Win32Timer* timer = found->second;
    // Holds the timer across fire, which may release it.
    const SharedPointerScope<Win32Timer> keep(timer);
    timer->callback->fire();
}
