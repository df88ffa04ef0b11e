// The envelope follower: a slow mean and spread of the rectified level define a band, a fast
// mean's position in that band is the output, -1 (at or below) .. +1 (at or above), with a
// square-law curve on each half.
#pragma once

#include <algorithm>
#include <cmath>

#include "fixed_tables.h"
#include "safe_math.h"
#include "vec4.h"

class EnvelopeFollower {
public:
    void reset()
    {
        slowMean = bandSpread = fastLevel = 0.0f;
    }
    // One sample of the two source values; returns the output of this sample.
    // fast and slow are the averaging coefficients.
    // Inline: it runs for every frame inside the tap chain's loop.
    [[gnu::always_inline]] float step(float sourceLeft, float sourceRight, float fast, float slow, const FixedTables& tables);
    // step() from the rectified level of the sources (envelope_detail::rectify), so that a loop
    // can rectify several frames at once.
    [[gnu::always_inline]] float stepLevel(float e, float fast, float slow, const FixedTables& tables);

    float mean() const { return slowMean; }
    float spread() const { return bandSpread; }
    float fastMean() const { return fastLevel; }

private:
    float slowMean = 0.0f;
    float bandSpread = 0.0f;
    float fastLevel = 0.0f;
};

namespace envelope_detail {

// Adding and removing 1e-5 rounds a value to a multiple of 2^-40, so a decaying average ends at
// an exact value instead of crawling through denormals. Without fast-math the compiler keeps it.
inline float denormalGuard(float x)
{
    x += 0.00001f;
    return x - 0.00001f;
}

// trunc(20000 x), kept inside the square tables whatever x holds.
inline int32_t squareIndex(float x)
{
    return tableIndex(x * kSquareTableScale, kSquareTableLast);
}

// (trunc(20000 x) / 20000)^2.
inline float squareOf(float x, const float* square)
{
    return square[squareIndex(x)];
}

// The rectified level of a source pair. A level far beyond any signal (or not a number) would
// make the averages non-finite; the limit is beyond anything audio carries.
inline float rectify(float left, float right)
{
    return clampValue((std::fabs(left) + std::fabs(right)) * 0.5f, 0.0f, 1.0e6f);
}

// rectify() of four frames, lane by lane.
inline Vec4 rectify(Vec4 left, Vec4 right)
{
    const Vec4 level = (abs(left) + abs(right)) * Vec4::splat(0.5f);
    const Vec4 number{_mm_and_ps(level.v, _mm_cmpord_ps(level.v, level.v))};
    return clamp(number, Vec4::zero(), Vec4::splat(1.0e6f));
}

}  // namespace envelope_detail

inline float EnvelopeFollower::step(float sourceLeft, float sourceRight, float fast, float slow, const FixedTables& tables)
{
    return stepLevel(envelope_detail::rectify(sourceLeft, sourceRight), fast, slow, tables);
}

inline float EnvelopeFollower::stepLevel(float e, float fast, float slow, const FixedTables& tables)
{

    const float a = envelope_detail::denormalGuard(slowMean + slow * (e - slowMean));
    const float distance = 1.0f - std::max(0.0f, 1.0f - std::fabs(e - bandSpread));
    float b = envelope_detail::denormalGuard(bandSpread + slow * (distance - bandSpread));
    if (a + b > 1.0f)
        b = 1.0f - a;
    if (a - b < 0.0f)
        b = a;
    slowMean = a;
    bandSpread = b;
    const float bandLow = a - b;
    const float bandHigh = a + b;

    const float c = envelope_detail::denormalGuard(fastLevel + fast * (e - fastLevel));
    fastLevel = c;

    float position;
    if (b == 0.0f)
        position = a >= c ? 0.0f : 1.0f;
    else if (bandLow >= c)
        position = 0.0f;
    else if (c >= bandHigh)
        position = 1.0f;
    else {
        // c lies inside the band, so the band is not empty: b > 0.
        const float shapeScale = tables.halfOverSquare[envelope_detail::squareIndex(b)];
        if (a >= c)
            position = envelope_detail::squareOf(c - bandLow, tables.square.data()) * shapeScale;
        else
            position = 1.0f - envelope_detail::squareOf(bandHigh - c, tables.square.data()) * shapeScale;
    }
    return (position - 0.5f) * 2.0f;
}
