// Sample rate, resume, suspend, panic and the resets they share. Every one that touches the
// lines or the audio state first closes the block gate and waits until no block runs; a block
// that starts meanwhile passes its audio through without touching the engine.
#include <algorithm>
#include <iterator>
#include <cmath>

#include "engine.h"
#include "parameter_formulas.h"
#include "rate_values.h"
#include "safe_math.h"

void Engine::setSampleRate(float newRate)
{
    gate.close();
    sampleRateOk.store(false);
    params.sampleRate.store(newRate);
    // An unsupported rate keeps the buffers of the last supported one; blocks pass through.
    if (!isSupportedSampleRate(newRate))
        return;
    // A block that does not end leaves the buffers as they are and the effect not ready.
    if (!gate.waitUntilIdle())
        return;
    sampleRateOk.store(true);
    params.lineLength.store(lineLengthFor(newRate));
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

    const float hostRate = params.sampleRate.load();
    sampleRateOk.store(isSupportedSampleRate(hostRate));
    const float fs = formulaRate(hostRate);
    const TempoGrid grid = tempoGridFor(fs, params.lineLength.load(), params.tempoBpm.load(), params.noteDivisor.load());
    storeTempoGrid(params, grid);
    recomputeTapDelays(grid.noteSamples);
    params.lfoPhaseStep.store(lfoPhaseStepFor(params.lfoFrequency.load(), fs));
    const EnvelopeCoefficients envelope = envelopeCoefficientsFor(params.envelopeSpeed.load(), fs);
    params.envelopeFastCoef.store(envelope.fast);
    params.envelopeSlowCoef.store(envelope.slow);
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
    state.resetRunning(limitPhaseOffset(params.lfoPhaseOffset.load()));
    reverb.resetState();
    for (int lane = 0; lane < 4; ++lane)
        params.meterPeaks.store(lane, 0.0f);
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
    const int32_t lineLength = params.lineLength.load();
    const bool timeMode = !(params.timingMode.load() > 0.25f);
    for (int tap = 0; tap < kTapCount; ++tap) {
        const int32_t samples =
            timeMode ? truncateInto(static_cast<float>(lineLength) * params.tapDelay.load(tap), 0, lineLength)
                     : noteDelaySamples(params.tapDelayNotes.load(tap), noteSamples);
        params.tapDelaySamples.store(tap, samples);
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
