// Every block of the engine, on the audio thread: the frame, then the prologue it runs first.
// The engine's life is in engine.cpp: Engine spans these two files.
#include "engine.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>

#include "fp_mode.h"
#include "model/tempo_mapping.h"
#include "parameter_formulas.h"
#include "rate_values.h"
#include "safe_math.h"
#include "tap_chain.h"

// The frame of every block: the gate, the prologue, the floating-point mode, the choice between
// pass-through and one of the three tap routines, and the meters.
namespace {

// Meters see finite magnitudes only.
inline Vec4 raisePeaks(Vec4 peaks, float left, float right)
{
    return max(peaks, abs(finiteOrZero(Vec4::of(left, right, left, right))));
}

}  // namespace

void Engine::process(float** inputs, float** outputs, int32_t sampleFrames)
{
    const int32_t frames = sampleFrames > 0 ? sampleFrames : 0;
    params.frame.hasProcessed.store(true);
    Vec4 peaks = Vec4::zero();

    if (!gate.enter()) {
        // Lines and tables may be in the middle of a rebuild: touch nothing but the audio.
        const FloatingPointScope mode(mxcsrMask);
        copyThrough(inputs, outputs, frames, peaks);
        publishPeaks(peaks);
        gate.leave();
        return;
    }

    const uint32_t generation = host.presetGeneration();
    const bool pushingPreset = host.isPushingPreset();
    runPrologue(pushingPreset, generation);
    {
        const FloatingPointScope mode(mxcsrMask);
        snapshotTargets(params, targets);
        takeRequests();
        const bool panic = panicBypass.load(std::memory_order_relaxed) && panicBypass.exchange(false);
        if (!(params.master.power.load() > 0.5f) || !sampleRateOk.load() || panic || pushingPreset) {
            passThrough(inputs, outputs, frames, peaks);
        } else {
            const TapRoutine routine = params.routing.multiFbActive.load()      ? TapRoutine::kMultiFeedback
                                       : params.tapChain.upperTapsActive.load() ? TapRoutine::kEightTaps
                                                                                : TapRoutine::kFourTaps;
            TapChainBlock block{state, targets, buffers, tables, reverb, inputs, outputs, frames, peaks};
            // A block without the reverb stays out of its handshake: a set-up never waits for it.
            const bool reverbRuns = targets.reverbActive;
            if (reverbRuns)
                reverb.beginBlock();
            tapChain(routine, block);
            if (reverbRuns)
                reverb.endBlock();
            peaks = block.peaks;
        }
        publishPeaks(peaks);
    }
    gate.leave();
}

// Bit for bit, never through a floating-point register, so the output is an exact copy
// whatever the input holds.
void Engine::copyThrough(const float* const* inputs, float* const* outputs, int32_t frames, Vec4& peaks) const
{
    for (int32_t n = 0; n < frames; ++n) {
        // Both inputs are read before either output is written: the host may pass one buffer for both.
        const float left = inputs[0][n];
        const float right = inputs[1][n];
        uint32_t leftBits;
        uint32_t rightBits;
        std::memcpy(&leftBits, &inputs[0][n], sizeof leftBits);
        std::memcpy(&rightBits, &inputs[1][n], sizeof rightBits);
        std::memcpy(&outputs[0][n], &leftBits, sizeof leftBits);
        std::memcpy(&outputs[1][n], &rightBits, sizeof rightBits);
        peaks = raisePeaks(peaks, left, right);
    }
}

// Audio passes unchanged while the lines fall silent frame by frame under the moving write
// position; the first such block after a panic or a power-off clears the running state.
void Engine::passThrough(const float* const* inputs, float* const* outputs, int32_t frames, Vec4& peaks)
{
    if (params.requests.flushPending.take(false))
        flushEngine();
    copyThrough(inputs, outputs, frames, peaks);
    const int32_t lineLength = buffers.lineLength();
    for (int32_t n = 0; n < frames; ++n) {
        const size_t frame = static_cast<size_t>(state.writeIndex) * 4;
        for (int line = 0; line < kTapLineCount; ++line)
            Vec4::zero().store(buffers.line(line) + frame);
        state.writeIndex = state.writeIndex >= lineLength ? 0 : state.writeIndex + 1;
    }
}

void Engine::publishPeaks(Vec4 peaks)
{
    alignas(16) float lanes[4];
    peaks.store(lanes);
    for (int lane = 0; lane < 4; ++lane) {
        if (lanes[lane] > 0.0f)
            params.frame.meterPeaks.lane[lane].raiseTo(lanes[lane]);
    }
}

// Work other threads asked for, done here because only this thread touches the state.
void Engine::takeRequests()
{
    EngineRequests& requests = params.requests;
    const uint32_t filterReset = requests.tapFilterReset.take(0);
    const uint32_t gainJump = requests.tapFilterGainJump.take(0);
    const uint32_t fadeRestart = requests.fadeRestart.take(0);
    for (int tap = 0; tap < kTapCount; ++tap) {
        const uint32_t bit = 1u << tap;
        if (filterReset & bit)
            state.zeroFilterMemories(tap);
        if (gainJump & bit) {
            state.filterGainNow[tap] = targets.filterGain[tap];
            state.filterRootGainNow[tap] = targets.rootGain[tap];
        }
        if (fadeRestart & bit)
            state.fadeGains[tap] = 0.0f;
    }
    if (fadeRestart & 0xffu)
        state.fadeCounter = 0;
    if (requests.feedbackSignalsReset.take(false))
        state.zeroFeedbackSignals();
    if (requests.feedbackBiquadReset.take(false))
        state.masterFeedback.zeroBiquad();
    if (requests.lfoPhaseOffsetChanged.take(false))
        state.lfo.derivePhases(targets.lfoPhaseOffset);
    if (targets.envelopeSource >= 0)
        state.envelopeSource = targets.envelopeSource;
}

// The start of every block that may use the engine: the host's tempo in SYNC mode, the note
// delays in NOTE and SYNC mode, the LFO's lock to the song position, and the read positions.
// Values that change here are stored into the current preset, never across a preset selection.
namespace {

constexpr float kZoomNoteBase = 6.0f;     // zoom code of one beat; + bars from there
constexpr float kZoomWholeLine = 18.0f;

bool isSet(float engineValue)
{
    return std::fabs(engineValue) > 0.0f;
}

}  // namespace

void Engine::runPrologue(bool pushingPreset, uint32_t generation)
{
    if (!pushingPreset) {
        const float timingMode = params.timing.timingMode.load();
        if (timingMode > 0.9f)
            followHostTempo(generation);
        if (timingMode > 0.25f)
            quantiseNoteDelays(generation);
        if (isSet(params.lfo.lfoSongSync.load()))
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
    if (tempo == params.timing.lastHostTempo.load())
        return;
    params.timing.lastHostTempo.store(tempo);
    if (!isFollowedHostTempo(tempo))
        return;

    params.timing.tempoBpm.store(tempo);
    const float tempoValue = tempoValueFromBpm(tempo);
    params.timing.tempoValue.store(tempoValue);
    host.followedHostTempo(tempoValue, generation);

    const float fs = formulaSampleRate(params.frame);
    const TempoGrid grid = tempoGridFor(fs, params.frame.lineLength.load(), tempo, params.timing.noteDivisor.load());
    storeTempoGrid(params.timing, grid);
    for (int tap = 0; tap < kTapCount; ++tap)
        params.timing.tapDelaySamples.store(tap,
                                            noteDelaySamples(params.timing.tapDelayNotes.load(tap), grid.noteSamples));

    const float fittingBars = static_cast<float>(grid.barsInLine) + kZoomNoteBase;
    const float zoom = params.timing.zoomCode.load();
    if (fittingBars <= zoom && zoom < kZoomWholeLine)
        params.timing.zoomCode.store(fittingBars);

    if (isSet(params.lfo.lfoNoteSync.load()))
        storeLfoNoteRate(params.lfo, tempo, fs);
}

// A note count too long for the whole bars in a line is shortened one note at a time.
void Engine::quantiseNoteDelays(uint32_t generation)
{
    const float fs = formulaSampleRate(params.frame);
    const int32_t lineLength = std::max(params.frame.lineLength.load(), 1);
    const float noteSamples = params.timing.noteSamples.load();
    const int32_t wholeBars = clampInt(params.timing.wholeBarsSamples.load(), 0, lineLength);

    for (int tap = 0; tap < kTapCount; ++tap) {
        int32_t samples = params.timing.tapDelaySamples.load(tap);
        if (samples > wholeBars) {
            const NoteDelay fitted = fitNotesInWholeBars(params.timing.tapDelayNotes.load(tap), noteSamples, wholeBars);
            samples = fitted.samples;
            params.timing.tapDelayNotes.store(tap, fitted.notes);
            params.timing.tapDelaySamples.store(tap, samples);
        }
        params.timing.tapDelayMs.store(tap, roundedDelayMs(samples, fs));
        const float fraction = static_cast<float>(samples) / static_cast<float>(lineLength);
        params.timing.tapDelayShown.store(tap, fraction);
        if (params.timing.tapDelay.load(tap) != fraction) {
            params.timing.tapDelay.store(tap, fraction);
            host.fittedTapDelay(tap, fraction, generation);
        }
    }

    const float fittingBars = static_cast<float>(params.timing.barsInLine.load()) + kZoomNoteBase;
    const float zoom = params.timing.zoomCode.load();
    if ((zoom < kZoomNoteBase || (fittingBars <= zoom && zoom < kZoomWholeLine)) && zoom != fittingBars)
        params.timing.zoomCode.store(fittingBars);
}

void Engine::lockLfoToSong()
{
    const std::optional<double> songPosition = host.hostSongPosition();
    if (!songPosition)
        return;
    const float position = static_cast<float>(*songPosition);
    if (!std::isfinite(position) || static_cast<double>(position) == state.lastSongPosition)
        return;
    state.lastSongPosition = position;

    const int32_t numerator = kLfoNumerators[clampInt(params.lfo.lfoNumeratorIndex.load(), 0, kLastLfoNumeratorIndex)];
    const float phase =
        songPositionPhase(position, numerator, params.lfo.lfoFrequency.load(), params.timing.tempoBpm.load());
    if (std::isfinite(phase))
        state.lfo.setMainPhase(phase, limitPhaseOffset(params.lfo.lfoPhaseOffset.load()));
}

// Each tap reads its delay behind the write position, the delay held inside the line.
void Engine::setReadIndices()
{
    const int32_t lineLength = buffers.lineLength();
    for (int tap = 0; tap < kTapCount; ++tap) {
        const int32_t delay = clampInt(params.timing.tapDelaySamples.load(tap), 0, lineLength);
        const int32_t read = state.writeIndex - delay;
        state.readIndex[tap] = read < 0 ? read + lineLength + 1 : read;
    }
}
