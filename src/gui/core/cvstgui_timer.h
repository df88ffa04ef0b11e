// A repeating timer on the GUI thread that notifies its target with kMsgTimer. The target may
// stop or release the timer from inside the notification.
#pragma once

#include <cstdint>

#include "gui/image/cbase_object.h"
#include "iplatform_timer.h"

class IPlatformTimer;

class CVSTGUITimer : public CBaseObject, private IPlatformTimerCallback {
public:
    static const char* const kMsgTimer;

    CVSTGUITimer(CBaseObject* target, int32_t fireTimeMs, bool doStart = false);
    ~CVSTGUITimer() override;
    CVSTGUITimer(const CVSTGUITimer&) = delete;
    CVSTGUITimer& operator=(const CVSTGUITimer&) = delete;

    bool start();
    bool stop();
    bool isRunning() const { return running; }
    // A running timer restarts with the new period.
    void setFireTime(int32_t ms);
    int32_t getFireTime() const { return fireTime; }

private:
    void fire() override;

    CBaseObject* target;
    int32_t fireTime;
    IPlatformTimer* platformTimer;
    bool running = false;
};
