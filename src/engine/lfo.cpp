/*
 * Sets and derives the LFO's phases, maps a song position to a main phase and draws its random
 * values. Output phases always pass through the wrap and limit, so the sine table index stays in
 * range.
 */
#include "lfo.h"

#include <cmath>
#include <numbers>

#include "safe_math.h"

namespace {

using lfo_detail::kPi;
using lfo_detail::kTwoPi;

// One wrap each way, then a hard limit: the sine table index must stay inside the table even
// for angles that one wrap cannot bring back.
float wrapOutputPhase(float p)
{
    if (p < -kPi)
        p += kTwoPi;
    else if (p > kPi)
        p -= kTwoPi;
    return clampValue(p, -kPi, kPi);
}

}  // namespace

float limitPhaseOffset(float offset)
{
    return clampValue(offset, -0.5f * kPi, 0.5f * kPi);
}

float songPositionPhase(double quarterNotes, int32_t numerator, float frequency, float tempoBpm)
{
    // Example: numerator 4 and position 17 quarters wrap to 1; at 2 Hz and 120 bpm that is 1 x 2 x
    // 60 / 120 = 1 cycle, so phase 0.
    const double quarters = std::fmod(quarterNotes, 4.0 * numerator);
    const double cycles = quarters * frequency * 60.0 / tempoBpm;
    double phase = (cycles - std::trunc(cycles)) * 2.0 * std::numbers::pi;
    if (phase > std::numbers::pi)
        phase -= 2.0 * std::numbers::pi;
    return static_cast<float>(phase);
}

void Lfo::reset(float phaseOffset)
{
    phases[kMain] = 0.0f;
    phases[kOutput1] = wrapOutputPhase(-phaseOffset);
    phases[kOutput2] = wrapOutputPhase(phaseOffset);
    output1 = output2 = held1 = held2 = 0.0f;
}

void Lfo::setMainPhase(float newPhase, float phaseOffset)
{
    phases[kMain] = newPhase;
    derivePhases(phaseOffset);
}

void Lfo::derivePhases(float phaseOffset)
{
    phases[kOutput1] = wrapOutputPhase(phases[kMain] - phaseOffset);
    phases[kOutput2] = wrapOutputPhase(phases[kMain] + phaseOffset);
}

int32_t Lfo::nextRandom()
{
    // A linear congruential step modulo 2^32 through unsigned wraparound; bits 16 to 30 give
    // 0..32767.
    randomState = randomState * 1103515245u + 12345u;
    return static_cast<int32_t>((randomState >> 16) & 0x7fff);
}
