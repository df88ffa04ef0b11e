// Values that follow from the sample rate alone, computed by resume and at construction.
#pragma once

#include <cstdint>

struct RateValues {
    float smoothPole;      // one-pole at 7.5 Hz
    float smoothGain;
    float fastSmoothPole;  // one-pole at 62.5 Hz
    float fastSmoothGain;
    float fadeStep;        // per-sample rise of a delay-edit fade: 2 / fs
    int32_t fadeHold;      // samples of silence after a delay edit: trunc(fs) / 2
};

RateValues computeRateValues(float sampleRate);

// The rate the formulas use: a rate that is no rate at all (zero, negative, not a number) would
// make every coefficient non-finite; such a rate never processes, so any finite stand-in serves.
float formulaRate(float sampleRate);
