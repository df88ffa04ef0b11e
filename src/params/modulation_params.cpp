// The LFO (wave, note sync, ratio, rate, phase, song sync) and the envelope follower.
#include <cmath>

#include "engine/parameter_formulas.h"
#include "parameter_model.h"
#include "parameter_values.h"

namespace {

// Highest envelope source code that kSourceMod may select.
constexpr int32_t kLastEnvelopeSource = kEnvelopeFromOutput;
// Marks a rate set by hand: no note ratio derives this kFreqMod value.
constexpr float kNoRateFromNote = 10.0f;

// Waves 0..4; a value whose code is none of them switches the LFO off.
int32_t lfoWaveFor(float waveValue)
{
    const int32_t code = truncToInt(4.0 * double(waveValue) + 0.5);
    return code >= kWaveSine && code <= kWaveRandom ? code : kWaveOff;
}

// v rounded to the nearest multiple of 1/steps.
float quantised(float v, double steps)
{
    // v = 0.4 with 9 steps gives floor(4.1) = 4, so the result is 4/9 ≈ 0.444.
    return static_cast<float>(std::floor(steps * double(v) + 0.5) / steps);
}

}  // namespace

void ParameterModel::applyLfoWave()
{
    const int32_t chosen = lfoWaveFor(engine.lfo.waveValue.load());
    engine.lfo.lfoWaveChosen.store(chosen);
    engine.lfo.lfoWave.store(engine.lfo.modulationOn.load() != 0.0f ? chosen : int32_t{kWaveOff});
}

void ParameterModel::applyLfoFrequency(float rateValue)
{
    // The phase step depends on the sample rate, so it is refreshed with every frequency.
    const float frequency = lfoFrequencyFor(rateValue);
    engine.lfo.lfoFrequency.store(frequency);
    engine.lfo.lfoPhaseStep.store(lfoPhaseStepFor(frequency, formulaSampleRate()));
}

void ParameterModel::applyLfoNoteRate()
{
    // The note rate comes from the two ratio indices and the tempo. Storing it as lfoRateFromNote
    // as well lets kFreqMod recognise it when it comes back.
    const float rate = lfoRateValueForNote(engine.lfo.lfoNumeratorIndex.load(), engine.lfo.lfoDenominatorIndex.load(),
                                           engine.timing.tempoBpm.load());
    engine.lfo.lfoRateValue.store(rate);
    engine.lfo.lfoRateFromNote.store(rate);
    applyLfoFrequency(rate);
    host.updateModFreqDisplay();
}

void ParameterModel::applyLfoRatioChange()
{
    // Runs after a ratio term changes. With sync on, the rate follows the new ratio; otherwise the
    // marker clears the remembered note rate.
    if (engine.lfo.lfoNoteSync.load() != 0.0f)
        applyLfoNoteRate();
    else
        engine.lfo.lfoRateFromNote.store(kNoRateFromNote);
}

ParameterModel::Conversion ParameterModel::applyModulation(int32_t tag, float v)
{
    // Handles both LFO and envelope tags; any other tag answers notMine.
    switch (tag) {
    case kActiveMod:
        engine.lfo.modulationOn.store(onOffValue(v));
        applyLfoWave();
        break;
    case kWaveMod:
        engine.lfo.waveValue.store(v);
        applyLfoWave();
        break;
    case kSyncMod:
    case kSyncModGhost:
        engine.lfo.lfoNoteSync.store(v);
        // Note sync is stored before the ratio is re-sent as ghost tags, so the ghost-tag cases
        // below see sync on.
        if (v != 0.0f) {
            applyParameter(kNumModGhost, getEngineValue(kNumMod));
            applyParameter(kDenomModGhost, getEngineValue(kDenomMod));
        }
        break;
    case kNumMod:
    case kNumModGhost: {
        const float numerator = quantised(v, 4.0);
        engine.lfo.lfoNumeratorValue.store(numerator);
        // v = 0.6 quantises to 0.5, giving index floor(2.5) = 2, clamped to
        // kLastLfoNumeratorIndex.
        engine.lfo.lfoNumeratorIndex.store(clampInt(floorToInt(4.0 * numerator + 0.5), 0, kLastLfoNumeratorIndex));
        applyLfoRatioChange();
        break;
    }
    case kDenomMod:
    case kDenomModGhost: {
        const float denominator = quantised(v, 12.0);
        engine.lfo.lfoDenominatorValue.store(denominator);
        engine.lfo.lfoDenominatorIndex.store(
            clampInt(floorToInt(12.0 * denominator + 0.5), 0, kLastLfoDenominatorIndex));
        applyLfoRatioChange();
        break;
    }
    case kFreqMod:
        engine.lfo.lfoRateValue.store(v);
        applyLfoFrequency(v);
        // Equality with lfoRateFromNote means the rate came from note sync. Any other value turns
        // sync off through the ghost tag and tells the editor.
        if (v != engine.lfo.lfoRateFromNote.load()) {
            // A rate set by hand ends both note sync and song sync.
            engine.lfo.lfoSongSync.store(0.0f);
            applyParameter(kSyncModGhost, 0.0f);
            host.notifyEditor(kSynchroMod, 0.0f);
        }
        break;
    case kPhaseMod:
        engine.lfo.lfoPhaseValue.store(v);
        engine.lfo.lfoPhaseOffset.store(lfoPhaseOffsetFor(v));
        engine.requests.lfoPhaseOffsetChanged.store(true);
        break;
    // Song sync is kept only while note sync is on.
    case kSynchroMod: engine.lfo.lfoSongSync.store(engine.lfo.lfoNoteSync.load() != 0.0f ? v : 0.0f); break;
    case kSourceMod: {
        const float sourceValue = quantised(v, 9.0);
        engine.envelope.envelopeSourceValue.store(sourceValue);
        // v = 0.4 gives 4/9, then trunc(4.5) = 4. A code outside
        // kEnvelopeFromInput..kLastEnvelopeSource keeps the previous source, while the knob value
        // is still stored.
        const int32_t source = truncToInt(9.0 * double(sourceValue) + 0.5);
        if (source >= kEnvelopeFromInput && source <= kLastEnvelopeSource)
            engine.envelope.envelopeSource.store(source);
        break;
    }
    case kSpeedMod: {
        engine.envelope.envelopeSpeed.store(v);
        // Both follower coefficients depend on speed and sample rate, so both are rewritten
        // together.
        const EnvelopeCoefficients coefficients = envelopeCoefficientsFor(v, formulaSampleRate());
        engine.envelope.envelopeFastCoef.store(coefficients.fast);
        engine.envelope.envelopeSlowCoef.store(coefficients.slow);
        break;
    }
    default:
        return Conversion::notMine;
    }
    return Conversion::done;
}
