/*
 * Derives the per-rate smoothing poles, their gains and the delay-edit fade values from one sample
 * rate, after formulaRate has swapped an unusable rate for 44100.
 */
#include "rate_values.h"

#include <cmath>
#include <numbers>

#include "safe_math.h"

float formulaRate(float sampleRate)
{
    // NaN fails both comparisons, so it takes the 44100 branch just as zero, negative or above-1e7
    // rates do.
    return sampleRate >= 1.0f && sampleRate <= 1.0e7f ? sampleRate : 44100.0f;
}

RateValues computeRateValues(float sampleRate)
{
    const double fs = formulaRate(sampleRate);
    // At 44100 Hz the pole is exp(-0.0010686), about 0.99893, so the gain is about 0.00107.
    const double pole = std::exp(-2.0 * std::numbers::pi * 7.5 / fs);
    const double fastPole = std::exp(-2.0 * std::numbers::pi * 62.5 / fs);
    RateValues values;
    values.smoothPole = static_cast<float>(pole);
    values.smoothGain = static_cast<float>(1.0 - pole);
    values.fastSmoothPole = static_cast<float>(fastPole);
    values.fastSmoothGain = static_cast<float>(1.0 - fastPole);
    // At 44100 Hz a fade rises by 2/44100 per sample and reaches 1 after 22050 samples, the same
    // count fadeHold gets.
    values.fadeStep = static_cast<float>(2.0 / fs);
    values.fadeHold = truncToInt(fs) / 2;
    return values;
}
