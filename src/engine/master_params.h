// The master section: power, input and output gains, the wet/dry mix.
#pragma once

#include "shared_value.h"

struct MasterParams {
    SharedFloat power;
    SharedFloat inputGainValue, outputGainValue;
    SharedFloat inputGain, outputGain, outputMix, wetGain, dryGain;
    MasterLanes masterTargets;  // [inputGain, wetGain, dryGain, reverbAmount]
};
