#include "engine.h"

#include <algorithm>
#include <iterator>

#include "avx_support.h"
#include "rate_values.h"
#include "reverb/reverb_algorithm.h"

Engine::Engine(EngineParams& engineParams, EngineHost& engineHost, uint32_t mask)
    : params(engineParams), host(engineHost), mxcsrMask(mask)
{
    setConstructionValues(params);
    writeRateValues(44100.0f);
    std::fill(std::begin(state.fadeGains), std::end(state.fadeGains), 1.0f);
    // Cutoffs glide up from 0.5 Hz; every other smoothed value from 0 towards the first preset.
    std::fill(std::begin(state.cutoffNow), std::end(state.cutoffNow), 0.5f);
    state.lfo.reset(0.0f);
    chooseTapChain(true);
}

void Engine::chooseTapChain(bool allowAvx)
{
    tapChain = allowAvx && avxUsable() ? runTapChainAvx : runTapChain;
}

Engine::~Engine()
{
    gate.close();
    gate.waitUntilIdle();
}

void Engine::readInputMeters(float* left, float* right)
{
    *left = params.meterPeaks.lane[0].exchange(0.0f);
    *right = params.meterPeaks.lane[1].exchange(0.0f);
}

void Engine::readOutputMeters(float* left, float* right)
{
    *left = params.meterPeaks.lane[2].exchange(0.0f);
    *right = params.meterPeaks.lane[3].exchange(0.0f);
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
    reverb.setupReverb(reverbAlgorithmFor(params.reverbType.load(), params.reverbVariation.load()),
                       params.reverbDamping.load());
}

void Engine::setReverbDamping()
{
    reverb.setReverbDamping(params.reverbDamping.load());
}

bool Engine::isReady() const
{
    return gate.isOpen();
}

bool Engine::isSampleRateOk() const
{
    return sampleRateOk.load();
}
