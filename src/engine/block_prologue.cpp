// The start of every block that may use the engine: the host's tempo in SYNC mode, the note
// delays in NOTE and SYNC mode, the LFO's lock to the song position, and the read positions.
// Values that change here are stored into the current preset, never across a preset selection.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>

#include "engine.h"
#include "parameter_formulas.h"
#include "rate_values.h"
#include "safe_math.h"

namespace {

constexpr float kZoomNoteBase = 6.0f;     // zoom code of one beat; + bars from there
// Zoom codes from this one up show the whole line, so neither fitting step below ever narrows
// them.
constexpr float kZoomWholeLine = 18.0f;

bool isSet(float engineValue)
{
    // Any nonzero value of either sign counts as set, unlike isOn's 0.5 threshold in the block
    // targets.
    return std::fabs(engineValue) > 0.0f;
}

}  // namespace

void Engine::runPrologue(bool pushingPreset, uint32_t generation)
{
    // During a preset push the timing work is skipped so nothing is written into a preset being
    // replaced; read positions are still set.
    if (!pushingPreset) {
        const float timingMode = params.timingMode.load();
        // Above 0.9 is SYNC alone and above 0.25 is NOTE and SYNC, so in SYNC the tempo is
        // followed first and the delays are then fitted to its new grid.
        if (timingMode > 0.9f)
            followHostTempo(generation);
        if (timingMode > 0.25f)
            quantiseNoteDelays(generation);
        if (isSet(params.lfoSongSync.load()))
            lockLfoToSong();
    }
    setReadIndices();
}

void Engine::followHostTempo(uint32_t generation)
{
    const std::optional<double> hostTempo = host.hostTempo();
    if (!hostTempo || host.isPushingPreset())
        return;
    const float tempo = static_cast<float>(*hostTempo);
    if (tempo == params.lastHostTempo.load())
        return;
    // An out-of-range tempo is still remembered, so it is not looked at again each block; the
    // negated test also turns NaN away.
    params.lastHostTempo.store(tempo);
    if (!(tempo >= 30.0f && tempo <= 320.0f))
        return;

    params.tempoBpm.store(tempo);
    // Example: 120 BPM gives (120 - 30) / 320 = 0.28125.
    const float tempoValue = (tempo - 30.0f) / 320.0f;
    params.tempoValue.store(tempoValue);
    host.followedHostTempo(tempoValue, generation);

    const float fs = formulaRate(params.sampleRate.load());
    const TempoGrid grid = tempoGridFor(fs, params.lineLength.load(), tempo, params.noteDivisor.load());
    storeTempoGrid(params, grid);
    for (int tap = 0; tap < kTapCount; ++tap)
        params.tapDelaySamples.store(tap, noteDelaySamples(params.tapDelayNotes.load(tap), grid.noteSamples));

    const float fittingBars = static_cast<float>(grid.barsInLine) + kZoomNoteBase;
    const float zoom = params.zoomCode.load();
    // Example: 3 whole bars give code 9; a zoom of 9 to 17 is set to 9, while narrower zooms and
    // whole-line views stay.
    if (fittingBars <= zoom && zoom < kZoomWholeLine)
        params.zoomCode.store(fittingBars);

    if (isSet(params.lfoNoteSync.load())) {
        // With note sync the LFO rate is rebuilt from its note fraction at the new tempo, and
        // frequency and phase step follow at this rate.
        const float rateValue =
            lfoRateValueForNote(params.lfoNumeratorIndex.load(), params.lfoDenominatorIndex.load(), tempo);
        const float frequency = lfoFrequencyFor(rateValue);
        params.lfoRateValue.store(rateValue);
        params.lfoRateFromNote.store(rateValue);
        params.lfoFrequency.store(frequency);
        params.lfoPhaseStep.store(lfoPhaseStepFor(frequency, fs));
    }
}

// A note count too long for the whole bars in a line is shortened one note at a time.
void Engine::quantiseNoteDelays(uint32_t generation)
{
    const float fs = formulaRate(params.sampleRate.load());
    const int32_t lineLength = std::max(params.lineLength.load(), 1);
    const float noteSamples = params.noteSamples.load();
    const int32_t wholeBars = clampInt(params.wholeBarsSamples.load(), 0, lineLength);

    for (int tap = 0; tap < kTapCount; ++tap) {
        int32_t samples = params.tapDelaySamples.load(tap);
        // Only delays past the whole bars are refitted; shorter ones keep their note count.
        if (samples > wholeBars) {
            const NoteDelay fitted = fitNotesInWholeBars(params.tapDelayNotes.load(tap), noteSamples, wholeBars);
            samples = fitted.samples;
            params.tapDelayNotes.store(tap, fitted.notes);
            params.tapDelaySamples.store(tap, samples);
        }
        params.tapDelayMs.store(tap, roundedDelayMs(samples, fs));
        // Example: 22050 samples in a line of 88200 give 0.25; lineLength is at least 1, so this
        // never divides by zero.
        const float fraction = static_cast<float>(samples) / static_cast<float>(lineLength);
        params.tapDelayShown.store(tap, fraction);
        if (params.tapDelay.load(tap) != fraction) {
            params.tapDelay.store(tap, fraction);
            host.fittedTapDelay(tap, fraction, generation);
        }
    }

    const float fittingBars = static_cast<float>(params.barsInLine.load()) + kZoomNoteBase;
    const float zoom = params.zoomCode.load();
    // Here a zoom below one beat is also raised to the bar view; the last test skips storing the
    // same code.
    if ((zoom < kZoomNoteBase || (fittingBars <= zoom && zoom < kZoomWholeLine)) && zoom != fittingBars)
        params.zoomCode.store(fittingBars);
}

void Engine::lockLfoToSong()
{
    const std::optional<double> songPosition = host.hostSongPosition();
    if (!songPosition)
        return;
    const float position = static_cast<float>(*songPosition);
    // The position is compared after rounding to float, so a repeated position leaves the phase
    // alone.
    if (!std::isfinite(position) || static_cast<double>(position) == state.lastSongPosition)
        return;
    state.lastSongPosition = position;

    const int32_t numerator = kLfoNumerators[clampInt(params.lfoNumeratorIndex.load(), 0, kLastLfoNumeratorIndex)];
    const float phase = songPositionPhase(position, numerator, params.lfoFrequency.load(), params.tempoBpm.load());
    if (std::isfinite(phase))
        state.lfo.setMainPhase(phase, limitPhaseOffset(params.lfoPhaseOffset.load()));
}

// Each tap reads its delay behind the write position, the delay held inside the line.
void Engine::setReadIndices()
{
    const int32_t lineLength = buffers.lineLength();
    for (int tap = 0; tap < kTapCount; ++tap) {
        const int32_t delay = clampInt(params.tapDelaySamples.load(tap), 0, lineLength);
        const int32_t read = state.writeIndex - delay;
        state.readIndex[tap] = read < 0 ? read + lineLength + 1 : read;
    }
}
