// The damping-dependent values of the networks and the output band-pass, as the set-up
// computes them, and the copy the audio thread reads while a damping change may arrive.
#pragma once

#include <atomic>
#include <cstdint>

#include "engine/shared_value.h"

// b0, b2, a1, a2 of the output band-pass (b1 is always 0); one set serves both channels.
struct ReverbBandPass {
    float b0 = 0.0f;
    float b2 = 0.0f;
    float a1 = 0.0f;
    float a2 = 0.0f;
};

struct ReverbCoefficients {
    ReverbBandPass reverbBandCoeffs;
    float legacyDecayGain = 0.0f;
    float legacyAuxGain = 0.0f;
    float legacyDamping = 0.0f;
    float springDampingEven = 0.0f;
    float springDampingOdd = 0.0f;
    float springLoopGain[3] = {0.0f, 0.0f, 0.0f};
    float plateDamping = 0.0f;
    float plateMixGain = 0.0f;
    float reverbDampCurve = 0.0f;
    float plateInputGain = 0.0f;
};

// The same values as relaxed atomics, so the audio thread may read them while a damping change
// is being written. The audio thread copies them once per block.
struct SharedReverbCoefficients {
    void store(const ReverbCoefficients& c);
    ReverbCoefficients load() const;

    SharedFloat b0, b2, a1, a2;
    SharedFloat legacyDecayGain, legacyAuxGain, legacyDamping;
    SharedFloat springDampingEven, springDampingOdd;
    SharedFloat springLoopGain[3];
    SharedFloat plateDamping, plateMixGain, reverbDampCurve, plateInputGain;
};

// Two sets: a damping change fills the one not in use and then publishes it, so the audio thread,
// which copies a set at the start of each block, never copies a half-written one however long the
// writer is held up between two fields; only a copy that outlasts two changes could see a mix. (A band-pass
// with a1 from one damping and a2 from another can be unstable.) One writer at a time.
class PublishedReverbCoefficients {
public:
    void publish(const ReverbCoefficients& c);
    const SharedReverbCoefficients& current() const { return sets[index.load(std::memory_order_acquire)]; }

private:
    SharedReverbCoefficients sets[2];
    std::atomic<int32_t> index{0};
};
