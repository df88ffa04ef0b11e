/*
 * Checks the master feedback path one stereo sample at a time at 48 kHz, against hand-worked
 * numbers and reference responses. The fixture rebuilds the engine buffers and points the tables
 * at their SVF and tan tables and at the rate's smoothing pole and gain. It starts from unity
 * gains, a straight pan, filter type -1 and drive off. Each run computes the control value from
 * the LFO and envelope, then feeds it with a (left, right, left, right) vector to
 * runMasterFeedback. The cases cover the pan matrix, the clamp and drive, cutoff modulation, the
 * state-variable and biquad responses, and loud input to the band state.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <numbers>
#include <string>
#include <vector>

#include "engine/engine_buffers.h"
#include "engine/engine_params.h"
#include "engine/fixed_tables.h"
#include "engine/master_feedback.h"
#include "engine/rate_values.h"

namespace {

constexpr float kRate = 48000.0f;

// The module with real tables at 48 kHz, a plain straight-through setting and its state.
class MasterFeedback : public ::testing::Test {
protected:
    void SetUp() override
    {
        // rebuild must succeed before its tables are taken, and the rate values use the same rate,
        // so the smoothing constants match the tables.
        ASSERT_TRUE(buffers.rebuild(kRate));
        const RateValues rate = computeRateValues(kRate);
        // The smoothing pole and gain are splatted, so all four lanes glide alike.
        tables = {fixed.octave.data(), buffers.svfTable(), buffers.tanTable(), Vec4::splat(rate.fastSmoothPole),
                  Vec4::splat(rate.fastSmoothGain)};
        setLanes(m.gains, 1.0f);
        setPan(0.0f, 1.0f);
        setLanes(m.filterQ, 2.0f);
        setLanes(m.driveCurve, 1.0f);
        m.cutoff = 1000.0f;
        m.lfoDepth = m.envDepth = 0.0f;
        // With filter type -1 the level cases get their input back unchanged (10 in, 10 out); each
        // test then changes only the settings it needs.
        m.filterType = -1;
        m.svfOutput = kSvfLow;
        m.driveOn = false;
    }

    static void setLanes(float* lanes, float v) { std::fill_n(lanes, 4, v); }
    // Each pan is the share of its side sent to the right output. Straight (0, 1) with a source of
    // (1, 0.25) at gain 0.5 gives left 0.5·1 = 0.5 and right 0.5·0.25 = 0.125. Both at 0.5 give
    // 0.5·(0.5 + 0.125) = 0.3125 on each side.
    void setPan(float panL, float panR)
    {
        m.panMatrix[0] = 1.0f - panL;
        m.panMatrix[1] = 1.0f - panR;
        m.panMatrix[2] = panL;
        m.panMatrix[3] = panR;
    }
    // Puts the smoothed cutoff at its target, so a test measures the filter and not the glide
    // toward it.
    void settleCutoff(float hz) { setLanes(s.cutoffSmoothed, hz); }

    // One sample; returns (left, right).
    std::pair<float, float> run(float left, float right, float lfo = 0.0f, float envelope = 0.0f)
    {
        alignas(16) float out[4];
        const float control = masterFeedbackControl(s, m, tables, lfo, envelope);
        runMasterFeedback(s, m, Vec4::of(left, right, left, right), control).store(out);
        // Lanes 2 and 3 carry a copy of left and right, and these checks require the module to
        // treat both copies alike.
        EXPECT_EQ(out[0], out[2]);
        EXPECT_EQ(out[1], out[3]);
        return {out[0], out[1]};
    }

    // Steady-state gain of the left channel for a sine of the given frequency and amplitude,
    // from its correlation with the sine and cosine over whole periods.
    double measuredGain(double hz, float amplitude = 0.01f)
    {
        // Clears the filter memory, so one frequency's measurement does not start from the last
        // one's state.
        s.zeroFilters();
        // One second (48,000 samples) to settle, then half a second (24,000) measured. For y =
        // g·A·sin(phase + φ), the two sums approach g·A·N/2·cos φ and g·A·N/2·sin φ, so twice
        // their hypotenuse over N·A is g. Half a second holds whole periods of every test
        // frequency (250 Hz gives 125). The amplitude of 0.01 stays far below the clamp of 16.
        const int settle = static_cast<int>(kRate);
        const int measure = static_cast<int>(kRate / 2);
        double inPhase = 0.0;
        double quadrature = 0.0;
        for (int n = 0; n < settle + measure; ++n) {
            const double phase = 2.0 * std::numbers::pi * hz * n / kRate;
            const float y = run(amplitude * static_cast<float>(std::sin(phase)), 0.0f).first;
            if (n >= settle) {
                inPhase += y * std::sin(phase);
                quadrature += y * std::cos(phase);
            }
        }
        return 2.0 * std::hypot(inPhase, quadrature) / measure / amplitude;
    }

    EngineBuffers buffers;
    FixedTables fixed;
    MasterFeedbackTables tables{};
    MasterFeedbackSettings m{};
    MasterFeedbackState s;
};

struct PanCase {
    float panL, panR;
    float left, right;  // expected for a source of (1, 0.25) at gain 0.5
};

class MasterFeedbackPan : public MasterFeedback, public ::testing::WithParamInterface<PanCase> {};

TEST_P(MasterFeedbackPan, SendsEachSideWhereItsPanSays)
{
    const PanCase& c = GetParam();
    setLanes(m.gains, 0.5f);
    setPan(c.panL, c.panR);
    const auto [left, right] = run(1.0f, 0.25f);
    EXPECT_FLOAT_EQ(left, c.left);
    EXPECT_FLOAT_EQ(right, c.right);
}

INSTANTIATE_TEST_SUITE_P(Pans, MasterFeedbackPan,
                         ::testing::Values(PanCase{0.0f, 1.0f, 0.5f, 0.125f},        // straight
                                           PanCase{1.0f, 0.0f, 0.125f, 0.5f},        // swapped
                                           PanCase{0.5f, 0.5f, 0.3125f, 0.3125f},    // both in the middle
                                           PanCase{0.0f, 0.0f, 0.625f, 0.0f}));      // both left

struct LevelCase {
    float source;
    bool driveOn;
    float curve;
    float added;
};

class MasterFeedbackLevel : public MasterFeedback, public ::testing::WithParamInterface<LevelCase> {};

// The expected values fit a clamp to ±16 followed, when drive is on, by c·x / (c + |x|). So 40
// clamps to 16, then gives 0.1·16 / 16.1, and 1 with curve 1 gives 0.5. The right channel gets the
// negated source and must come out negated. A second sample must match the first.
TEST_P(MasterFeedbackLevel, ClampsAtSixteenThenDrives)
{
    const LevelCase& c = GetParam();
    m.driveOn = c.driveOn;
    setLanes(m.driveCurve, c.curve);
    EXPECT_FLOAT_EQ(run(c.source, -c.source).first, c.added);
    EXPECT_FLOAT_EQ(run(c.source, -c.source).second, -c.added);
}

INSTANTIATE_TEST_SUITE_P(Levels, MasterFeedbackLevel,
                         ::testing::Values(LevelCase{10.0f, false, 1.0f, 10.0f}, LevelCase{40.0f, false, 1.0f, 16.0f},
                                           LevelCase{40.0f, true, 0.1f, 0.1f * 16.0f / 16.1f},
                                           LevelCase{1.0f, true, 1.0f, 0.5f}));

TEST_F(MasterFeedback, CutoffFollowsModulationWithinThreeOctavesAndTheClamp)
{
    // A full-depth LFO at +1 sets a target three octaves up, 5000·8 = 40 kHz, which the clamp
    // holds at 20 kHz. At -1 the target is 5000/8 = 625 Hz, and at depth 0 it is 5000 again. Each
    // stage runs one second so the glide settles.
    m.filterType = kFbBiquadLP;
    m.cutoff = 5000.0f;
    m.lfoDepth = 1.0f;
    for (int n = 0; n < 48000; ++n)
        run(0.0f, 0.0f, 1.0f);
    EXPECT_FLOAT_EQ(s.cutoffSmoothed[0], 20000.0f);  // 40 kHz target, held at the clamp
    for (int n = 0; n < 48000; ++n)
        run(0.0f, 0.0f, -1.0f);
    EXPECT_NEAR(s.cutoffSmoothed[0], 625.0f, 0.5f);  // three octaves down
    m.lfoDepth = 0.0f;
    for (int n = 0; n < 48000; ++n)
        run(0.0f, 0.0f, -1.0f);
    EXPECT_NEAR(s.cutoffSmoothed[0], 5000.0f, 1.0f);
}

struct SvfCase {
    int32_t output;
    float dc;  // where a constant input of 1 settles
};

class MasterSvfConstant : public MasterFeedback, public ::testing::WithParamInterface<SvfCase> {};

TEST_P(MasterSvfConstant, SettlesWhereTheOutputPassesDirectCurrent)
{
    // The same constant serves as both filter type and chosen output. After 0.1 s (4800 samples),
    // a constant 1 must sit within 1e-4 of the case's value.
    m.filterType = GetParam().output;
    m.svfOutput = GetParam().output;
    settleCutoff(5000.0f);
    m.cutoff = 5000.0f;
    float out = 0.0f;
    for (int n = 0; n < 4800; ++n)
        out = run(1.0f, 1.0f).first;
    EXPECT_NEAR(out, GetParam().dc, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Outputs, MasterSvfConstant,
                         ::testing::Values(SvfCase{kSvfLow, 1.0f}, SvfCase{kSvfBand, 0.0f}, SvfCase{kSvfHigh, 0.0f}));

// Per sample the band state integrates four times and the low state five times at the
// oversampled rate, so well below the Nyquist frequency the filter is the analogue section
// w^2 / (s^2 + q s + w^2) (low), s / (...) (band), s^2 / (...) (high) with w^2 = 5/4, s in
// units of the set cutoff.
double analogueSvfGain(int32_t output, double ratio, double q)
{
    // Evaluates the section at s = j·ratio. At the cutoff (ratio 1) the denominator is 1.25 - 1 +
    // j·q = 0.25 + j·q. With q = 2, the low output's gain is 1.25 / |0.25 + 2j| ≈ 0.62, about -4.2
    // dB.
    const std::complex<double> s(0.0, ratio);
    const double w2 = 1.25;
    const std::complex<double> denominator = s * s + q * s + w2;
    const std::complex<double> numerator = output == kSvfLow ? w2 : (output == kSvfBand ? s : s * s);
    return std::abs(numerator / denominator);
}

struct ResponseCase {
    int32_t output;
    float q;
};

class MasterSvfResponse : public MasterFeedback, public ::testing::WithParamInterface<ResponseCase> {};

TEST_P(MasterSvfResponse, FollowsTheAnalogueSection)
{
    const ResponseCase& c = GetParam();
    m.filterType = c.output;
    m.svfOutput = c.output;
    setLanes(m.filterQ, c.q);
    m.cutoff = 1000.0f;
    // Ratios run from two octaves below to two octaves above the cutoff, each compared in decibels
    // within 1 dB. The cutoff is reset before each ratio, so no glide is measured.
    for (double ratio : {0.25, 0.5, 1.0, 2.0, 4.0}) {
        settleCutoff(1000.0f);
        const double expected = 20.0 * std::log10(analogueSvfGain(c.output, ratio, c.q));
        const double measured = 20.0 * std::log10(measuredGain(1000.0 * ratio));
        EXPECT_NEAR(measured, expected, 1.0) << "at " << ratio << " x cutoff";
    }
}

INSTANTIATE_TEST_SUITE_P(Designs, MasterSvfResponse,
                         ::testing::Values(ResponseCase{kSvfLow, 2.0f}, ResponseCase{kSvfLow, 0.5f},
                                           ResponseCase{kSvfBand, 2.0f}, ResponseCase{kSvfBand, 0.5f},
                                           ResponseCase{kSvfHigh, 2.0f}, ResponseCase{kSvfHigh, 0.5f}));

// The bilinear designs of the tap filters, with K = tan(pi fc / fs).
double biquadGain(int32_t type, double hz, double cutoff, double q)
{
    // At a 2 kHz cutoff and 48 kHz, K = tan(π/24) ≈ 0.1317.
    const double k = std::tan(std::numbers::pi * cutoff / kRate);
    const std::complex<double> z = std::polar(1.0, 2.0 * std::numbers::pi * hz / kRate);
    const std::complex<double> zi = 1.0 / z;
    const double a0 = 1.0 + k / q + k * k;
    double b0, b1, b2;
    if (type == kFbBiquadLP) {
        b0 = k * k; b1 = 2.0 * k * k; b2 = k * k;
    } else if (type == kFbBiquadBP) {
        b0 = k / q; b1 = 0.0; b2 = -k / q;
    } else {
        b0 = 1.0; b1 = -2.0; b2 = 1.0;
    }
    const double a1 = 2.0 * (k * k - 1.0);
    const double a2 = 1.0 - k / q + k * k;
    // The response is evaluated at z = e^{jω} with a0 left undivided, which the ratio does not
    // mind. At z = 1 the low-pass gives 4K² over a0 + a1 + a2 = 4K², a gain of 1. At z = -1 the
    // high-pass gives 4 over 4.
    return std::abs((b0 + b1 * zi + b2 * zi * zi) / (a0 + a1 * zi + a2 * zi * zi));
}

class MasterBiquadResponse : public MasterFeedback, public ::testing::WithParamInterface<ResponseCase> {};

TEST_P(MasterBiquadResponse, MatchesTheBilinearDesign)
{
    const ResponseCase& c = GetParam();
    m.filterType = c.output;
    setLanes(m.filterQ, c.q);
    m.cutoff = 2000.0f;
    // Five frequencies from 250 Hz to 12 kHz around a 2 kHz cutoff must land within 0.2 dB. The
    // state-variable filter is allowed 1 dB against its analogue model.
    for (double hz : {250.0, 1000.0, 2000.0, 4000.0, 12000.0}) {
        settleCutoff(2000.0f);
        const double expected = 20.0 * std::log10(biquadGain(c.output, hz, 2000.0, c.q));
        const double measured = 20.0 * std::log10(measuredGain(hz));
        EXPECT_NEAR(measured, expected, 0.2) << "at " << hz << " Hz";
    }
}

INSTANTIATE_TEST_SUITE_P(Designs, MasterBiquadResponse,
                         ::testing::Values(ResponseCase{kFbBiquadLP, 0.7071f}, ResponseCase{kFbBiquadLP, 4.0f},
                                           ResponseCase{kFbBiquadBP, 0.7071f}, ResponseCase{kFbBiquadBP, 8.0f},
                                           ResponseCase{kFbBiquadHP, 0.7071f}, ResponseCase{kFbBiquadHP, 4.0f}));

struct LoudCase {
    const char* name;
    float q;
    // input gets the sample index and a seed it may advance; name becomes the case's test name.
    float (*input)(int n, uint32_t& seed);
};

class MasterSvfLoud : public MasterFeedback, public ::testing::WithParamInterface<LoudCase> {};

// Loud input near the top of the range would drive the band state's cubic term past the point
// where it pulls the state back; the state stays bounded and the output finite.
TEST_P(MasterSvfLoud, BandStateStaysBounded)
{
    // The band output at a 20 kHz cutoff, with q as low as 0.2512 for two inputs. The first sample
    // that breaks a bound stops the case, and the message names that sample.
    m.filterType = kFbSVFBP;
    m.svfOutput = kSvfBand;
    setLanes(m.filterQ, GetParam().q);
    m.cutoff = 20000.0f;
    settleCutoff(20000.0f);
    uint32_t seed = 1;
    for (int n = 0; n < 48000; ++n) {
        const float x = GetParam().input(n, seed);
        const auto [left, right] = run(x, -x);
        ASSERT_TRUE(std::isfinite(left) && std::isfinite(right)) << "at sample " << n;
        ASSERT_LE(std::fabs(s.svfBand[0]), 4.0f) << "at sample " << n;
        ASSERT_TRUE(std::isfinite(s.svfLow[0]) && std::isfinite(s.svfHigh[0])) << "at sample " << n;
    }
}

float noise16(int, uint32_t& seed)
{
    // Linear congruential step. The top 24 bits over 2^23 give [0, 2), so the result spans [-16,
    // 16).
    seed = seed * 1664525u + 1013904223u;
    return 16.0f * (static_cast<float>(seed >> 8) / 8388608.0f - 1.0f);
}
float constant4(int, uint32_t&) { return 4.0f; }
// Flips sign each sample, -16 at even n and 16 at odd, the highest frequency the rate carries.
float alternating16(int n, uint32_t&) { return n % 2 ? 16.0f : -16.0f; }

INSTANTIATE_TEST_SUITE_P(Inputs, MasterSvfLoud,
                         ::testing::Values(LoudCase{"noise", 0.2512f, noise16}, LoudCase{"constant", 2.0f, constant4},
                                           LoudCase{"alternating", 0.2512f, alternating16}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
