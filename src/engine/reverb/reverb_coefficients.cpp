/*
 * Copies a coefficient set field by field into and out of atomics, and publishes it by filling the
 * idle one of two slots before flipping the index with release order. A reader that takes the
 * index with acquire order therefore copies a slot whose stores all came before the flip.
 */
#include "reverb_coefficients.h"

// Each field is its own atomic store, so a reader on this same slot mid-store would see a mix;
// publish keeps readers on the other slot.
void SharedReverbCoefficients::store(const ReverbCoefficients& c)
{
    b0.store(c.reverbBandCoeffs.b0);
    b2.store(c.reverbBandCoeffs.b2);
    a1.store(c.reverbBandCoeffs.a1);
    a2.store(c.reverbBandCoeffs.a2);
    legacyDecayGain.store(c.legacyDecayGain);
    legacyAuxGain.store(c.legacyAuxGain);
    legacyDamping.store(c.legacyDamping);
    springDampingEven.store(c.springDampingEven);
    springDampingOdd.store(c.springDampingOdd);
    for (int i = 0; i < 3; ++i)
        springLoopGain[i].store(c.springLoopGain[i]);
    plateDamping.store(c.plateDamping);
    plateMixGain.store(c.plateMixGain);
    reverbDampCurve.store(c.reverbDampCurve);
    plateInputGain.store(c.plateInputGain);
}

ReverbCoefficients SharedReverbCoefficients::load() const
{
    ReverbCoefficients c;
    // Brace order follows the struct's field order: b0, b2, a1, a2.
    c.reverbBandCoeffs = {b0.load(), b2.load(), a1.load(), a2.load()};
    c.legacyDecayGain = legacyDecayGain.load();
    c.legacyAuxGain = legacyAuxGain.load();
    c.legacyDamping = legacyDamping.load();
    c.springDampingEven = springDampingEven.load();
    c.springDampingOdd = springDampingOdd.load();
    for (int i = 0; i < 3; ++i)
        c.springLoopGain[i] = springLoopGain[i].load();
    c.plateDamping = plateDamping.load();
    c.plateMixGain = plateMixGain.load();
    c.reverbDampCurve = reverbDampCurve.load();
    c.plateInputGain = plateInputGain.load();
    return c;
}

void PublishedReverbCoefficients::publish(const ReverbCoefficients& c)
{
    // A relaxed load suffices because only the single writer changes index; with index 0, set 1 is
    // filled, then index becomes 1.
    const int32_t next = 1 - index.load(std::memory_order_relaxed);
    sets[next].store(c);
    index.store(next, std::memory_order_release);
}
