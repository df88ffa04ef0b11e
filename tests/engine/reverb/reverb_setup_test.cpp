// Set-up of the four networks: algorithm codes, buffer sizes, read delays and coefficients per rate.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <vector>

#include "engine/reverb/reverb.h"
#include "engine/reverb/reverb_damping.h"

namespace {

TEST(ReverbAlgorithmCode, TypeAndVariationChooseTheNetwork)
{
    struct Case {
        float type, variation;
        int32_t code;
    };
    // With NaN for both type and variation, the legacy spring network is chosen.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const Case cases[] = {
        {0.0f, 0.0f, kReverbLegacySpring}, {1.0f, 0.0f, kReverbLegacyPlate},  {0.0f, 1.0f, kReverbRefinedSpring},
        {1.0f, 1.0f, kReverbRefinedPlate}, {0.49f, 0.5f, kReverbRefinedSpring}, {nan, nan, kReverbLegacySpring},
        {7.0f, -3.0f, kReverbLegacyPlate},
    };
    // The streamed type and variation name the failing case, since several cases share an expected
    // code.
    for (const Case& c : cases)
        EXPECT_EQ(reverbAlgorithmFor(c.type, c.variation), c.code) << c.type << " " << c.variation;
    // A code outside the four networks normalises to legacy spring, so a four-entry table indexed
    // through normalisedReverbAlgorithm, such as the one in reverbAlgorithmName, stays in range.
    EXPECT_EQ(normalisedReverbAlgorithm(4), kReverbLegacySpring);
    EXPECT_EQ(normalisedReverbAlgorithm(-1), kReverbLegacySpring);
}

// Each band starts at its lower edge: 49999.9 Hz keeps the 0x7fff mask, while 50000 Hz already
// takes 0xffff, and 100000 Hz takes 0x1ffff. Each mask covers the longest delay listed for its
// band below, for example 48279 samples at 192 kHz against 131072 slots.
TEST(ReverbBuffers, MaskFollowsTheRateBands)
{
    struct Case {
        float rate;
        int32_t mask;
    };
    const Case cases[] = {{44100.0f, 0x7fff},  {48000.0f, 0x7fff},   {49999.9f, 0x7fff}, {50000.0f, 0xffff},
                          {96000.0f, 0xffff},  {99999.9f, 0xffff},   {100000.0f, 0x1ffff}, {192000.0f, 0x1ffff}};
    for (const Case& c : cases) {
        EXPECT_EQ(reverbMaskFor(c.rate), c.mask) << c.rate;
        // A fresh Reverb for each rate keeps one allocation from carrying into the next case.
        Reverb reverb;
        ASSERT_TRUE(reverb.allocate(c.rate));
        // The mask of the allocated object must match the free reverbMaskFor for the same rate.
        EXPECT_EQ(reverb.reverbMask(), c.mask) << c.rate;
        EXPECT_TRUE(reverb.isReady());
    }
}

// A zero or NaN rate makes allocate return false, and after both refusals the stage still reports
// that it is not ready.
TEST(ReverbBuffers, RefusesARateThatIsNoRate)
{
    Reverb reverb;
    EXPECT_FALSE(reverb.allocate(0.0f));
    EXPECT_FALSE(reverb.allocate(std::numeric_limits<float>::quiet_NaN()));
    EXPECT_FALSE(reverb.isReady());
}

// Samples each buffer is read behind the write position, worked out in single precision from
// the delay tables; the 44.1 and 48 kHz rows contain the figures the design lists as checks.
struct DelayCase {
    // The rate passed to allocate before the network is set up.
    float rate;
    int32_t algorithm;
    // Buffer indices checked for this network; delays holds the expected read distance at the same
    // position.
    std::vector<int> buffers;
    std::vector<int32_t> delays;
    // The expected distance is compared only when the algorithm is the refined plate; other rows
    // leave it at 0 and it is not read.
    int32_t inject;  // refined plate only
};

// Only these indices are checked for each network. The legacy plate skips 0 to 5, and the refined
// spring skips 16 to 19.
const std::vector<int> kLegacySpringBuffers = {0, 1, 2, 3, 4, 5, 8, 9, 10, 11, 12, 13, 16, 17, 18, 19};
const std::vector<int> kLegacyPlateBuffers = {8, 9, 10, 11, 12, 13, 16, 17, 18, 19};
const std::vector<int> kRefinedSpringBuffers = {0, 1, 2, 3, 4, 5, 8, 9, 10, 11, 12, 13};
const std::vector<int> kRefinedPlateBuffers = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};

// Delays grow close to in proportion with the rate, for example legacy plate buffer 8 reads 10708,
// 11655, 23309 and 46618 at the four rates. Single-precision rounding decides the last sample, so
// each entry is compared exactly rather than scaled from another row. Legacy spring pairs are
// equal, while refined spring pairs differ by a few samples.
const DelayCase kDelayCases[] = {
    {44100.0f, kReverbLegacySpring, kLegacySpringBuffers,
     {2384, 2384, 2874, 2874, 3466, 3466, 75, 75, 63, 63, 57, 57, 380, 374, 310, 315}, 0},
    {44100.0f, kReverbLegacyPlate, kLegacyPlateBuffers, {10708, 8959, 11089, 8433, 10310, 9840, 2107, 790, 1540, 595}, 0},
    {44100.0f, kReverbRefinedSpring, kRefinedSpringBuffers,
     {1383, 1385, 1688, 1691, 1534, 1536, 146, 142, 251, 245, 197, 194}, 0},
    {44100.0f, kReverbRefinedPlate, kRefinedPlateBuffers,
     {1591, 1683, 1745, 1961, 2023, 2146, 2301, 2424, 751, 839, 1015, 1280, 1368, 1633, 1809, 1897}, 1434},
    {48000.0f, kReverbLegacySpring, kLegacySpringBuffers,
     {2594, 2594, 3128, 3128, 3772, 3772, 82, 82, 68, 68, 62, 62, 413, 407, 338, 342}, 0},
    {48000.0f, kReverbLegacyPlate, kLegacyPlateBuffers, {11655, 9751, 12070, 9178, 11222, 10710, 2293, 859, 1676, 648}, 0},
    {48000.0f, kReverbRefinedSpring, kRefinedSpringBuffers,
     {1505, 1507, 1837, 1840, 1669, 1671, 159, 155, 273, 267, 215, 211}, 0},
    {48000.0f, kReverbRefinedPlate, kRefinedPlateBuffers,
     {1731, 1832, 1899, 2135, 2202, 2336, 2504, 2639, 817, 913, 1105, 1393, 1489, 1777, 1969, 2065}, 1561},
    {96000.0f, kReverbLegacySpring, kLegacySpringBuffers,
     {5188, 5188, 6256, 6256, 7544, 7544, 164, 164, 136, 136, 124, 124, 826, 814, 675, 684}, 0},
    {96000.0f, kReverbLegacyPlate, kLegacyPlateBuffers,
     {23309, 19502, 24140, 18356, 22443, 21419, 4585, 1718, 3351, 1295}, 0},
    {96000.0f, kReverbRefinedSpring, kRefinedSpringBuffers,
     {3010, 3014, 3674, 3680, 3338, 3342, 318, 309, 545, 533, 429, 422}, 0},
    {96000.0f, kReverbRefinedPlate, kRefinedPlateBuffers,
     {3462, 3663, 3798, 4268, 4403, 4671, 5007, 5276, 1633, 1825, 2209, 2785, 2977, 3553, 3937, 4129}, 3124},
    {192000.0f, kReverbLegacySpring, kLegacySpringBuffers,
     {10376, 10376, 12512, 12512, 15088, 15088, 327, 327, 271, 271, 247, 247, 1651, 1627, 1349, 1368}, 0},
    {192000.0f, kReverbLegacyPlate, kLegacyPlateBuffers,
     {46618, 39004, 48279, 36712, 44885, 42838, 9170, 3436, 6702, 2589}, 0},
    {192000.0f, kReverbRefinedSpring, kRefinedSpringBuffers,
     {6020, 6027, 7348, 7360, 6676, 6684, 636, 617, 1089, 1066, 857, 843}, 0},
    {192000.0f, kReverbRefinedPlate, kRefinedPlateBuffers,
     {6923, 7326, 7595, 8535, 8804, 9342, 10014, 10551, 3265, 3649, 4417, 5569, 5953, 7105, 7873, 8257}, 6249},
};

// Buffers are allocated before the set-up in every case, so the lengths are computed at the case's
// rate.
TEST(ReverbSetup, ReadDelaysAtEachRate)
{
    for (const DelayCase& c : kDelayCases) {
        Reverb reverb;
        ASSERT_TRUE(reverb.allocate(c.rate));
        reverb.setupReverb(c.algorithm, 0.5f);
        // ASSERT stops the whole test when the network differs, instead of reporting every delay
        // of the wrong network.
        ASSERT_EQ(reverb.algorithm(), c.algorithm);
        for (size_t i = 0; i < c.buffers.size(); ++i) {
            EXPECT_EQ(reverb.delayOf(c.buffers[i]), c.delays[i])
                << c.rate << " Hz, algorithm " << c.algorithm << ", buffer " << c.buffers[i];
        }
        // Only the refined plate has an inject distance to compare.
        if (c.algorithm == kReverbRefinedPlate) {
            EXPECT_EQ(reverb.plateInjectDistance(), c.inject) << c.rate;
        }
    }
}

// A set-up requested before allocation is stored but leaves the stage not ready. The allocation
// then builds that network: 1731 is refined plate buffer 0 at 48 kHz, and plate damping 0.5 is the
// damping-1 value in the lowest band.
TEST(ReverbSetup, SetUpAskedForBeforeTheBuffersExistIsAppliedByTheAllocation)
{
    Reverb reverb;
    reverb.setupReverb(kReverbRefinedPlate, 1.0f);
    EXPECT_FALSE(reverb.isReady());
    ASSERT_TRUE(reverb.allocate(48000.0f));
    EXPECT_EQ(reverb.algorithm(), kReverbRefinedPlate);
    EXPECT_EQ(reverb.delayOf(0), 1731);
    EXPECT_NEAR(reverb.coefficients().plateDamping, 0.5f, 1e-6f);

    // A new rate sets the same network up again at the new lengths.
    ASSERT_TRUE(reverb.allocate(192000.0f));
    // Reallocating keeps the algorithm and the damping. It recomputes the mask, the delays (6923
    // is the 192 kHz row) and the coefficients, and plate damping falls to 0.159 in the top band.
    EXPECT_EQ(reverb.reverbMask(), 0x1ffff);
    EXPECT_EQ(reverb.delayOf(0), 6923);
    EXPECT_NEAR(reverb.coefficients().plateDamping, 0.1591036f, 1e-6f);
}

// The coefficient values the design lists for damping 0 and 1, and the rate bands they follow.
struct CoefficientCase {
    const char* name;
    int32_t algorithm;
    float damping;
    float rate;
    float (*field)(const ReverbCoefficients&);
    float expected;
};

// Capture-free accessors, one for each checked member, stored as plain function pointers in the
// table.
float decayGain(const ReverbCoefficients& c) { return c.legacyDecayGain; }
float auxGain(const ReverbCoefficients& c) { return c.legacyAuxGain; }
float legacyDamping(const ReverbCoefficients& c) { return c.legacyDamping; }
float loopGain0(const ReverbCoefficients& c) { return c.springLoopGain[0]; }
float loopGain1(const ReverbCoefficients& c) { return c.springLoopGain[1]; }
float loopGain2(const ReverbCoefficients& c) { return c.springLoopGain[2]; }
float springEven(const ReverbCoefficients& c) { return c.springDampingEven; }
float springOdd(const ReverbCoefficients& c) { return c.springDampingOdd; }
float plateDamping(const ReverbCoefficients& c) { return c.plateDamping; }
float plateMix(const ReverbCoefficients& c) { return c.plateMixGain; }
float plateInput(const ReverbCoefficients& c) { return c.plateInputGain; }
float dampCurve(const ReverbCoefficients& c) { return c.reverbDampCurve; }

const CoefficientCase kCoefficientCases[] = {
    {"legacy spring G, damp 0", kReverbLegacySpring, 0.0f, 44100.0f, decayGain, 0.26192f},
    {"legacy spring X, damp 0", kReverbLegacySpring, 0.0f, 44100.0f, auxGain, 0.11225f},
    {"legacy spring a, damp 0", kReverbLegacySpring, 0.0f, 44100.0f, legacyDamping, 0.2f},
    {"legacy spring a, damp 0, 96k", kReverbLegacySpring, 0.0f, 96000.0f, legacyDamping, 0.447214f},
    {"legacy spring a, damp 0, 192k", kReverbLegacySpring, 0.0f, 192000.0f, legacyDamping, 0.668740f},
    {"legacy spring G, damp 1", kReverbLegacySpring, 1.0f, 48000.0f, decayGain, 0.52021f},
    {"legacy spring X, damp 1", kReverbLegacySpring, 1.0f, 48000.0f, auxGain, 0.22295f},
    {"legacy spring a, damp 1", kReverbLegacySpring, 1.0f, 48000.0f, legacyDamping, 0.72f},
    {"legacy plate G, damp 0", kReverbLegacyPlate, 0.0f, 44100.0f, decayGain, 0.5f},
    {"legacy plate X, damp 0", kReverbLegacyPlate, 0.0f, 44100.0f, auxGain, 0.84090f},
    {"legacy plate a, damp 0", kReverbLegacyPlate, 0.0f, 44100.0f, legacyDamping, 0.4f},
    {"legacy plate G, damp 1", kReverbLegacyPlate, 1.0f, 44100.0f, decayGain, 0.99309f},
    {"legacy plate a, damp 1", kReverbLegacyPlate, 1.0f, 44100.0f, legacyDamping, 0.8f},
    {"legacy plate a, damp 1, 96k", kReverbLegacyPlate, 1.0f, 96000.0f, legacyDamping, 0.894427f},
    {"legacy plate a, damp 1, 192k", kReverbLegacyPlate, 1.0f, 192000.0f, legacyDamping, 0.945742f},
    {"refined spring loop 1, damp 0", kReverbRefinedSpring, 0.0f, 44100.0f, loopGain0, 0.60083f},
    {"refined spring loop 2, damp 0", kReverbRefinedSpring, 0.0f, 44100.0f, loopGain1, 0.53103f},
    {"refined spring loop 3, damp 0", kReverbRefinedSpring, 0.0f, 44100.0f, loopGain2, 0.56864f},
    {"refined spring loop 1, damp 1", kReverbRefinedSpring, 1.0f, 44100.0f, loopGain0, 0.95f},
    {"refined spring loop 2, damp 1", kReverbRefinedSpring, 1.0f, 44100.0f, loopGain1, 0.93826f},
    {"refined spring loop 3, damp 1", kReverbRefinedSpring, 1.0f, 44100.0f, loopGain2, 0.94475f},
    {"refined spring even, damp 1", kReverbRefinedSpring, 1.0f, 44100.0f, springEven, 0.58f},
    {"refined spring even, damp 1, 96k", kReverbRefinedSpring, 1.0f, 96000.0f, springEven, 0.351926f},
    {"refined spring even, damp 1, 192k", kReverbRefinedSpring, 1.0f, 192000.0f, springEven, 0.194970f},
    {"refined spring odd", kReverbRefinedSpring, 0.5f, 48000.0f, springOdd, 0.07f},
    {"refined spring odd, 96k", kReverbRefinedSpring, 0.5f, 96000.0f, springOdd, 0.035635f},
    {"refined spring odd, 192k", kReverbRefinedSpring, 0.5f, 192000.0f, springOdd, 0.017979f},
    {"refined spring curve, damp 0.5", kReverbRefinedSpring, 0.5f, 48000.0f, dampCurve, 0.615572f},
    {"refined plate damping, damp 0", kReverbRefinedPlate, 0.0f, 44100.0f, plateDamping, 0.35f},
    {"refined plate damping, damp 0, 96k", kReverbRefinedPlate, 0.0f, 96000.0f, plateDamping, 0.193774f},
    {"refined plate damping, damp 0, 192k", kReverbRefinedPlate, 0.0f, 192000.0f, plateDamping, 0.102099f},
    {"refined plate damping, damp 1", kReverbRefinedPlate, 1.0f, 44100.0f, plateDamping, 0.5f},
    {"refined plate mix, damp 0", kReverbRefinedPlate, 0.0f, 44100.0f, plateMix, 0.19445f},
    {"refined plate mix, damp 1", kReverbRefinedPlate, 1.0f, 44100.0f, plateMix, 0.32527f},
    {"refined plate curve, damp 0.5", kReverbRefinedPlate, 0.5f, 44100.0f, dampCurve, 0.659754f},
    {"input gain, damp 0", kReverbRefinedPlate, 0.0f, 44100.0f, plateInput, 1.7f},
    {"input gain, damp 1", kReverbRefinedPlate, 1.0f, 44100.0f, plateInput, 1.0f},
    {"input gain, legacy, damp 1", kReverbLegacySpring, 1.0f, 44100.0f, plateInput, 1.0f},
};

// reverbCoefficientsFor is a pure function of algorithm, damping and rate, so no Reverb or buffer
// is needed here.
TEST(ReverbSetup, CoefficientsForDampingAndRate)
{
    for (const CoefficientCase& c : kCoefficientCases)
        EXPECT_NEAR(c.field(reverbCoefficientsFor(c.algorithm, c.damping, c.rate)), c.expected, 2e-5f) << c.name;
}

// Centre (in the design's units, w x fs / 6.283) and q of the output band-pass, read back from
// its coefficients, and its gain at the centre.
struct BandShape {
    // The centre is expressed in the design's own units, dividing by 6.283, so the expected
    // figures can be taken from the design directly.
    double centreHz;
    double q;
    double centreGain;
};

// The band-pass is assumed to be normalised so that a2 = (1 - alpha)/(1 + alpha) and a1 = -2
// cos(w)/(1 + alpha). Then 2/(1 + a2) recovers 1 + alpha, and -a1 (1 + alpha)/2 recovers cos(w).
BandShape bandShape(const ReverbBandPass& band, double rate)
{
    const double onePlusAlpha = 2.0 / (1.0 + band.a2);
    const double alpha = onePlusAlpha - 1.0;
    const double w = std::acos(-band.a1 * onePlusAlpha / 2.0);
    // |H| at w: numerator b0 (1 - e^-2jw), denominator 1 + a1 e^-jw + a2 e^-2jw.
    const double nr = band.b0 * (1.0 - std::cos(2.0 * w)), ni = band.b0 * std::sin(2.0 * w);
    const double dr = 1.0 + band.a1 * std::cos(w) + band.a2 * std::cos(2.0 * w);
    const double di = -band.a1 * std::sin(w) - band.a2 * std::sin(2.0 * w);
    // The q returned is sin(w)/alpha, and the centre gain is the magnitude of the numerator over
    // the denominator at w.
    return {w * rate / 6.283, std::sin(w) / alpha, std::sqrt((nr * nr + ni * ni) / (dr * dr + di * di))};
}

// The same centre and q are expected at all four rates, so the filter is redesigned for each rate
// rather than keeping fixed coefficients. Only the refined plate moves its centre with damping,
// from 3710 at damping 0 to 2120 at damping 1.
TEST(ReverbSetup, OutputBandPassAtEachRate)
{
    struct Case {
        int32_t algorithm;
        float damping;
        double centreHz;
        double q;
    };
    const Case cases[] = {
        {kReverbLegacySpring, 0.3f, 800.0, 0.2},  {kReverbLegacyPlate, 0.3f, 2000.0, 0.12},
        {kReverbRefinedSpring, 0.3f, 1600.0, 0.2}, {kReverbRefinedPlate, 0.0f, 3710.0, 0.12},
        {kReverbRefinedPlate, 1.0f, 2120.0, 0.12},
    };
    for (float rate : {44100.0f, 48000.0f, 96000.0f, 192000.0f}) {
        for (const Case& c : cases) {
            const ReverbBandPass band = reverbCoefficientsFor(c.algorithm, c.damping, rate).reverbBandCoeffs;
            // This is the b2 = -b0 relation that bandShape's numerator model depends on.
            EXPECT_FLOAT_EQ(band.b2, -band.b0);
            const BandShape shape = bandShape(band, rate);
            EXPECT_NEAR(shape.centreHz, c.centreHz, 1.0) << rate << " Hz, algorithm " << c.algorithm;
            EXPECT_NEAR(shape.q, c.q, 1e-3) << rate << " Hz, algorithm " << c.algorithm;
            // A centre gain of 1 within 1e-4 means the band-pass neither boosts nor cuts at its
            // peak.
            EXPECT_NEAR(shape.centreGain, 1.0, 1e-4) << rate << " Hz, algorithm " << c.algorithm;
        }
    }
}

// Damping values below 0, and NaN, give the damping-0 coefficients bit for bit, since EXPECT_EQ
// compares the floats exactly; 3.0 gives the damping-1 ones. Only a sample of the fields is
// compared.
TEST(ReverbSetup, DampingOutsideItsRangeActsAsTheNearestEnd)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    for (int32_t algorithm = 0; algorithm < 4; ++algorithm) {
        const ReverbCoefficients low = reverbCoefficientsFor(algorithm, 0.0f, 44100.0f);
        const ReverbCoefficients high = reverbCoefficientsFor(algorithm, 1.0f, 44100.0f);
        for (float outside : {-0.5f, nan}) {
            const ReverbCoefficients c = reverbCoefficientsFor(algorithm, outside, 44100.0f);
            EXPECT_EQ(c.legacyDecayGain, low.legacyDecayGain);
            EXPECT_EQ(c.springLoopGain[0], low.springLoopGain[0]);
            EXPECT_EQ(c.plateMixGain, low.plateMixGain);
            EXPECT_EQ(c.plateInputGain, low.plateInputGain);
            EXPECT_EQ(c.reverbBandCoeffs.a1, low.reverbBandCoeffs.a1);
        }
        const ReverbCoefficients c = reverbCoefficientsFor(algorithm, 3.0f, 44100.0f);
        EXPECT_EQ(c.legacyDecayGain, high.legacyDecayGain);
        EXPECT_EQ(c.springLoopGain[0], high.springLoopGain[0]);
        EXPECT_EQ(c.plateMixGain, high.plateMixGain);
    }
}

// setReverbDamping recomputes coefficients for the network already set up and leaves the delays
// alone. Buffer 8 still reads 10708, the 44.1 kHz legacy plate row, and G and a match the
// damping-1 rows of the coefficient table.
TEST(ReverbSetup, DampingChangeKeepsTheDelaysAndSetsTheCurrentNetwork)
{
    Reverb reverb;
    ASSERT_TRUE(reverb.allocate(44100.0f));
    reverb.setupReverb(kReverbLegacyPlate, 0.0f);
    reverb.setReverbDamping(1.0f);
    EXPECT_EQ(reverb.algorithm(), kReverbLegacyPlate);
    EXPECT_EQ(reverb.delayOf(8), 10708);
    EXPECT_NEAR(reverb.coefficients().legacyDecayGain, 0.99309f, 1e-5f);
    EXPECT_NEAR(reverb.coefficients().legacyDamping, 0.8f, 1e-6f);
}

} // namespace
