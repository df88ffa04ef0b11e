// The one LFO: a main phase and two output phases the set angle behind and ahead of it, five
// waves read from tables or simple shapes, outputs limited to -1..+1.
#pragma once

#include <cmath>
#include <cstdint>
#include <numbers>

#include "engine_params.h"
#include "fixed_tables.h"
#include "safe_math.h"

// The angle between the main phase and each output phase, held to -pi/2..pi/2 (the phase knob's
// range), so the output phases stay where the sine table reaches.
float limitPhaseOffset(float offset);

// The main phase the song position gives: the LFO cycles since the last multiple of 4 x numerator
// quarter notes, as an angle in -2 pi..pi (a position before zero gives -2 pi..0). Not finite
// when the frequency or the tempo is not.
float songPositionPhase(double quarterNotes, int32_t numerator, float frequency, float tempoBpm);

class Lfo {
public:
    // Main phase 0, output phases -offset and +offset, outputs and held values 0.
    void reset(float phaseOffset);
    // Main phase from outside (song position), output phases derived from it again.
    void setMainPhase(float phase, float phaseOffset);
    // Output phases again from the main phase, after a change of the angle.
    void derivePhases(float phaseOffset);

    // Both outputs from the current phases, then every phase moves on by phaseStep. A wave code
    // outside 0..4 gives no modulation (both outputs 0). Returns false for such a code.
    // Inline: it runs for every frame inside the tap chain's loop.
    [[gnu::always_inline]] bool step(int32_t wave, float phaseStep, const float* sineTable);

    float out1() const { return output1; }
    float out2() const { return output2; }
    float mainPhase() const { return phase; }
    float phase1() const { return outputPhase1; }
    float phase2() const { return outputPhase2; }

private:
    // 0..32767 from a generator of our own, never seeded, so the audio thread calls no library.
    int32_t nextRandom();

    float phase = 0.0f;
    float outputPhase1 = 0.0f;
    float outputPhase2 = 0.0f;
    float output1 = 0.0f;
    float output2 = 0.0f;
    float held1 = 0.0f;
    float held2 = 0.0f;
    uint32_t randomState = 1;
};

namespace lfo_detail {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;

inline float advance(float p, float step)
{
    p += step;
    return p > kPi ? p - kTwoPi : p;
}

// 0 at -pi, -1 at -pi/2, +1 at +pi/2, 0 at pi.
inline float triangle(float p)
{
    const float x = p / (kPi * 0.5f);
    if (p > kPi * 0.5f)
        return 2.0f - x;
    return p < -kPi * 0.5f ? -x - 2.0f : x;
}

inline float limitUnit(float o)
{
    return (std::fabs(o + 1.0f) - std::fabs(o - 1.0f)) * 0.5f;
}

}  // namespace lfo_detail

inline bool Lfo::step(int32_t code, float phaseStep, const float* sineTable)
{
    float raw1 = 0.0f;
    float raw2 = 0.0f;
    switch (code) {
    case kWaveSine:
        raw1 = sineTable[tableIndex((outputPhase1 + lfo_detail::kPi) * kLfoSineScale, kLfoSineTableSize - 1)];
        raw2 = sineTable[tableIndex((outputPhase2 + lfo_detail::kPi) * kLfoSineScale, kLfoSineTableSize - 1)];
        break;
    case kWaveSquare:
        raw1 = outputPhase1 > 0.0f ? 1.0f : -1.0f;
        raw2 = outputPhase2 > 0.0f ? 1.0f : -1.0f;
        break;
    case kWaveTriangle:
        raw1 = lfo_detail::triangle(outputPhase1);
        raw2 = lfo_detail::triangle(outputPhase2);
        break;
    case kWaveSaw:
        raw1 = outputPhase1 / lfo_detail::kPi;
        raw2 = outputPhase2 / lfo_detail::kPi;
        break;
    case kWaveRandom:
        if (outputPhase1 >= lfo_detail::kPi - phaseStep) {
            // A new value at the end of each cycle of output 1; one draw serves both outputs
            // while they are in phase.
            held1 = 2.0f * static_cast<float>(nextRandom()) / 32767.0f - 1.0f;
            held2 = outputPhase1 == outputPhase2 ? held1 : 2.0f * static_cast<float>(nextRandom()) / 32767.0f - 1.0f;
        }
        raw1 = held1;
        raw2 = held2;
        break;
    default:
        break;
    }
    const bool running = code >= kWaveSine && code <= kWaveRandom;
    output1 = lfo_detail::limitUnit(raw1);
    output2 = lfo_detail::limitUnit(raw2);
    outputPhase1 = lfo_detail::advance(outputPhase1, phaseStep);
    outputPhase2 = lfo_detail::advance(outputPhase2, phaseStep);
    phase = lfo_detail::advance(phase, phaseStep);
    return running;
}
