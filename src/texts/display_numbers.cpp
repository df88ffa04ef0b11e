/*
 * Turns engine values into numeric texts. Most functions scale the 0..1 value to a percent,
 * decibel, hertz, millisecond or degree figure and print it. The gain, delay and width texts ask
 * the display source instead, since it knows the engine state.
 */
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "display_functions.h"
#include "model/display_arithmetic.h"
#include "model/param_tag.h"
#include "model/tempo_mapping.h"
#include "parameter_display.h"
#include "vst/value_formatting.h"

namespace display {

namespace {

void writeOneDecimal(float number, char* out, size_t size)
{
    // Prints one decimal, so 12.34 becomes "12.3".
    std::snprintf(out, size, "%.01f", static_cast<double>(number));
}

}  // namespace

void dryWet(const DisplayRequest& request, char* out, size_t size)
{
    // floor(101 * v), capped at 100, is the wet share, and 100 minus it is the dry share; 0.5
    // gives floor(50.5) = 50, "50<>50", and 1.0 gives 101, capped to "0<>100".
    const int64_t wet = std::min<int64_t>(truncated(std::floor(101.0f * request.value)), 100);
    std::snprintf(out, size, "%lld<>%lld", static_cast<long long>(100 - wet), static_cast<long long>(wet));
}

void percentUpTo100(const DisplayRequest& request, char* out, size_t size)
{
    writeOneDecimal(std::fmin(100.0f, 100.0f * request.value), out, size);
}

void percent(const DisplayRequest& request, char* out, size_t size)
{
    writeOneDecimal(100.0f * request.value, out, size);
}

void modulationDepth(const DisplayRequest& request, char* out, size_t size)
{
    // Maps 0..1 to -100..100 and caps the top at 100; 0.25 gives 50 - 100 = -50.0.
    writeOneDecimal(std::fmin(200.0f, 200.0f * request.value) - 100.0f, out, size);
}

void stereoWidth(const DisplayRequest& request, char* out, size_t size)
{
    // Reads the tap's own side read-out, not request.value.
    writeOneDecimal(snappedWidthPercent(request.source.engineValue(kSideTap0 + request.tap)), out, size);
}

void gainDecibels(const DisplayRequest& request, char* out, size_t)
{
    request.source.formatGainDb(4.0f * powerOf(request.value, 2.0f), out, 1);
}

void filterGainDecibels(const DisplayRequest& request, char* out, size_t)
{
    // The exponent (36v - 18) / 20 spans -0.9..0.9 as v goes from 0 to 1, and 0.5 gives 0.
    dB2string(powerOf(10.0, (36.0f * request.value - 18.0f) / 20.0f), out, 5);
}

void cutoffHertz(const DisplayRequest& request, char* out, size_t size)
{
    std::snprintf(out, size, "%d", static_cast<int>(cutoffHertzOf(request.value)));
}

void tempoBpm(const DisplayRequest& request, char* out, size_t)
{
    float2string(tempoBpmFromValue(request.value), out, 5);
}

void lfoRateHertz(const DisplayRequest& request, char* out, size_t)
{
    float2string(lfoRateHertzOf(request.value), out, 4);
}

void lfoPhaseDegrees(const DisplayRequest& request, char* out, size_t)
{
    // Centres the value: 0 gives -90, 0.5 gives 0 and 1 gives 90 degrees.
    float2string((request.value - 0.5f) * 180.0f, out, 5);
}

void envelopeSpeedMs(const DisplayRequest& request, char* out, size_t)
{
    // Maps 0..1 to 1..1000 ms; 0.5 gives truncated(500.5) = 500.
    int2string(truncated(999.0f * request.value + 1.0f), out, 5);
}

void delayMilliseconds(const DisplayRequest& request, char* out, size_t)
{
    request.source.formatDelayMs(request.value, out, 0);
}

}  // namespace display
