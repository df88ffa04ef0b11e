// The nine tap filter designs, their cutoff modulation, and the drive before and after them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>
#include <ostream>
#include <string>
#include <vector>

#include "engine/engine_buffers.h"
#include "engine/tap_filter.h"
#include "engine_rig.h"

namespace {

constexpr double kPi = std::numbers::pi;

struct Biquad {
    double b0, b1, b2, a1, a2;
};

// The designs as the table of formulas writes them, in double precision.
Biquad designFromTable(int32_t code, double k, double q, double g)
{
    const double h = std::sqrt(2.0 * g);
    const double k2 = k * k;
    const double d = 1 + k / q + k2;
    switch (code) {
    case kFilterLowpass:
        return {k2 / d, 2 * k2 / d, k2 / d, 2 * (k2 - 1) / d, (1 - k / q + k2) / d};
    case kFilterBandpass:
        return {g * k / (q * d), 0, -g * k / (q * d), 2 * (k2 - 1) / d, (1 - k / q + k2) / d};
    case kFilterHighpass:
        return {1 / d, -2 / d, 1 / d, 2 * (k2 - 1) / d, (1 - k / q + k2) / d};
    case kFilterPeakCut: {
        const double p = 1 + g * k / q + k2;
        return {(1 + k / q + k2) / p, 2 * (k2 - 1) / p, (1 - k / q + k2) / p, 2 * (k2 - 1) / p, (1 - g * k / q + k2) / p};
    }
    case kFilterPeakBoost:
        return {(1 + g * k / q + k2) / d, 2 * (k2 - 1) / d, (1 - g * k / q + k2) / d, 2 * (k2 - 1) / d,
                (1 - k / q + k2) / d};
    case kFilterLowShelfBoost:
        return {(1 + h * k + g * k2) / d, 2 * (g * k2 - 1) / d, (1 - h * k + g * k2) / d, 2 * (k2 - 1) / d,
                (1 - k / q + k2) / d};
    case kFilterLowShelfCut: {
        const double l = 1 + h * k + g * k2;
        return {(1 + k / q + k2) / l, 2 * (k2 - 1) / l, (1 - k / q + k2) / l, 2 * (g * k2 - 1) / l,
                (1 - h * k + g * k2) / l};
    }
    case kFilterHighShelfBoost:
        return {(g + h * k + k2) / d, 2 * (k2 - g) / d, (g - h * k + k2) / d, 2 * (k2 - 1) / d, (1 - k / q + k2) / d};
    default: {
        const double u = g + h * k + k2;
        return {(1 + k / q + k2) / u, 2 * (k2 - 1) / u, (1 - k / q + k2) / u, 2 * (k2 - g) / u, (g - h * k + k2) / u};
    }
    }
}

double magnitude(const Biquad& f, double frequency, double rate)
{
    const std::complex<double> z = std::polar(1.0, -2.0 * kPi * frequency / rate);
    return std::abs((f.b0 + f.b1 * z + f.b2 * z * z) / (1.0 + f.a1 * z + f.a2 * z * z));
}

struct DesignCase {
    int32_t code;
    float q;
    float gain;
};

void PrintTo(const DesignCase& c, std::ostream* out)
{
    *out << "code " << c.code << " Q " << c.q << " G " << c.gain;
}

// Q spans 0.708..100 and G 1/8..8 (-18..+18 dB); every code at a low and a high setting.
std::vector<DesignCase> designCases()
{
    std::vector<DesignCase> cases;
    for (int32_t code = kFilterLowpass; code <= kFilterHighShelfCut; ++code) {
        cases.push_back({code, 0.70794576f, 0.5f});
        cases.push_back({code, 4.0f, 3.9810717f});
    }
    cases.push_back({kFilterBandpass, 100.0f, 1.0f});
    cases.push_back({kFilterPeakBoost, 15.848932f, 7.943282f});
    return cases;
}

class FilterDesigns : public ::testing::TestWithParam<DesignCase> {};

TEST_P(FilterDesigns, CoefficientsFollowTheTable)
{
    const DesignCase& c = GetParam();
    FilterDesign design{};
    for (int tap = 0; tap < 4; ++tap)
        setFilterDesign(design, tap, c.code, c.q);
    const float ks[4] = {0.001f, 0.0713587f, 0.5f, 3.0f};
    const float h = std::sqrt(2.0f * c.gain);
    const BiquadCoefficients got =
        designBiquads(filterTerms(design, 0, Vec4::splat(c.gain), Vec4::splat(h)), Vec4::of(ks[0], ks[1], ks[2], ks[3]));
    alignas(16) float lanes[5][4];
    got.b0.store(lanes[0]);
    got.b1.store(lanes[1]);
    got.b2.store(lanes[2]);
    got.a1.store(lanes[3]);
    got.a2.store(lanes[4]);
    for (int lane = 0; lane < 4; ++lane) {
        const Biquad want = designFromTable(c.code, ks[lane], c.q, c.gain);
        const double values[5] = {want.b0, want.b1, want.b2, want.a1, want.a2};
        for (int i = 0; i < 5; ++i)
            EXPECT_NEAR(lanes[i][lane], values[i], 2e-6 * std::max(1.0, std::fabs(values[i]))) << "K " << ks[lane] << " coefficient " << i;
    }
}

// The tap's impulse response through the whole engine, compared at a few frequencies with the
// magnitude of the design at the tabled K = tan(pi trunc(2 fc) / (2 fs)). Where the response is
// above -60 dB the two agree within 0.05 dB; below that within 1e-4 of unity.
TEST_P(FilterDesigns, MeasuredResponseMatchesTheDesign)
{
    const DesignCase& c = GetParam();
    constexpr float kRate = 44100.0f;
    constexpr float kCutoff = 1000.25f;  // half-hertz grid: exactly table entry 2000
    EngineRig rig(kRate);
    EngineParams& p = *rig.params;
    setQuietMix(p);
    playTap(p, 0, 0);
    setTapFilter(p, 0, c.code, kCutoff, c.q, c.gain);
    rig.settle(0.5);

    const size_t length = 1 << 15;
    const StereoBuffer out = rig.process(impulse(length, 0));
    const double k = std::tan(kPi * 2000.0 / (2.0 * kRate));
    const Biquad design = designFromTable(c.code, k, c.q, c.gain);
    for (double frequency : {50.0, 300.0, 1000.0, 2500.0, 8000.0, 18000.0}) {
        std::complex<double> sum = 0.0;
        for (size_t n = 0; n < length; ++n)
            sum += double(out.left[n]) * std::polar(1.0, -2.0 * kPi * frequency * double(n) / kRate);
        const double measured = std::abs(sum);
        const double expected = magnitude(design, frequency, kRate);
        if (expected > 1e-3)
            EXPECT_NEAR(20 * std::log10(measured / expected), 0.0, 0.05) << frequency << " Hz";
        else
            EXPECT_NEAR(measured, expected, 1e-4) << frequency << " Hz";
    }
}

INSTANTIATE_TEST_SUITE_P(Designs, FilterDesigns, ::testing::ValuesIn(designCases()));

TEST(FilterDesigns, EachCutIsItsBoostTurnedOver)
{
    const double k = 0.3;
    for (auto [boost, cut] : {std::pair{kFilterPeakBoost, kFilterPeakCut}, std::pair{kFilterLowShelfBoost, kFilterLowShelfCut},
                              std::pair{kFilterHighShelfBoost, kFilterHighShelfCut}}) {
        for (double f : {10.0, 1000.0, 5000.0, 20000.0}) {
            const double product = magnitude(designFromTable(boost, k, 2.0, 5.0), f, 44100.0) *
                                   magnitude(designFromTable(cut, k, 2.0, 5.0), f, 44100.0);
            EXPECT_NEAR(product, 1.0, 1e-9) << f;
        }
    }
}

// Steady-state gain of a tap at one frequency: the last cycles of a long sine.
double toneGain(EngineRig& rig, double frequency, float amplitude = 0.25f)
{
    const size_t frames = 22050;
    StereoBuffer tone(frames);
    for (size_t n = 0; n < frames; ++n)
        tone.left[n] = tone.right[n] = amplitude * static_cast<float>(std::sin(2.0 * kPi * frequency * double(n) / rig.rate()));
    const StereoBuffer out = rig.process(tone);
    float peak = 0.0f;
    for (size_t n = frames / 2; n < frames; ++n)
        peak = std::max(peak, std::fabs(out.left[n]));
    return peak / amplitude;
}

// The gain at 4 kHz of the low-pass design with Q 0.708 at a cutoff, on the table's half-hertz grid.
double lowpassGainAt4k(double cutoff)
{
    const double k = std::tan(kPi * std::trunc(2.0 * cutoff) / (2.0 * 44100.0));
    return magnitude(designFromTable(kFilterLowpass, k, 0.70794576, 1.0), 4000.0, 44100.0);
}

// A low-pass at 1 kHz whose cutoff the modulation moves three octaves: to 8 kHz, or to 125 Hz.
class CutoffModulation : public ::testing::Test {
protected:
    void SetUp() override
    {
        setQuietMix(p);
        playTap(p, 0, 0);
        setTapFilter(p, 0, kFilterLowpass, 1000.0f, 0.70794576f, 1.0f);
    }

    EngineRig rig;
    EngineParams& p = *rig.params;
};

TEST_F(CutoffModulation, NoneLeavesTheCutoff)
{
    rig.settle(0.2);
    EXPECT_NEAR(toneGain(rig, 4000.0), lowpassGainAt4k(1000.0), 0.01);
}

// A square wave at 0.01 Hz with the angle at its largest: output 1 starts a quarter cycle
// behind the main phase (at -1 for 25 seconds), output 2 a quarter cycle ahead (at +1).
TEST_F(CutoffModulation, EitherLfoOutputMovesIt)
{
    setLfo(p, kWaveSquare, 0.01f, 44100.0f, 3.14159265f / 2);
    p.tapFilter.tapLfoDepth.store(0, 1.0f);
    rig.settle(0.2);
    EXPECT_NEAR(toneGain(rig, 4000.0), lowpassGainAt4k(125.0), 1e-3);

    p.tapFilter.tapLfoSource.store(0, kLfoOut2);
    rig.settle(0.2);
    EXPECT_NEAR(toneGain(rig, 4000.0), lowpassGainAt4k(8000.0), 0.01);

    // Negative depth turns the direction over.
    p.tapFilter.tapLfoDepth.store(0, -1.0f);
    rig.settle(0.2);
    EXPECT_NEAR(toneGain(rig, 4000.0), lowpassGainAt4k(125.0), 1e-3);
}

// A silent source holds the follower at -1: the cutoff goes down three octaves.
TEST_F(CutoffModulation, TheEnvelopeMovesIt)
{
    p.lfo.lfoWave.store(kWaveSine);
    p.lfo.lfoPhaseStep.store(0.0f);
    p.envelope.envelopeSource.store(8);  // tap 8: off and never read in the four-tap routine
    p.envelope.envelopeFastCoef.store(0.001f);
    p.envelope.envelopeSlowCoef.store(0.0001f);
    p.tapFilter.tapEnvDepth.store(0, 1.0f);
    rig.settle(0.2);
    EXPECT_NEAR(toneGain(rig, 4000.0), lowpassGainAt4k(125.0), 1e-3);
}

// A filter whose cutoff and gains have come to rest keeps its coefficients from block to block,
// and its design from its code and Q; whatever moves one of them afterwards must still reach it:
// the cutoff itself, the LFO or the envelope on this one tap while the others rest, the filter
// gain, Q or the type. Tap 1 alone runs the four-tap routine, tap 6 the eight-tap one.
struct RestingFilterCase {
    const char* name;
    int tap;
    enum Move { kCutoff, kLfo, kEnvelope, kFilterGain, kQ, kType } move;
};

void PrintTo(const RestingFilterCase& c, std::ostream* out)
{
    *out << c.name;
}

class RestingFilter : public ::testing::TestWithParam<RestingFilterCase> {};

TEST_P(RestingFilter, StillFollowsWhatMovesIt)
{
    const RestingFilterCase c = GetParam();
    EngineRig rig;
    EngineParams& p = *rig.params;
    setQuietMix(p);
    playTap(p, c.tap, 0);
    const bool peak = c.move == RestingFilterCase::kFilterGain;
    setTapFilter(p, c.tap, peak ? kFilterPeakBoost : kFilterLowpass, 1000.0f, 0.70794576f, 1.0f);
    rig.settle(1.0);
    // Q shows at the cutoff, the rest above it.
    const double probe = peak || c.move == RestingFilterCase::kQ ? 1000.0 : 4000.0;
    const double before = toneGain(rig, probe);

    switch (c.move) {
    case RestingFilterCase::kCutoff:
        p.tapFilter.tapCutoff.store(c.tap, 8000.0f);
        break;
    case RestingFilterCase::kLfo:  // output 1 held at -1: three octaves down
        setLfo(p, kWaveSquare, 0.01f, 44100.0f, 3.14159265f / 2);
        p.tapFilter.tapLfoDepth.store(c.tap, 1.0f);
        break;
    case RestingFilterCase::kEnvelope:  // listening to tap 8's silence: three octaves down
        p.lfo.lfoWave.store(kWaveSine);
        p.lfo.lfoPhaseStep.store(0.0f);
        p.timing.tapDelaySamples.store(7, 150000);
        p.envelope.envelopeSource.store(8);
        p.envelope.envelopeFastCoef.store(0.001f);
        p.envelope.envelopeSlowCoef.store(0.0001f);
        p.tapFilter.tapEnvDepth.store(c.tap, 1.0f);
        break;
    case RestingFilterCase::kFilterGain:
        p.tapFilter.tapFilterGain.store(c.tap, 4.0f);
        p.tapFilter.tapFilterRootGain.store(c.tap, std::sqrt(8.0f));
        break;
    case RestingFilterCase::kQ:
        p.tapFilter.tapFilterQ.store(c.tap, 4.0f);
        break;
    case RestingFilterCase::kType:
        p.tapFilter.tapFilterCode.store(c.tap, kFilterHighpass);
        break;
    }
    rig.settle(c.move == RestingFilterCase::kFilterGain ? 2.0 : 0.2);
    const double after = toneGain(rig, probe);

    const double k1000 = std::tan(kPi * 2000.0 / (2.0 * 44100.0));
    if (c.move == RestingFilterCase::kCutoff) {
        EXPECT_NEAR(before, lowpassGainAt4k(1000.0), 0.01);
        EXPECT_NEAR(after, lowpassGainAt4k(8000.0), 0.01);
    } else if (c.move == RestingFilterCase::kQ) {
        EXPECT_NEAR(before, magnitude(designFromTable(kFilterLowpass, k1000, 0.70794576, 1.0), 1000.0, 44100.0), 0.01);
        EXPECT_NEAR(after, magnitude(designFromTable(kFilterLowpass, k1000, 4.0, 1.0), 1000.0, 44100.0), 0.05);
    } else if (c.move == RestingFilterCase::kType) {
        EXPECT_NEAR(after, magnitude(designFromTable(kFilterHighpass, k1000, 0.70794576, 1.0), 4000.0, 44100.0), 0.01);
    } else if (peak) {
        EXPECT_NEAR(before, 1.0, 0.01);
        EXPECT_NEAR(after, 4.0, 0.05);
    } else {
        EXPECT_NEAR(before, lowpassGainAt4k(1000.0), 0.01);
        EXPECT_NEAR(after, lowpassGainAt4k(125.0), 1e-3);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Moves, RestingFilter,
    ::testing::Values(RestingFilterCase{"CutoffOfTap1", 0, RestingFilterCase::kCutoff},
                      RestingFilterCase{"CutoffOfTap6", 5, RestingFilterCase::kCutoff},
                      RestingFilterCase{"LfoOnTap1", 0, RestingFilterCase::kLfo},
                      RestingFilterCase{"LfoOnTap6", 5, RestingFilterCase::kLfo},
                      RestingFilterCase{"EnvelopeOnTap1", 0, RestingFilterCase::kEnvelope},
                      RestingFilterCase{"EnvelopeOnTap6", 5, RestingFilterCase::kEnvelope},
                      RestingFilterCase{"GainOfTap1", 0, RestingFilterCase::kFilterGain},
                      RestingFilterCase{"GainOfTap6", 5, RestingFilterCase::kFilterGain},
                      RestingFilterCase{"QOfTap1", 0, RestingFilterCase::kQ},
                      RestingFilterCase{"TypeOfTap6", 5, RestingFilterCase::kType}),
    [](const ::testing::TestParamInfo<RestingFilterCase>& info) { return std::string(info.param.name); });

// The follower listens to its source: tap k's read reaches it when that tap's delay has passed,
// the input at once, the output (which carries the dry input here) one sample later. The probe
// is tap 1's cutoff, down at 125 Hz while the source is silent; the dry input is taken off the
// output before looking.
class EnvelopeSource : public ::testing::TestWithParam<int32_t> {};

TEST_P(EnvelopeSource, WakesTheModulationWhenItCarriesSignal)
{
    const int32_t source = GetParam();
    EngineRig rig;
    EngineParams& p = *rig.params;
    setQuietMix(p);
    playTap(p, 0, 0);
    setTapFilter(p, 0, kFilterLowpass, 1000.0f, 0.70794576f, 1.0f);
    p.tapChain.upperTapsActive.store(true);  // every tap read runs
    for (int tap = 1; tap < 8; ++tap)
        p.timing.tapDelaySamples.store(tap, 2000 * tap);
    p.lfo.lfoWave.store(kWaveSine);
    p.lfo.lfoPhaseStep.store(0.0f);
    p.envelope.envelopeSource.store(source);
    p.envelope.envelopeFastCoef.store(0.01f);
    p.envelope.envelopeSlowCoef.store(0.0001f);
    p.tapFilter.tapEnvDepth.store(0, 1.0f);
    p.master.masterTargets.store(2, 1.0f);  // dry
    rig.settle(0.5);

    const size_t frames = 20000;
    StereoBuffer tone(frames);
    for (size_t n = 0; n < frames; ++n)
        tone.left[n] = tone.right[n] = 0.25f * static_cast<float>(std::sin(2.0 * kPi * 4000.0 * double(n) / 44100.0));
    const StereoBuffer out = rig.process(tone);
    size_t wake = frames;
    for (size_t n = 0; n < frames && wake == frames; ++n) {
        if (std::fabs(out.left[n] - tone.left[n]) > 0.02f)
            wake = n;
    }
    const bool fromTap = source != kEnvelopeFromInput && source != kEnvelopeFromOutput;
    const size_t sourceDelay = fromTap ? static_cast<size_t>(2000 * (source - 1)) : 0;
    EXPECT_GE(wake, sourceDelay);
    EXPECT_LT(wake, sourceDelay + 300);
}

INSTANTIATE_TEST_SUITE_P(Sources, EnvelopeSource, ::testing::Range(0, 10));

TEST(TapDrive, SaturatesAtTheKnee)
{
    for (auto [knee, input, output] : {std::tuple{1.0f, 1.0f, 0.5f}, std::tuple{0.1f, 100.0f, 0.1f * 100 / 100.1f},
                                       std::tuple{100.0f, 0.5f, 50.0f / 100.5f}}) {
        EngineRig rig;
        EngineParams& p = *rig.params;
        setQuietMix(p);
        playTap(p, 0, 0);
        setTapDrive(p, 0, true, knee);
        StereoBuffer dc(22050);
        std::fill(dc.left.begin(), dc.left.end(), input);
        const StereoBuffer out = rig.process(dc);
        EXPECT_NEAR(out.left.back(), output, 1e-3f * std::max(1.0f, output)) << knee;
        EXPECT_LT(std::fabs(out.left.back()), knee);
    }
}

// With the filter off the drive's place makes no difference; with a high-pass it does: before
// the filter the harmonics it makes pass, after it there is almost nothing left to drive.
TEST(TapDrive, BeforeOrAfterTheFilter)
{
    const auto gainWith = [](bool pre, bool filterOn) {
        EngineRig rig;
        EngineParams& p = *rig.params;
        setQuietMix(p);
        playTap(p, 0, 0);
        setTapFilter(p, 0, kFilterHighpass, 5000.0f, 0.70794576f, 1.0f);
        if (!filterOn) {
            p.tapFilter.tapFilterWet.store(0, 0.0f);
            p.tapFilter.tapFilterDry.store(0, 1.0f);
        }
        setTapDrive(p, 0, pre, 0.1f);
        rig.settle(0.2);
        return toneGain(rig, 200.0, 2.0f);
    };
    EXPECT_NEAR(gainWith(true, false), gainWith(false, false), 1e-6);
    EXPECT_GT(gainWith(true, true), 4 * gainWith(false, true));
}

}  // namespace
