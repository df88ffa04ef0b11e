// The engine's frame: the sample rate and line length the formulas use, and what blocks report back.
#pragma once

#include "rate_values.h"
#include "shared_value.h"

struct EngineFrame {
    SharedFloat sampleRate;
    SharedInt lineLength;
    Shared<bool> hasProcessed{false};
    SharedFloat meterMode;
    MasterLanes meterPeaks;  // input left, input right, output left, output right
};

// The sample rate the formulas use: the engine's stand-in when the host set no usable rate.
inline float formulaSampleRate(const EngineFrame& frame)
{
    return formulaRate(frame.sampleRate.load());
}
