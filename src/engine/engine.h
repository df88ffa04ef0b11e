// The signal-processing engine: its buffers and tables, its life (sample rate, resume,
// suspend, panic) and the host's block call.
#pragma once

#include <cstdint>

#include "engine_host.h"
#include "engine_params.h"

class Engine {
public:
    // Builds the fixed tables and the vector state; no tap line exists until a supported rate is set.
    Engine(EngineParams& params, EngineHost& host, uint32_t mxcsrMask);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // Rebuilds lines, reverb buffers and coefficient tables for a supported rate; never on the audio thread.
    void setSampleRate(float sampleRate);
    // The engine's part of the host's resume: rate-dependent values, write position, fades, panic off.
    void resume();
    void suspend();
    void setPanic(bool on);

    // One block of stereo audio; inputs and outputs may be the same buffers.
    void process(float** inputs, float** outputs, int32_t sampleFrames);

    // Read-and-zero of the meter peaks.
    void readInputMeters(float* left, float* right);
    void readOutputMeters(float* left, float* right);

    // The tap falls silent and fades in again after a delay edit.
    void restartDelayFade(int32_t tap);

    // Reverb set-up for the current algorithm, rate and damping.
    void setupReverb();
    void setReverbDamping();

    bool isReady() const;
    bool isSampleRateOk() const;
};
