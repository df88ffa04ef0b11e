// The reverb: its set-up switches, its amount and the per-tap sends.
#pragma once

#include "shared_value.h"

struct ReverbParams {
    SharedFloat reverbOutMode, reverbType, reverbDamping, reverbAmount, reverbActive, reverbVariation;
    TapLanes tapReverbOn, tapReverbSend;
    TapLanes tapSendGains, tapKeepGains;
};
