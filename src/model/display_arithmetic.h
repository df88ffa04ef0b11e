// The arithmetic that the value texts share, the host's and the editor's display alike: integer
// conversions that saturate, and the value mappings both of them print.
#pragma once

#include <cmath>
#include <cstdint>

#include "saturating_cast.h"

namespace display {

// trunc that saturates instead of overflowing; NaN gives 0.
inline int32_t truncated(float x)
{
    return truncToInt(x);
}

inline int32_t rounded(float x)
{
    return truncated(x + 0.5f);
}

inline float powerOf(double base, float exponent)
{
    return static_cast<float>(std::pow(base, static_cast<double>(exponent)));
}

// A filter cutoff value in whole hertz: 20 Hz at 0, 20000 Hz at 1.
inline int32_t cutoffHertzOf(float value)
{
    return truncated(20.0f * powerOf(2.0, 9.965784f * value) + 0.5f);
}

// The LFO rate of a value, 16^v - 1 Hz.
inline float lfoRateHertzOf(float value)
{
    return powerOf(16.0, value) - 1.0f;
}

// A tap's side coefficient as a width in percent, snapped to the marks 0, +-100 and +-200 when
// within half a percent of them (the ends lie a little short of +-200).
inline float snappedWidthPercent(float side)
{
    const float x = 100.0f * side;
    if (x > -0.5f && x < 0.5f)
        return 0.0f;
    if (x > 99.5f && x < 100.5f)
        return 100.0f;
    if (x > -100.5f && x < -99.5f)
        return -100.0f;
    if (x < -199.5f)
        return -200.0f;
    if (x > 199.5f)
        return 200.0f;
    return x;
}

}  // namespace display
