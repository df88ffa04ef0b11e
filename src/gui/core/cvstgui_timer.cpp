/*
 * Wraps a platform timer that calls fire each period, and fire passes kMsgTimer on to the target
 * while the timer runs.
 */
#include "cvstgui_timer.h"

#include "platform_factory.h"

const char* const CVSTGUITimer::kMsgTimer = "timer fired";

CVSTGUITimer::CVSTGUITimer(CBaseObject* notificationTarget, int32_t fireTimeMs, bool doStart)
    : target(notificationTarget), fireTime(fireTimeMs), platformTimer(getPlatformFactory().createTimer(this))
{
    if (doStart)
        start();
}

CVSTGUITimer::~CVSTGUITimer()
{
    if (platformTimer) {
        platformTimer->stop();
        platformTimer->forget();
    }
}

bool CVSTGUITimer::start()
{
    // Fails when already running, without a platform timer, or with a period of zero or less.
    if (running || !platformTimer || fireTime <= 0)
        return false;
    running = platformTimer->start(static_cast<uint32_t>(fireTime));
    return running;
}

bool CVSTGUITimer::stop()
{
    if (!running)
        return false;
    platformTimer->stop();
    running = false;
    return true;
}

void CVSTGUITimer::setFireTime(int32_t ms)
{
    fireTime = ms;
    if (running) {
        // A running timer is stopped and restarted so the platform timer takes the new period.
        stop();
        start();
    }
}

void CVSTGUITimer::fire()
{
    // A fire that arrives after stop, or with no target, is ignored.
    if (!running || !target)
        return;
    const SharedPointerScope<CVSTGUITimer> keep(this);
    target->notify(this, kMsgTimer);
}
