// The span that the delay sliders and graphs show for a delay range: the factor that turns a tap
// delay, given as a fraction of the whole buffer, into a fraction of that span.
#pragma once

#include <cstdint>

class DelayZoom {
public:
    // Range codes: 0..5 are fixed spans (TIME mode), 6 is one beat, 7.. whole bars, the last the
    // whole buffer.
    static constexpr int8_t kBeatRange = 6;
    static constexpr int8_t kLastRange = 18;
    // No range has this code: nothing was shown yet.
    static constexpr int8_t kNoRange = 19;

    // From the engine's read-outs: the range code 0..18, the buffer share that the whole bars
    // cover and how many whole bars fit in the buffer.
    void update(float rangeCode, float wholeBarsShare, float barsInLine);

    int8_t rangeCode() const { return code; }
    // The buffer share of one bar.
    float barFraction() const { return bar; }
    float delayScale() const { return scale; }
    // The buffer share the range spans: a slider position times this is a delay again.
    float delayScaleInverse() const { return span; }
    // Whole bars in the buffer, at least one.
    int barsInBuffer() const { return bars; }

private:
    int8_t code = kNoRange;
    float bar = 0.0f;
    float scale = 1.0f;
    float span = 1.0f;
    int bars = 1;
};
