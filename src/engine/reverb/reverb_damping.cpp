/*
 * Turns a damping and a sample rate into one network's coefficient set. reverbCoefficientsFor
 * normalises the algorithm and clamps the damping, sets the plate input gain for every network,
 * then calls the legacy or refined helper and designs the output band-pass. One-pole factors are
 * raised by a per-rate-band exponent, and the band-pass is a biquad with b1 zero, normalised by 1
 * + alpha.
 */
#include "reverb_damping.h"

#include <cmath>

#include "reverb_algorithm.h"

namespace {

double clampedDamping(float damping)
{
    // The negated comparison also catches NaN, so NaN and negatives both become 0.
    if (!(damping >= 0.0f))
        return 0.0;
    return damping > 1.0f ? 1.0 : static_cast<double>(damping);
}

// The one-pole damping coefficients keep their per-second effect across the three rate bands:
// the per-sample factor is raised to 1, 1/2 or 1/4.
double bandExponent(float sampleRate)
{
    // Same band edges as reverbMaskFor: 48 kHz keeps the factor, 96 kHz takes its square root, 192
    // kHz its fourth root.
    if (sampleRate < 50000.0f)
        return 1.0;
    if (sampleRate < 100000.0f)
        return 0.5;
    return 0.25;
}

void setLegacyDamping(ReverbCoefficients& c, int32_t algorithm, double damp, float sampleRate)
{
    // Damp 0 gives 0.5^1 = 0.5; damp 1 gives 0.5^0.01, about 0.9931.
    const double f = std::pow(0.5, 0.01 * std::pow(100.0, 1.0 - damp));
    double a;
    if (algorithm == kReverbLegacyPlate) {
        c.legacyDecayGain = static_cast<float>(f);
        // The fourth root of f.
        c.legacyAuxGain = static_cast<float>(std::sqrt(std::sqrt(f)));
        a = 0.4 + 0.4 * damp;
    } else {
        c.legacyDecayGain = static_cast<float>(0.7 * f * std::sqrt(0.56));
        c.legacyAuxGain = static_cast<float>(0.3 * f * std::sqrt(0.56));
        a = 0.2 + 0.52 * damp;
    }
    // Spring with damp 0 has a = 0.2; at 96 kHz this becomes sqrt(0.2), about 0.447.
    c.legacyDamping = static_cast<float>(std::pow(a, bandExponent(sampleRate)));
}

} // namespace

ReverbBandPass designReverbBandPass(double w, double q)
{
    // Legacy spring at 44100 Hz: w is about 0.11398, alpha about 0.5687, b0 about 0.3625, a1 about
    // -1.2667, a2 about 0.2749.
    const double alpha = std::sin(w) / q;
    ReverbBandPass band;
    band.b0 = static_cast<float>(alpha / (1.0 + alpha));
    band.b2 = -band.b0;
    band.a1 = static_cast<float>(-2.0 * std::cos(w) / (1.0 + alpha));
    band.a2 = static_cast<float>((1.0 - alpha) / (1.0 + alpha));
    return band;
}

void setRefinedSpringDamping(ReverbCoefficients& c, float damping, float sampleRate)
{
    const double d = std::pow(clampedDamping(damping), 0.7);
    c.reverbDampCurve = static_cast<float>(d);
    // g runs from 0.95·sqrt(0.4), about 0.601, at d = 0 up to 0.95 at d = 1; the other two loop
    // gains raise it to powers above 1, so they stay below g.
    const double g = 0.95 * std::sqrt(0.6 * d + 0.4);
    c.springLoopGain[0] = static_cast<float>(g);
    c.springLoopGain[1] = static_cast<float>(std::pow(g, 41.0 / 33.0));
    c.springLoopGain[2] = static_cast<float>(std::pow(g, 41.0 / 37.0));
    const double k = 0.42 + 0.36 * (1.0 - d);
    const double exponent = bandExponent(sampleRate);
    // k falls from 0.78 at d = 0 to 0.42 at d = 1.
    c.springDampingEven = static_cast<float>(1.0 - std::pow(k, exponent));
    c.springDampingOdd = static_cast<float>(1.0 - std::pow(0.93, exponent));
}

void setRefinedPlateDamping(ReverbCoefficients& c, float damping, float sampleRate)
{
    const double d = std::pow(clampedDamping(damping), 0.6);
    c.reverbDampCurve = static_cast<float>(d);
    const double k = 0.5 + 0.15 * (1.0 - d);
    c.plateDamping = static_cast<float>(1.0 - std::pow(k, bandExponent(sampleRate)));
    c.plateMixGain = static_cast<float>((0.37 * d + 0.55) * 0.353553);
    // The centre runs from 3710 Hz at d = 0 down to 2120 Hz at d = 1.
    const double centre = (1.4 - 0.6 * d) * 2650.0;
    c.reverbBandCoeffs = designReverbBandPass(centre * 6.283 / sampleRate, 0.12);
}

ReverbCoefficients reverbCoefficientsFor(int32_t algorithm, float damping, float sampleRate)
{
    const int32_t code = normalisedReverbAlgorithm(algorithm);
    const double damp = clampedDamping(damping);
    ReverbCoefficients c;
    // 1.7 at damp 0 and 1.0 at damp 1, set for every network.
    c.plateInputGain = static_cast<float>(1.7 - 0.7 * std::pow(damp, 0.7));
    switch (code) {
    case kReverbRefinedSpring:
        // The raw damping is passed because the helper clamps it itself.
        setRefinedSpringDamping(c, damping, sampleRate);
        c.reverbBandCoeffs = designReverbBandPass(10052.8 / sampleRate, 0.2);
        break;
    case kReverbRefinedPlate:
        setRefinedPlateDamping(c, damping, sampleRate);
        break;
    case kReverbLegacyPlate:
        setLegacyDamping(c, code, damp, sampleRate);
        c.reverbBandCoeffs = designReverbBandPass(12566.0 / sampleRate, 0.12);
        break;
    default:
        setLegacyDamping(c, code, damp, sampleRate);
        c.reverbBandCoeffs = designReverbBandPass(5026.4 / sampleRate, 0.2);
        break;
    }
    return c;
}
