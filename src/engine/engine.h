// The signal-processing engine: its buffers and tables, its life (sample rate, resume,
// suspend, panic) and the host's block call.
#pragma once

#include <atomic>
#include <cstdint>

#include "audio_state.h"
#include "avx_support.h"
#include "block_gate.h"
#include "block_targets.h"
#include "engine_buffers.h"
#include "engine_host.h"
#include "engine_params.h"
#include "fixed_tables.h"
#include "reverb/reverb.h"
#include "tap_chain.h"
#include "vec4.h"

class Engine {
public:
    // Builds the fixed tables and the vector state; no tap line exists until a supported rate is set.
    Engine(EngineParams& params, EngineHost& host, uint32_t mxcsrMask);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // Rebuilds the tap lines and coefficient tables for a supported rate; never on the audio thread.
    void setSampleRate(float sampleRate);
    // The engine's part of the host's resume: rate-dependent values, write position, fades, panic off.
    void resume();
    void suspend();
    void setPanic(bool on);

    // One block of stereo audio; inputs and outputs may be the same buffers. A count of 0 or less
    // runs the block's start and reads and writes no sample (the pointers may then be null).
    void process(float** inputs, float** outputs, int32_t sampleFrames);

    // Read-and-zero of the meter peaks.
    void readInputMeters(float* left, float* right);
    void readOutputMeters(float* left, float* right);

    // The tap falls silent and fades in again after a delay edit.
    void restartDelayFade(int32_t tap);

    // Reverb set-up for the current algorithm, rate and damping.
    void setupReverb();
    void setReverbDamping();

    // The widest build of the frame loop up to widest that the processor runs (the default: the
    // widest of all).
    void chooseTapChain(FrameLoopBuild widest);

    bool isReady() const;
    bool isSampleRateOk() const;

private:
    // Block frame (audio thread).
    void copyThrough(const float* const* inputs, float* const* outputs, int32_t frames, Vec4& peaks) const;
    void passThrough(const float* const* inputs, float* const* outputs, int32_t frames, Vec4& peaks);
    void publishPeaks(Vec4 peaks);
    void takeRequests();

    // Block prologue (audio thread): host tempo, note delays, song position, read positions.
    void runPrologue(bool pushingPreset, uint32_t generation);
    void followHostTempo(uint32_t generation);
    void quantiseNoteDelays(uint32_t generation);
    void lockLfoToSong();
    void setReadIndices();

    // Life (other threads, with the gate closed and idle; flushEngine on the audio thread).
    void resetEngineState();
    void flushEngine();
    void recomputeTapDelays(float noteSamples);
    void writeRateValues(float sampleRate);

    EngineParams& params;
    EngineHost& host;
    const uint32_t mxcsrMask;

    FixedTables tables;
    EngineBuffers buffers;
    BlockGate gate;
    std::atomic<bool> sampleRateOk{false};
    std::atomic<bool> panicBypass{false};

    void (*tapChain)(TapRoutine, TapChainBlock&) = runTapChain;

    Reverb reverb;
    bool reverbBuilt = false;  // its buffers exist for the current rate
    AudioState state;
    BlockTargets targets;  // the current block's engine values
};
