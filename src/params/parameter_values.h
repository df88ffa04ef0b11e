// Small conversions the parameter families share: switches, per-tap tags, gains, decibels, knobs.
#pragma once

#include <cmath>
#include <cstdint>

#include "model/saturating_cast.h"
#include "engine/shared_value.h"

// A switch is on above 0.5; exactly 0.5 is off.
inline float onOffValue(float v)
{
    return v > 0.5f ? 1.0f : 0.0f;
}

// True when tag is one of the eight tags of the family starting at first.
inline bool isTapTag(int32_t tag, int32_t first)
{
    return tag >= first && tag < first + kTapCount;
}

// 0.5 is unity gain, 1.0 is +12 dB.
inline float squaredGain(float v)
{
    const float x = unitValue(v);
    return 4.0f * x * x;
}

// v rounded to the nearest multiple of 1/steps.
inline float quantised(float v, double steps)
{
    return static_cast<float>(std::floor(steps * double(v) + 0.5) / steps);
}

inline float decibelsToGain(double decibels)
{
    return static_cast<float>(std::pow(10.0, decibels / 20.0));
}

// Cutoff knob 0..1 to 20 Hz..20 kHz.
inline float cutoffHz(float v)
{
    return static_cast<float>(20.0 * std::pow(2.0, 9.965784 * unitValue(v)));
}

// Saturation knob 0..1 to the drive curve constant: 100 at 0, 1 at 0.5, 0.1 at 1.
inline float driveCurve(float v)
{
    const double x = unitValue(v);
    return static_cast<float>(x <= 0.5 ? std::pow(10.0, 2.0 - 4.0 * x) : std::pow(10.0, 1.0 - 2.0 * x));
}

// Depth knob 0..1 to a modulation depth of -1..1.
inline float modulationDepth(float v)
{
    return 2.0f * unitValue(v) - 1.0f;
}

// A filter's modulation depth split between the LFO and the envelope by the source knob.
struct ModulationDepths {
    float lfo;
    float envelope;
};

inline ModulationDepths modulationDepthsFor(float sourceValue, float depth)
{
    const float source = unitValue(sourceValue);
    return {(1.0f - source) * depth, source * depth};
}
