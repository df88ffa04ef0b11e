// The master reverb: its twenty buffers, the set-up of the four networks, and the per-sample stage.
//
// How the engine drives it:
//  - setSampleRate (host thread, no block running): allocate(fs) for a supported rate. It sets up
//    the network last asked for and answers false when memory is short; the reverb then stays not
//    ready and passes its input through. Destruction frees the buffers.
//  - applyParameter, on any thread outside a block: setupReverb(reverbAlgorithmFor(type, variation),
//    damping) when the type, the variation or the on/off switch changes, setReverbDamping(damping)
//    when the damping changes. Neither waits for another set-up: a call that finds one running
//    leaves its request to it. A set-up waits, on its own thread, for the block in progress to end.
//  - suspend and flushEngine: clearReverbBuffers() and resetState() (the latter with no block running
//    or on the audio thread).
//  - audio thread, each processed block: beginBlock(); for every frame with the module on, process()
//    (or reverbStageOutput() of reverb_stage.h, which also places the result); endBlock().
//
// Read positions are the one write position minus a delay per buffer. A set-up changes the delays
// only while the audio thread is outside a block and reverbReady is 0, so no block ever runs on a
// half-written set-up; blocks that start meanwhile pass the reverb input through. A damping change
// may arrive while a block runs; the block keeps the coefficients it copied at its start, and the
// next block takes the new ones.
#pragma once

#include <atomic>
#include <cmath>
#include <cstdint>

#include "engine/vec4.h"
#include "reverb_algorithm.h"
#include "reverb_buffers.h"
#include "reverb_coefficients.h"
#include "reverb_layout.h"
#include "reverb_networks.h"
#include "reverb_run.h"
#include "stereo_sample.h"

class Reverb {
public:
    Reverb() = default;
    ~Reverb();
    Reverb(const Reverb&) = delete;
    Reverb& operator=(const Reverb&) = delete;

    // Control side, never on the audio thread.
    bool allocate(float sampleRate);
    void release();

    // Control side, any thread outside beginBlock..endBlock.
    void setupReverb(int32_t algorithm, float damping);
    void setReverbDamping(float damping);
    void clearReverbBuffers();

    // Audio side.
    void beginBlock();
    void endBlock();
    // One frame of the stage with the module on: input (without the offset), smoothed amount and
    // the frame's reverbOffset; the result, which is the input plus the offset while not ready.
    StereoSample process(float inLeft, float inRight, float amount, float offset);
    // What process() runs in this block: a ReverbAlgorithm, or kReverbPassingThrough while the
    // block found the reverb not ready.
    int32_t blockNetwork() const { return blockReady ? blockAlgorithm : kReverbPassingThrough; }
    // process() for the blockNetwork() of the block, so that a loop over frames chooses once.
    // Inline: it runs for every frame inside the tap chain's loop.
    template <int32_t network>
    [[gnu::always_inline]] StereoSample processWith(float inLeft, float inRight, float amount, float offset);
    // The block's run for runReverbFrame over many frames, and its state handed back after them.
    ReverbRun startRun() const
    {
        return {state, blockCoefficients, blockGains, buffers.data(), layout.delays.data(),
                blockMask,   reverbWriteIndex,  blockInjectDistance};
    }
    void finishRun(const ReverbRun& run)
    {
        state = run.state;
        reverbWriteIndex = run.write;
    }
    // reverbLineState and reverbBandState to rest.
    void resetState();

    // Read-outs, for a quiet moment (tests, diagnostics).
    bool isReady() const { return reverbReady.load(std::memory_order_acquire); }
    int32_t reverbMask() const { return buffers.mask(); }
    int32_t algorithm() const { return appliedAlgorithm; }
    int32_t delayOf(int buffer) const { return layout.delays[buffer]; }
    int32_t plateInjectDistance() const { return layout.plateInjectDistance; }
    ReverbCoefficients coefficients() const { return coefficientSets.current().load(); }

private:
    void runRequests();
    void applyRequests();
    void setUp(int32_t algorithm, float damping);
    void clearWhileAudioAway();
    void acquireControl();
    void releaseControl();
    void stopAudio();

    // Audio thread and set-up exclusion.
    std::atomic<bool> reverbReady{false};
    std::atomic<bool> audioInBlock{false};
    std::atomic<uint32_t> blocksDone{0};
    bool blockReady = false;
    int32_t blockAlgorithm = kReverbLegacySpring;
    StereoSample blockGains;
    ReverbCoefficients blockCoefficients;  // the published set as the block found it

    // Requests from any thread; one owner at a time applies the latest of them.
    std::atomic<int32_t> requestedAlgorithm{kReverbLegacySpring};
    std::atomic<float> requestedDamping{0.0f};
    std::atomic<uint32_t> setupRequests{0};
    std::atomic<uint32_t> clearRequests{0};
    std::atomic<bool> requestPending{false};
    std::atomic<bool> controlOwned{false};

    // Owner's view of what has been applied.
    uint32_t appliedSetups = 0;
    uint32_t appliedClears = 0;
    float appliedDamping = 0.0f;
    int32_t appliedAlgorithm = kReverbLegacySpring;
    // The rate the buffers were sized for; every set-up uses it.
    float sampleRate = 44100.0f;

    // Written only while the audio thread is away; read by it inside blocks.
    ReverbBuffers buffers;
    ReverbLayout layout;
    // Damping may change while a block runs; each block copies the current set in beginBlock.
    PublishedReverbCoefficients coefficientSets;

    // Audio thread only. The write position moves only in ready blocks: while not ready the
    // buffers are being emptied, so where it stands then makes no difference.
    ReverbState state;
    int32_t reverbWriteIndex = 0;
    int32_t blockMask = 0x7fff;
    // Copied from the layout at the start of a ready block: a block passing through runs while a
    // set-up may be rewriting the layout, so it must not read it.
    int32_t blockInjectDistance = 0;
};

template <int32_t network>
inline StereoSample Reverb::processWith(float inLeft, float inRight, float amount, float offset)
{
    ReverbRun run = startRun();
    const StereoSample out = runReverbFrame<network>(run, inLeft, inRight, amount, offset);
    finishRun(run);
    return out;
}

inline StereoSample Reverb::process(float inLeft, float inRight, float amount, float offset)
{
    switch (blockNetwork()) {
    case kReverbPassingThrough:
        return processWith<kReverbPassingThrough>(inLeft, inRight, amount, offset);
    case kReverbLegacyPlate:
        return processWith<kReverbLegacyPlate>(inLeft, inRight, amount, offset);
    case kReverbRefinedSpring:
        return processWith<kReverbRefinedSpring>(inLeft, inRight, amount, offset);
    case kReverbRefinedPlate:
        return processWith<kReverbRefinedPlate>(inLeft, inRight, amount, offset);
    default:
        return processWith<kReverbLegacySpring>(inLeft, inRight, amount, offset);
    }
}
