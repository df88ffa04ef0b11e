#include "lfo.h"

#include <cmath>
#include <numbers>

#include "fixed_tables.h"
#include "engine_params.h"
#include "safe_math.h"

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;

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

float advance(float p, float step)
{
    p += step;
    return p > kPi ? p - kTwoPi : p;
}

// 0 at -pi, -1 at -pi/2, +1 at +pi/2, 0 at pi.
float triangle(float p)
{
    const float x = p / (kPi * 0.5f);
    if (p > kPi * 0.5f)
        return 2.0f - x;
    return p < -kPi * 0.5f ? -x - 2.0f : x;
}

float limitUnit(float o)
{
    return (std::fabs(o + 1.0f) - std::fabs(o - 1.0f)) * 0.5f;
}

}  // namespace

float limitPhaseOffset(float offset)
{
    return clampValue(offset, -0.5f * kPi, 0.5f * kPi);
}

float songPositionPhase(double quarterNotes, int32_t numerator, float frequency, float tempoBpm)
{
    const double quarters = std::fmod(quarterNotes, 4.0 * numerator);
    const double cycles = quarters * frequency * 60.0 / tempoBpm;
    double phase = (cycles - std::trunc(cycles)) * 2.0 * std::numbers::pi;
    if (phase > std::numbers::pi)
        phase -= 2.0 * std::numbers::pi;
    return static_cast<float>(phase);
}

void Lfo::reset(float phaseOffset)
{
    phase = 0.0f;
    outputPhase1 = wrapOutputPhase(-phaseOffset);
    outputPhase2 = wrapOutputPhase(phaseOffset);
    output1 = output2 = held1 = held2 = 0.0f;
}

void Lfo::setMainPhase(float newPhase, float phaseOffset)
{
    phase = newPhase;
    derivePhases(phaseOffset);
}

void Lfo::derivePhases(float phaseOffset)
{
    outputPhase1 = wrapOutputPhase(phase - phaseOffset);
    outputPhase2 = wrapOutputPhase(phase + phaseOffset);
}

int32_t Lfo::nextRandom()
{
    randomState = randomState * 1103515245u + 12345u;
    return static_cast<int32_t>((randomState >> 16) & 0x7fff);
}

bool Lfo::step(int32_t code, float phaseStep, const float* sineTable)
{
    float raw1 = 0.0f;
    float raw2 = 0.0f;
    switch (code) {
    case kWaveSine:
        raw1 = sineTable[tableIndex((outputPhase1 + kPi) * kLfoSineScale, kLfoSineTableSize - 1)];
        raw2 = sineTable[tableIndex((outputPhase2 + kPi) * kLfoSineScale, kLfoSineTableSize - 1)];
        break;
    case kWaveSquare:
        raw1 = outputPhase1 > 0.0f ? 1.0f : -1.0f;
        raw2 = outputPhase2 > 0.0f ? 1.0f : -1.0f;
        break;
    case kWaveTriangle:
        raw1 = triangle(outputPhase1);
        raw2 = triangle(outputPhase2);
        break;
    case kWaveSaw:
        raw1 = outputPhase1 / kPi;
        raw2 = outputPhase2 / kPi;
        break;
    case kWaveRandom:
        if (outputPhase1 >= kPi - phaseStep) {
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
    output1 = limitUnit(raw1);
    output2 = limitUnit(raw2);
    outputPhase1 = advance(outputPhase1, phaseStep);
    outputPhase2 = advance(outputPhase2, phaseStep);
    phase = advance(phase, phaseStep);
    return running;
}
