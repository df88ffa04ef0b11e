// Conversions for values that become indices, counts or delays. A parameter may arrive as
// anything a float can hold, so NaN gives 0 and values beyond the integer range stop at its
// ends instead of being undefined.
#pragma once

#include <cmath>
#include <cstdint>

inline int32_t truncToInt(double x)
{
    if (std::isnan(x))
        return 0;
    if (x >= 2147483647.0)
        return INT32_MAX;
    if (x <= -2147483648.0)
        return INT32_MIN;
    return static_cast<int32_t>(x);
}

inline int32_t floorToInt(double x)
{
    return truncToInt(std::floor(x));
}

inline int32_t clampInt(int32_t x, int32_t low, int32_t high)
{
    return x < low ? low : (x > high ? high : x);
}

// A parameter as the formulas use it: 0..1, NaN as 0.
inline float unitValue(float v)
{
    if (!(v > 0.0f))
        return 0.0f;
    return v > 1.0f ? 1.0f : v;
}
