#include "engine.h"

#include <cstring>

Engine::Engine(EngineParams& params, EngineHost&, uint32_t)
{
    setConstructionValues(params);
}

Engine::~Engine() = default;

void Engine::setSampleRate(float) {}
void Engine::resume() {}
void Engine::suspend() {}
void Engine::setPanic(bool) {}

void Engine::process(float** inputs, float** outputs, int32_t sampleFrames)
{
    for (int channel = 0; channel < 2; ++channel) {
        if (outputs[channel] != inputs[channel])
            std::memmove(outputs[channel], inputs[channel], sizeof(float) * static_cast<size_t>(sampleFrames));
    }
}

void Engine::readInputMeters(float* left, float* right)
{
    *left = *right = 0.0f;
}

void Engine::readOutputMeters(float* left, float* right)
{
    *left = *right = 0.0f;
}

void Engine::restartDelayFade(int32_t) {}
void Engine::setupReverb() {}
void Engine::setReverbDamping() {}

bool Engine::isReady() const
{
    return false;
}

bool Engine::isSampleRateOk() const
{
    return false;
}
