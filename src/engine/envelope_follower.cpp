#include "envelope_follower.h"

#include <algorithm>
#include <cmath>

#include "fixed_tables.h"
#include "safe_math.h"

namespace {

// Adding and removing 1e-5 rounds a value to a multiple of 2^-40, so a decaying average ends at
// an exact value instead of crawling through denormals. Without fast-math the compiler keeps it.
float denormalGuard(float x)
{
    x += 0.00001f;
    return x - 0.00001f;
}

// (trunc(20000 x) / 20000)^2, the index kept inside the table whatever x holds.
float squareOf(float x, const float* square)
{
    return square[tableIndex(x * kSquareTableScale, kSquareTableLast)];
}

// The rectified level of a source pair. A level far beyond any signal (or not a number) would
// make the averages non-finite; the limit is beyond anything audio carries.
float rectify(float left, float right)
{
    return clampValue((std::fabs(left) + std::fabs(right)) * 0.5f, 0.0f, 1.0e6f);
}

}  // namespace

void EnvelopeFollower::reset()
{
    slowMean = bandSpread = fastLevel = 0.0f;
    bandLow = bandHigh = shapeScale = 0.0f;
}

float EnvelopeFollower::step(float sourceLeft, float sourceRight, float fast, float slow, const float* square)
{
    const float e = rectify(sourceLeft, sourceRight);

    const float a = denormalGuard(slowMean + slow * (e - slowMean));
    const float distance = 1.0f - std::max(0.0f, 1.0f - std::fabs(e - bandSpread));
    float b = denormalGuard(bandSpread + slow * (distance - bandSpread));
    if (a + b > 1.0f)
        b = 1.0f - a;
    if (a - b < 0.0f)
        b = a;
    slowMean = a;
    bandSpread = b;
    bandLow = a - b;
    bandHigh = a + b;
    if (b > 0.0f)
        shapeScale = 0.5f / squareOf(b, square);

    const float c = denormalGuard(fastLevel + fast * (e - fastLevel));
    fastLevel = c;

    float position;
    if (b == 0.0f)
        position = a >= c ? 0.0f : 1.0f;
    else if (bandLow >= c)
        position = 0.0f;
    else if (c >= bandHigh)
        position = 1.0f;
    else if (a >= c)
        position = squareOf(c - bandLow, square) * shapeScale;
    else
        position = 1.0f - squareOf(bandHigh - c, square) * shapeScale;
    return (position - 0.5f) * 2.0f;
}
