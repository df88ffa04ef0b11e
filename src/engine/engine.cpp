// The engine's life: construction, sample rate, resume, suspend, panic and the resets they
// share. The block itself, on the audio thread, is in engine_block.cpp: Engine spans these two files.
#include "engine.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "avx_support.h"
#include "parameter_formulas.h"
#include "rate_values.h"
#include "reverb/reverb_algorithm.h"
#include "safe_math.h"

Engine::Engine(EngineParams& engineParams, EngineHost& engineHost, uint32_t mask)
    : params(engineParams), host(engineHost), mxcsrMask(mask)
{
    setConstructionValues(params);
    writeRateValues(44100.0f);
    std::fill(std::begin(state.fadeGains), std::end(state.fadeGains), 1.0f);
    // Cutoffs glide up from 0.5 Hz; every other smoothed value from 0 towards the first preset.
    std::fill(std::begin(state.cutoffNow), std::end(state.cutoffNow), 0.5f);
    state.lfo.reset(0.0f);
    chooseTapChain(FrameLoopBuild::kAvx2);
}

void Engine::chooseTapChain(FrameLoopBuild widest)
{
    switch (usableFrameLoop(widest)) {
    case FrameLoopBuild::kAvx2: tapChain = runTapChainAvx2; break;
    case FrameLoopBuild::kAvx: tapChain = runTapChainAvx; break;
    case FrameLoopBuild::kSse2: tapChain = runTapChain; break;
    }
}

Engine::~Engine()
{
    gate.close();
    gate.waitUntilIdle();
}

void Engine::readInputMeters(float* left, float* right)
{
    *left = params.frame.meterPeaks.lane[0].exchange(0.0f);
    *right = params.frame.meterPeaks.lane[1].exchange(0.0f);
}

void Engine::readOutputMeters(float* left, float* right)
{
    *left = params.frame.meterPeaks.lane[2].exchange(0.0f);
    *right = params.frame.meterPeaks.lane[3].exchange(0.0f);
}

void Engine::restartDelayFade(int32_t tap)
{
    if (tap >= 0 && tap < kTapCount)
        params.requests.fadeRestart.fetchOr(1u << tap);
}

// Called by the parameter model outside any block: from the host or editor thread, or from the
// audio thread's event call between blocks. The set-up waits only for a reverb block in progress,
// and on the audio thread there is none then.
void Engine::setupReverb()
{
    reverb.setupReverb(reverbAlgorithmFor(params.reverb.reverbType.load(), params.reverb.reverbVariation.load()),
                       params.reverb.reverbDamping.load());
}

void Engine::setReverbDamping()
{
    reverb.setReverbDamping(params.reverb.reverbDamping.load());
}

bool Engine::isReady() const
{
    return gate.isOpen();
}

bool Engine::isSampleRateOk() const
{
    return sampleRateOk.load();
}

// Sample rate, resume, suspend, panic and the resets they share. Every one that touches the
// lines or the audio state first closes the block gate and waits until no block runs; a block
// that starts meanwhile passes its audio through without touching the engine.
void Engine::setSampleRate(float newRate)
{
    gate.close();
    sampleRateOk.store(false);
    params.frame.sampleRate.store(newRate);
    // An unsupported rate keeps the buffers of the last supported one; blocks pass through.
    if (!isSupportedSampleRate(newRate))
        return;
    // A block that does not end leaves the buffers as they are and the effect not ready.
    if (!gate.waitUntilIdle())
        return;
    sampleRateOk.store(true);
    params.frame.lineLength.store(lineLengthFor(newRate));
    reverbBuilt = reverb.allocate(newRate);
    if (!buffers.rebuild(newRate) || !reverbBuilt)
        return;
    state.writeIndex = 0;
    gate.open();
}

void Engine::resume()
{
    gate.close();
    const bool idle = gate.waitUntilIdle();

    const float hostRate = params.frame.sampleRate.load();
    sampleRateOk.store(isSupportedSampleRate(hostRate));
    const float fs = formulaRate(hostRate);
    const TempoGrid grid = tempoGridFor(fs, params.frame.lineLength.load(), params.timing.tempoBpm.load(),
                                        params.timing.noteDivisor.load());
    storeTempoGrid(params.timing, grid);
    recomputeTapDelays(grid.noteSamples);
    params.lfo.lfoPhaseStep.store(lfoPhaseStepFor(params.lfo.lfoFrequency.load(), fs));
    storeEnvelopeCoefficients(params.envelope, params.envelope.envelopeSpeed.load(), fs);
    if (!idle)
        return;

    state.writeIndex = 0;
    writeRateValues(fs);
    std::fill(std::begin(state.fadeGains), std::end(state.fadeGains), 1.0f);
    setPanic(false);
    if (buffers.complete() && reverbBuilt)
        gate.open();
}

void Engine::suspend()
{
    gate.close();
    if (!gate.waitUntilIdle())
        return;
    state.writeIndex = 0;
    resetEngineState();
    buffers.zeroTapLines();
    reverb.clearReverbBuffers();
}

void Engine::setPanic(bool on)
{
    // The flush is requested before the bypass, so a block that sees the bypass sees the flush.
    params.requests.flushPending.exchange(on);
    panicBypass.exchange(on);
}

void Engine::resetEngineState()
{
    state.resetRunning(limitPhaseOffset(params.lfo.lfoPhaseOffset.load()));
    reverb.resetState();
    for (int lane = 0; lane < 4; ++lane)
        params.frame.meterPeaks.store(lane, 0.0f);
}

// On the audio thread in a pass-through block, outside the reverb's block, so the clearing
// never waits.
void Engine::flushEngine()
{
    resetEngineState();
    reverb.clearReverbBuffers();
}

// TIME mode keeps the delay its millisecond value gives; NOTE and SYNC rebuild it from the
// note count at the current note length.
void Engine::recomputeTapDelays(float noteSamples)
{
    const int32_t lineLength = params.frame.lineLength.load();
    const bool timeMode = !(params.timing.timingMode.load() > 0.25f);
    for (int tap = 0; tap < kTapCount; ++tap) {
        const int32_t samples =
            timeMode ? truncateInto(static_cast<float>(lineLength) * params.timing.tapDelay.load(tap), 0, lineLength)
                     : noteDelaySamples(params.timing.tapDelayNotes.load(tap), noteSamples);
        params.timing.tapDelaySamples.store(tap, samples);
    }
}

void Engine::writeRateValues(float fs)
{
    const RateValues values = computeRateValues(fs);
    std::fill_n(state.smoothPole, 4, values.smoothPole);
    std::fill_n(state.smoothGain, 4, values.smoothGain);
    std::fill_n(state.fastSmoothPole, 4, values.fastSmoothPole);
    std::fill_n(state.fastSmoothGain, 4, values.fastSmoothGain);
    std::fill_n(state.fadeStep, 4, values.fadeStep);
    state.fadeHold = values.fadeHold;
}
