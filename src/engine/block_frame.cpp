// The frame of every block: the gate, the prologue, the floating-point mode, the choice between
// pass-through and one of the three tap routines, and the meters.
#include <cstdint>
#include <cstring>

#include "engine.h"
#include "fp_mode.h"
#include "tap_chain.h"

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
    params.hasProcessed.store(true);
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
        const bool panic = panicBypass.exchange(false);
        if (!(params.power.load() > 0.5f) || !sampleRateOk.load() || panic || pushingPreset) {
            passThrough(inputs, outputs, frames, peaks);
        } else {
            const TapRoutine routine = params.multiFbActive.load()     ? TapRoutine::kMultiFeedback
                                       : params.upperTapsActive.load() ? TapRoutine::kEightTaps
                                                                       : TapRoutine::kFourTaps;
            TapChainBlock block{state, targets, buffers, tables, reverb, inputs, outputs, frames, peaks};
            reverb.beginBlock();
            tapChain(routine, block);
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
    if (params.requests.flushPending.exchange(false))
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
            params.meterPeaks.lane[lane].raiseTo(lanes[lane]);
    }
}

// Work other threads asked for, done here because only this thread touches the state.
void Engine::takeRequests()
{
    EngineRequests& requests = params.requests;
    const uint32_t filterReset = requests.tapFilterReset.exchange(0);
    const uint32_t gainJump = requests.tapFilterGainJump.exchange(0);
    const uint32_t fadeRestart = requests.fadeRestart.exchange(0);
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
    if (requests.feedbackSignalsReset.exchange(false))
        state.zeroFeedbackSignals();
    if (requests.feedbackBiquadReset.exchange(false))
        state.masterFeedback.zeroBiquad();
    if (requests.lfoPhaseOffsetChanged.exchange(false))
        state.lfo.derivePhases(targets.lfoPhaseOffset);
    if (targets.envelopeSource >= 0)
        state.envelopeSource = targets.envelopeSource;
}
