// The integer conversions the value texts share: a value's code in a table, a count in a text.
#pragma once

#include <climits>
#include <cmath>
#include <cstdint>

namespace display {

// trunc that saturates instead of overflowing; NaN gives 0.
inline int32_t truncated(float x)
{
    if (std::isnan(x))
        return 0;
    if (x >= 2147483648.0f)
        return INT32_MAX;
    if (x <= -2147483648.0f)
        return INT32_MIN;
    return static_cast<int32_t>(x);
}

inline int32_t rounded(float x)
{
    return truncated(x + 0.5f);
}

}  // namespace display
