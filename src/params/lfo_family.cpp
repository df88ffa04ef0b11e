/*
 * Converts the LFO's host values into LfoParams, taking tempo from TimingParams and sample rate
 * from the frame. kLfoFields lists the knob values. The three ghost tags have no entries but are
 * accepted by converts() and share cases with their visible tags. Turning sync on and setting a
 * rate by hand both re-enter the model through router.applyParameter. Each kFreqMod value is
 * compared with lfoRateFromNote to tell a hand-set rate from a synced one.
 */
#include "lfo_family.h"

#include "engine/parameter_formulas.h"
#include "engine_field.h"
#include "parameter_model.h"
#include "parameter_values.h"

namespace {

constexpr EngineField<LfoParams> kLfoFields[] = {
    valueField(kSyncMod, &LfoParams::lfoNoteSync),
    valueField(kNumMod, &LfoParams::lfoNumeratorValue),
    valueField(kDenomMod, &LfoParams::lfoDenominatorValue),
    valueField(kFreqMod, &LfoParams::lfoRateValue),
    valueField(kPhaseMod, &LfoParams::lfoPhaseValue),
    valueField(kSynchroMod, &LfoParams::lfoSongSync),
    valueField(kWaveMod, &LfoParams::waveValue),
    valueField(kActiveMod, &LfoParams::modulationOn),
};

// Marks a rate set by hand: no note ratio derives this kFreqMod value.
constexpr float kNoRateFromNote = 10.0f;

// Waves 0..4; a value whose code is none of them switches the LFO off.
int32_t lfoWaveFor(float waveValue)
{
    // For example, 0.6 gives trunc(2.9) = 2 and 1.0 gives trunc(4.5) = 4.
    const int32_t code = truncToInt(4.0 * double(waveValue) + 0.5);
    return code >= kWaveSine && code <= kWaveRandom ? code : kWaveOff;
}

}  // namespace

LfoFamily::LfoFamily(LfoParams& lfoParams, const TimingParams& timingParams, const EngineFrame& engineFrame,
                     EngineRequests& engineRequests, ParameterModelHost& modelHost, ParameterModel& model)
    : lfo(lfoParams), timing(timingParams), frame(engineFrame), requests(engineRequests), host(modelHost),
      router(model)
{
}

bool LfoFamily::converts(int32_t tag)
{
    return holdsTag(kLfoFields, tag) || tag == kSyncModGhost || tag == kNumModGhost || tag == kDenomModGhost;
}

float LfoFamily::engineValue(int32_t tag) const
{
    return engineValueOf(lfo, kLfoFields, tag);
}

bool LfoFamily::readsOut(int32_t tag)
{
    // Only kFreqModProcess is read out, and readOut returns lfoRateFromNote whatever tag it is
    // given.
    return tag == kFreqModProcess;
}

float LfoFamily::readOut(int32_t) const
{
    return lfo.lfoRateFromNote.load();
}

void LfoFamily::applyWave()
{
    const int32_t chosen = lfoWaveFor(lfo.waveValue.load());
    // lfoWaveChosen keeps the wave the knob picks, while lfoWave is kWaveOff whenever modulationOn
    // is zero.
    lfo.lfoWaveChosen.store(chosen);
    lfo.lfoWave.store(lfo.modulationOn.load() != 0.0f ? chosen : int32_t{kWaveOff});
}

void LfoFamily::applyNoteRate()
{
    storeLfoNoteRate(lfo, timing.tempoBpm.load(), formulaSampleRate(frame));
    // The host's mod frequency display is updated after the note rate is stored.
    host.updateModFreqDisplay();
}

void LfoFamily::followTempo()
{
    if (lfo.lfoNoteSync.load() != 0.0f)
        applyNoteRate();
}

void LfoFamily::applyRatioTerm(float v, double steps, SharedFloat& value, SharedInt& index, int32_t lastIndex)
{
    const float term = quantised(v, steps);
    value.store(term);
    // The index is rounded from the stored term and clamped to lastIndex; term 0.5 with 4 steps
    // gives floor(2.5) = 2.
    index.store(clampInt(floorToInt(steps * term + 0.5), 0, lastIndex));
    if (lfo.lfoNoteSync.load() != 0.0f)
        applyNoteRate();
    else
        lfo.lfoRateFromNote.store(kNoRateFromNote);
}

Conversion LfoFamily::apply(int32_t tag, float v)
{
    switch (tag) {
    case kActiveMod:
        lfo.modulationOn.store(onOffValue(v));
        applyWave();
        break;
    case kWaveMod:
        lfo.waveValue.store(v);
        applyWave();
        break;
    case kSyncMod:
    case kSyncModGhost:
        lfo.lfoNoteSync.store(v);
        // lfoNoteSync is stored first, so the re-sent ghost ratio terms reach applyRatioTerm with
        // sync on and derive the note rate. Turning sync off re-sends nothing.
        if (v != 0.0f) {
            router.applyParameter(kNumModGhost, engineValue(kNumMod));
            router.applyParameter(kDenomModGhost, engineValue(kDenomMod));
        }
        break;
    case kNumMod:
    case kNumModGhost:
        applyRatioTerm(v, 4.0, lfo.lfoNumeratorValue, lfo.lfoNumeratorIndex, kLastLfoNumeratorIndex);
        break;
    case kDenomMod:
    case kDenomModGhost:
        applyRatioTerm(v, 12.0, lfo.lfoDenominatorValue, lfo.lfoDenominatorIndex, kLastLfoDenominatorIndex);
        break;
    case kFreqMod:
        lfo.lfoRateValue.store(v);
        storeLfoRate(lfo, v, formulaSampleRate(frame));
        // A value equal to lfoRateFromNote is the synced rate coming back and keeps sync on. Any
        // other value ends it.
        if (v != lfo.lfoRateFromNote.load()) {
            // A rate set by hand ends both note sync and song sync.
            lfo.lfoSongSync.store(0.0f);
            // Note sync ends through its ghost tag, and the editor is told that song sync is now
            // 0.
            router.applyParameter(kSyncModGhost, 0.0f);
            host.notifyEditor(kSynchroMod, 0.0f);
        }
        break;
    case kPhaseMod:
        lfo.lfoPhaseValue.store(v);
        lfo.lfoPhaseOffset.store(lfoPhaseOffsetFor(v));
        requests.lfoPhaseOffsetChanged.store(true);
        break;
    case kSynchroMod:
        // Song sync holds only while note sync is on; otherwise it is forced to 0.
        lfo.lfoSongSync.store(lfo.lfoNoteSync.load() != 0.0f ? v : 0.0f);
        break;
    default:
        break;
    }
    return Conversion::done;
}
