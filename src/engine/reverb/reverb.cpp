#include "reverb.h"

#include <cmath>
#include <thread>

#include "reverb_damping.h"

namespace {

float boundedDamping(float damping)
{
    if (!(damping >= 0.0f))
        return 0.0f;
    return damping > 1.0f ? 1.0f : damping;
}

} // namespace

Reverb::~Reverb()
{
    release();
}

bool Reverb::allocate(float rate)
{
    if (!(rate > 0.0f) || !std::isfinite(rate))
        return false;
    acquireControl();
    stopAudio();
    sampleRate = rate;
    const bool allocated = buffers.allocate(reverbMaskFor(rate));
    if (allocated) {
        const uint32_t setups = setupRequests.load();
        const uint32_t clears = clearRequests.load();
        setUp(requestedAlgorithm.load(), requestedDamping.load());
        appliedSetups = setups;
        appliedClears = clears;
    }
    releaseControl();
    return allocated;
}

void Reverb::release()
{
    acquireControl();
    stopAudio();
    buffers.release();
    releaseControl();
}

void Reverb::setupReverb(int32_t algorithm, float damping)
{
    requestedAlgorithm.store(normalisedReverbAlgorithm(algorithm));
    requestedDamping.store(boundedDamping(damping));
    setupRequests.fetch_add(1);
    runRequests();
}

void Reverb::setReverbDamping(float damping)
{
    requestedDamping.store(boundedDamping(damping));
    runRequests();
}

void Reverb::clearReverbBuffers()
{
    clearRequests.fetch_add(1);
    runRequests();
}

// Whoever owns the control side applies every request recorded until it lets go, so a caller
// that finds an owner can return at once: its request is applied, never lost, never waited for.
void Reverb::runRequests()
{
    requestPending.store(true);
    while (requestPending.load()) {
        if (controlOwned.exchange(true))
            return;
        while (requestPending.exchange(false))
            applyRequests();
        controlOwned.store(false);
    }
}

void Reverb::applyRequests()
{
    const uint32_t setups = setupRequests.load();
    const uint32_t clears = clearRequests.load();
    const int32_t algorithm = requestedAlgorithm.load();
    const float damping = requestedDamping.load();
    if (!buffers.exist()) {
        // Nothing to set up yet; allocate() sets up whatever was asked for last.
        appliedSetups = setups;
        appliedClears = clears;
        return;
    }
    if (setups != appliedSetups) {
        setUp(algorithm, damping);
        appliedSetups = setups;
        appliedClears = clears;
        return;
    }
    if (damping != appliedDamping) {
        // A damping change keeps the tail and the positions; blocks may be running.
        coefficientSets.publish(reverbCoefficientsFor(appliedAlgorithm, damping, sampleRate));
        appliedDamping = damping;
    }
    if (clears != appliedClears) {
        clearWhileAudioAway();
        appliedClears = clears;
    }
}

void Reverb::setUp(int32_t algorithm, float damping)
{
    stopAudio();
    appliedAlgorithm = algorithm;
    setupReverbLayout(layout, algorithm, sampleRate, buffers.mask());
    coefficientSets.publish(reverbCoefficientsFor(algorithm, damping, sampleRate));
    appliedDamping = damping;
    buffers.clear();
    reverbReady.store(true, std::memory_order_release);
}

void Reverb::clearWhileAudioAway()
{
    stopAudio();
    buffers.clear();
    reverbReady.store(true, std::memory_order_release);
}

void Reverb::acquireControl()
{
    while (controlOwned.exchange(true))
        std::this_thread::yield();
}

void Reverb::releaseControl()
{
    controlOwned.store(false);
    if (requestPending.load())
        runRequests();
}

// Blocks that start from here on pass through; the one in progress, if any, finishes first.
// The audio thread announces a block before it reads reverbReady, and this side clears
// reverbReady before it reads the announcement (all sequentially consistent), so a block either
// sees reverbReady at 0 or is waited for. Waiting for the count of finished blocks to move, and
// not only for a moment outside any block, keeps back-to-back blocks from starving this side.
void Reverb::stopAudio()
{
    reverbReady.store(false, std::memory_order_seq_cst);
    const uint32_t finished = blocksDone.load(std::memory_order_seq_cst);
    while (audioInBlock.load(std::memory_order_seq_cst) && blocksDone.load(std::memory_order_seq_cst) == finished)
        std::this_thread::yield();
}

void Reverb::beginBlock()
{
    audioInBlock.store(true, std::memory_order_seq_cst);
    blockReady = reverbReady.load(std::memory_order_seq_cst);
    if (blockReady) {
        blockAlgorithm = appliedAlgorithm;
        blockGains = reverbOutputGains(blockAlgorithm);
        blockCoefficients = coefficientSets.current().load();
        blockMask = buffers.mask();
        blockInjectDistance = layout.plateInjectDistance;
        reverbWriteIndex &= blockMask;
    }
}

void Reverb::endBlock()
{
    blockReady = false;
    // Only this thread writes the count. Sequentially consistent like the rest of the handshake,
    // so the set-up side's reasoning needs no other order.
    blocksDone.store(blocksDone.load(std::memory_order_relaxed) + 1, std::memory_order_seq_cst);
    audioInBlock.store(false, std::memory_order_seq_cst);
}

void Reverb::resetState()
{
    state = ReverbState{};
}
