// Work the audio thread does at its next block on behalf of another thread, so that state
// only the audio thread touches is never written from outside.
#pragma once

#include "shared_value.h"

struct EngineRequests {
    SharedMask tapFilterReset;                  // bit i: zero tap i's filter memories
    SharedMask tapFilterGainJump;               // bit i: tap i's smoothed filter gains jump to their targets
    SharedMask fadeRestart;                     // bit i: tap i's delay-edit fade starts again (silence, then fade in)
    Shared<bool> feedbackSignalsReset{false};   // feedback signals, PRE/POST samples, SVF and biquad memories
    Shared<bool> feedbackBiquadReset{false};    // the master biquad's history only
    Shared<bool> lfoPhaseOffsetChanged{false};  // re-derive both LFO phases from the offset
    // The next pass-through block flushes the engine: set by setPanic(true) and by switching kOnOff
    // off; cleared by switching it on, by setPanic(false) and by the flushing block (an exchange).
    Shared<bool> flushPending{false};
};
