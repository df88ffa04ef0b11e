// Tempo, notes, zoom range and the tap delays.
#pragma once

#include "shared_value.h"

// Timing mode engine values.
constexpr float kTimingTime = 0.0f;
constexpr float kTimingNote = 0.5f;
constexpr float kTimingSync = 1.0f;

struct TimingParams {
    SharedFloat timingMode, tempoValue, tempoBpm, lastHostTempo;
    SharedFloat noteValue;
    SharedInt noteDivisor;
    SharedFloat noteSamples, barSamples, wholeBarsFraction;
    SharedInt barsInLine, wholeBarsSamples;
    SharedFloat zoomCode;
    TapLanes tapDelay, tapDelayShown;
    TapInts tapDelaySamples, tapDelayNotes, tapDelayMs;
};
