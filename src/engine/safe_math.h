// Conversions that stay defined whatever a value holds: values from other threads, hosts and
// stored data are not trusted to be finite or in range.
#pragma once

#include <cstdint>

#include "model/saturating_cast.h"

// NaN becomes 0, then the value is limited to lo..hi.
inline float clampValue(float x, float lo, float hi)
{
    if (x != x)
        x = 0.0f;
    return x < lo ? lo : (x > hi ? hi : x);
}

// Truncation toward zero, saturated to lo..hi; NaN gives 0 (then limited).
inline int32_t truncateInto(double x, int32_t lo, int32_t hi)
{
    return clampInt(truncToInt(x), lo, hi);
}

// trunc(x) as an index into a table of last + 1 entries; NaN gives 0.
inline int32_t tableIndex(float x, int32_t last)
{
    const float top = static_cast<float>(last);
    return static_cast<int32_t>(x > 0.0f ? (x < top ? x : top) : 0.0f);
}
