#include "delay_zoom.h"

#include <cmath>

namespace {

// Ranges 0..5 are fixed spans, from 100 ms to the whole buffer.
constexpr float kFixedScales[] = {80.0f, 16.0f, 8.0f, 4.0f, 2.0f, 1.0f};
constexpr float kFixedSpans[] = {0.0125f, 0.0625f, 0.125f, 0.25f, 0.5f, 1.0f};
constexpr float kBarFractionFloor = 0.00005f;

}  // namespace

void DelayZoom::update(float rangeCode, float wholeBarsShare, float barsInLine)
{
    // Read-outs are taken as they are found: a NaN or out-of-range code saturates, and a tempo
    // so slow that no whole bar fits counts one bar, so no span divides by zero.
    const int c = rangeCode >= 1.0f ? (rangeCode < kLastRange ? static_cast<int>(rangeCode) : kLastRange) : 0;
    const int wholeBars = barsInLine >= 1.0f && barsInLine < 1.0e6f ? static_cast<int>(barsInLine) : 1;
    const float share = std::isfinite(wholeBarsShare) && wholeBarsShare > 0.0f ? wholeBarsShare : 0.0f;
    code = static_cast<int8_t>(c);
    bars = wholeBars;
    bar = share / static_cast<float>(bars) + kBarFractionFloor;
    if (c < kBeatRange) {
        scale = kFixedScales[c];
        span = kFixedSpans[c];
        return;
    }
    if (c == kLastRange)
        span = 1.0f;
    else if (c == kBeatRange)
        span = 0.25f * bar;
    else
        span = static_cast<float>(c - kBeatRange) * bar;
    scale = 1.0f / span;
}
