// The tempo grid, note delays, LFO rate and envelope formulas shared by the parameter model
// and the audio code (block prologue, resume), so both derive the same numbers.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "envelope_params.h"
#include "lfo_params.h"
#include "model/saturating_cast.h"
#include "timing_params.h"

// LFO note ratios: numerator/denominator of a 4/4 bar. The last denominator index in use is 12.
constexpr int32_t kLfoNumerators[5] = {1, 2, 3, 4, 8};
constexpr int32_t kLfoDenominators[14] = {1, 2, 3, 4, 6, 8, 12, 16, 24, 32, 48, 64, 96, 96};
constexpr int32_t kLastLfoNumeratorIndex = 4;
constexpr int32_t kLastLfoDenominatorIndex = 12;

constexpr double kPi = 3.14159265358979323846;

struct TempoGrid {
    float noteSamples;
    float barSamples;
    int32_t barsInLine;
    float wholeBarsFraction;
    int32_t wholeBarsSamples;
};

inline float noteSamplesFor(float sampleRate, int32_t noteDivisor, float tempoBpm)
{
    return static_cast<float>(double(sampleRate) * 240.0 / (double(noteDivisor) * tempoBpm));
}

// Note length, bar length and the whole bars that fit in a tap line. The whole bars never
// exceed the line, also for a sample rate the engine does not run at.
inline TempoGrid tempoGridFor(float sampleRate, int32_t lineLength, float tempoBpm, int32_t noteDivisor)
{
    TempoGrid grid{};
    grid.noteSamples = noteSamplesFor(sampleRate, noteDivisor, tempoBpm);
    grid.barSamples = static_cast<float>(double(sampleRate) * 240.0 / tempoBpm);
    grid.barsInLine = std::max(0, truncToInt(double(lineLength) / grid.barSamples));
    grid.wholeBarsFraction = static_cast<float>(double(grid.barsInLine) * grid.barSamples / lineLength);
    grid.wholeBarsSamples = clampInt(truncToInt(double(grid.barsInLine) * grid.barSamples + 0.5), 0, lineLength);
    return grid;
}

inline void storeTempoGrid(TimingParams& p, const TempoGrid& grid)
{
    p.noteSamples.store(grid.noteSamples);
    p.barSamples.store(grid.barSamples);
    p.barsInLine.store(grid.barsInLine);
    p.wholeBarsFraction.store(grid.wholeBarsFraction);
    p.wholeBarsSamples.store(grid.wholeBarsSamples);
}

inline int32_t noteDelaySamples(int32_t notes, float noteSamples)
{
    return truncToInt(double(notes) * noteSamples);
}

struct NoteDelay {
    int32_t notes;
    int32_t samples;
};

// Shortens a delay of whole notes note by note until it fits in the whole bars of the line.
inline NoteDelay fitNotesInWholeBars(int32_t notes, float noteSamples, int32_t wholeBarsSamples)
{
    int32_t samples = noteDelaySamples(notes, noteSamples);
    if (samples > wholeBarsSamples && notes > 0 && noteSamples > 0.0f) {
        // Every count above this one is too long, so the walk can start here.
        const int32_t longestCandidate = truncToInt((double(wholeBarsSamples) + 1.0) / noteSamples + 1.0);
        if (notes > longestCandidate) {
            notes = longestCandidate;
            samples = noteDelaySamples(notes, noteSamples);
        }
    }
    while (samples > wholeBarsSamples && notes > 0) {
        --notes;
        samples = noteDelaySamples(notes, noteSamples);
    }
    return {notes, samples};
}

// A delay in whole milliseconds, rounded.
inline int32_t roundedDelayMs(int32_t samples, float sampleRate)
{
    return truncToInt(double(int64_t{samples} * 1000) / sampleRate + 0.5);
}

// A delay in whole milliseconds, truncated.
inline int32_t truncatedDelayMs(int32_t samples, float sampleRate)
{
    return truncToInt(double(int64_t{samples} * 1000) / sampleRate);
}

// The kFreqMod value of the repetition rate of a note of numerator/denominator bars.
inline float lfoRateValueForNote(int32_t numeratorIndex, int32_t denominatorIndex, float tempoBpm)
{
    const int32_t numerator = kLfoNumerators[clampInt(numeratorIndex, 0, kLastLfoNumeratorIndex)];
    const int32_t denominator = kLfoDenominators[clampInt(denominatorIndex, 0, kLastLfoDenominatorIndex)];
    double rate = double(denominator) * tempoBpm / (double(numerator) * 240.0);
    rate = rate > 15.0 ? 15.0 : std::max(0.01, rate);
    return static_cast<float>(std::log(rate + 1.0) / std::log(16.0));
}

// 16^x - 1 Hz, at least 0.01 Hz.
inline float lfoFrequencyFor(float rateValue)
{
    const double frequency = std::pow(16.0, double(unitValue(rateValue))) - 1.0;
    return static_cast<float>(frequency < 0.01 ? 0.01 : frequency);
}

inline float lfoPhaseStepFor(float frequency, float sampleRate)
{
    return static_cast<float>(double(frequency) * 2.0 * kPi / sampleRate);
}

// The LFO's frequency and phase step at a kFreqMod value.
inline void storeLfoRate(LfoParams& lfo, float rateValue, float sampleRate)
{
    const float frequency = lfoFrequencyFor(rateValue);
    lfo.lfoFrequency.store(frequency);
    lfo.lfoPhaseStep.store(lfoPhaseStepFor(frequency, sampleRate));
}

// The LFO rate of the note ratio at a tempo: the kFreqMod value, its read-out and the frequency.
inline void storeLfoNoteRate(LfoParams& lfo, float tempoBpm, float sampleRate)
{
    const float rateValue = lfoRateValueForNote(lfo.lfoNumeratorIndex.load(), lfo.lfoDenominatorIndex.load(), tempoBpm);
    lfo.lfoRateValue.store(rateValue);
    lfo.lfoRateFromNote.store(rateValue);
    storeLfoRate(lfo, rateValue, sampleRate);
}

// Half the angle between the LFO's two outputs, from the kPhaseMod value.
inline float lfoPhaseOffsetFor(float phaseValue)
{
    return static_cast<float>((double(unitValue(phaseValue)) - 0.5) * kPi);
}

struct EnvelopeCoefficients {
    float fast;
    float slow;
};

inline EnvelopeCoefficients envelopeCoefficientsFor(float speed, float sampleRate)
{
    const double base = 0.968 * unitValue(speed) + 0.032;
    const double seconds = std::max(0.001, base * base);
    const double root2 = std::sqrt(2.0);
    return {static_cast<float>(std::pow(root2, 1.0 / (seconds * sampleRate)) - 1.0),
            static_cast<float>(std::pow(root2, 1.0 / (10.0 * seconds * sampleRate)) - 1.0)};
}

inline void storeEnvelopeCoefficients(EnvelopeParams& envelope, float speed, float sampleRate)
{
    const EnvelopeCoefficients coefficients = envelopeCoefficientsFor(speed, sampleRate);
    envelope.envelopeFastCoef.store(coefficients.fast);
    envelope.envelopeSlowCoef.store(coefficients.slow);
}
