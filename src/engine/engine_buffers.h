// The engine's rate-dependent memory: four tap lines and the two coefficient tables. Built and
// freed only off the audio thread, while no block runs.
#pragma once

#include <cstdint>

#include "model/sample_rates.h"

constexpr int kCoefficientTableSize = 40001;  // half-hertz steps, 0..20000 Hz
constexpr float kCoefficientTableScale = 2.0f;  // entries per hertz

// Lines: lower left (taps 1-4), upper left (taps 5-8), lower right, upper right.
enum TapLine : int { kLowerLeftLine, kUpperLeftLine, kLowerRightLine, kUpperRightLine, kTapLineCount };

int32_t lineLengthFor(float sampleRate);       // 8 x trunc(fs)
int32_t svfOversamplingFor(float sampleRate);  // 4, 3 or 2

class EngineBuffers {
public:
    EngineBuffers() = default;
    ~EngineBuffers();
    EngineBuffers(const EngineBuffers&) = delete;
    EngineBuffers& operator=(const EngineBuffers&) = delete;

    // Frees and allocates the lines (zeroed) and both tables (filled) for a supported rate.
    // False when an allocation failed: what was allocated stays, the rest is absent.
    bool rebuild(float sampleRate);
    void release();

    // Every line and both tables exist.
    bool complete() const;
    void zeroTapLines();

    // Frame f of a line is four floats at line(l) + 4 f, f in 0..lineLength().
    float* line(int which) const { return lines[which]; }
    int32_t lineLength() const { return length; }
    const float* tanTable() const { return tan; }  // tan(pi i / (2 fs))
    const float* svfTable() const { return svf; }  // 2 sin(pi i / (2 m fs)), m the oversampling

private:
    float* lines[kTapLineCount] = {};
    float* tan = nullptr;
    float* svf = nullptr;
    int32_t length = 8 * 44100;
};
