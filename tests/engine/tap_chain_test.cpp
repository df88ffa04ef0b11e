// Taps as a listener meets them: where echoes land, how loud, on which side, how a delay edit
// fades, and what the three routines do differently.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <ostream>
#include <string>

#include "engine_rig.h"

namespace {

// Four one-pole smoothers in single precision (input, tap gain, balance, wet) each settle within
// a few 1e-5 of their target, never exactly on it.
constexpr float kSettled = 5e-4f;

class TapDelay : public ::testing::TestWithParam<int32_t> {};

TEST_P(TapDelay, PutsTheEchoAtExactlyThatSample)
{
    EngineRig rig;
    setQuietMix(*rig.params);
    const int32_t delay = GetParam() < 0 ? rig.params->frame.lineLength.load() : GetParam();
    playTap(*rig.params, 0, delay);
    rig.settle(0.5);

    const StereoBuffer out = rig.process(impulse(static_cast<size_t>(delay) + 100, 10));
    EXPECT_EQ(peakIndex(out.left), static_cast<size_t>(delay) + 10);
    EXPECT_NEAR(out.left[static_cast<size_t>(delay) + 10], 1.0f, kSettled);
    EXPECT_NEAR(out.right[static_cast<size_t>(delay) + 10], 1.0f, kSettled);
}

// 0 reads the frame written in the same sample; -1 stands for the whole line (eight seconds).
INSTANTIATE_TEST_SUITE_P(Delays, TapDelay, ::testing::Values(0, 1, 1000, 11025, -1));

TEST(TapDelay, BeyondTheLineIsHeldAtItsEnd)
{
    EngineRig rig;
    setQuietMix(*rig.params);
    playTap(*rig.params, 0, 1 << 30);
    rig.settle(0.5);
    const StereoBuffer out = rig.process(impulse(352800 + 100, 10));
    EXPECT_EQ(peakIndex(out.left), 352810u);
}

TEST(TapChain, SumsTapsWithTheirGains)
{
    EngineRig rig;
    EngineParams& p = *rig.params;
    setQuietMix(p);
    playTap(p, 0, 100);
    playTap(p, 1, 200);
    p.tapChain.tapGains.store(1, 0.25f);
    playTap(p, 6, 300);  // tap 7: the eight-tap routine
    p.tapChain.tapGains.store(6, 4.0f);
    rig.settle(0.5);
    const StereoBuffer out = rig.process(impulse(400, 0));
    EXPECT_NEAR(out.left[100], 1.0f, kSettled);
    EXPECT_NEAR(out.left[200], 0.25f, kSettled);
    EXPECT_NEAR(out.left[300], 4.0f, 4 * kSettled);
    EXPECT_EQ(out.left[150], 0.0f);
}

struct WidthCase {
    const char* name;
    float direct;
    float cross;
    float balanceLeft;  // targets, 0.5 is the middle
    float balanceRight;
};

void PrintTo(const WidthCase& c, std::ostream* out)
{
    *out << c.name;
}

class WidthAndBalance : public ::testing::TestWithParam<WidthCase> {};

// A left-only impulse: each output side shows (direct x own + cross x other) x balance.
TEST_P(WidthAndBalance, MixTheChannels)
{
    const WidthCase& c = GetParam();
    EngineRig rig;
    EngineParams& p = *rig.params;
    setQuietMix(p);
    playTap(p, 0, 50);
    p.tapChain.tapWidthDirect.store(0, c.direct);
    p.tapChain.tapWidthCross.store(0, c.cross);
    p.tapChain.tapBalanceTargetLeft.store(0, c.balanceLeft);
    p.tapChain.tapBalanceTargetRight.store(0, c.balanceRight);
    rig.settle(0.5);
    StereoBuffer in(100);
    in.left[0] = 1.0f;
    const StereoBuffer out = rig.process(in);
    EXPECT_NEAR(out.left[50], c.direct * c.balanceLeft, kSettled);
    EXPECT_NEAR(out.right[50], c.cross * c.balanceRight, kSettled);
}

// Weights of the width curve at its characteristic points, and the balance targets of a pan.
INSTANTIATE_TEST_SUITE_P(
    Table, WidthAndBalance,
    ::testing::Values(WidthCase{"normal stereo", 2.0f, 0.0f, 0.5f, 0.5f}, WidthCase{"mono", 1.0f, 1.0f, 0.5f, 0.5f},
                      WidthCase{"swapped", 0.0f, 2.0f, 0.5f, 0.5f},
                      WidthCase{"swapped and widened", -1.494075f, 2.496449f, 0.5f, 0.5f},
                      WidthCase{"widened", 2.496449f, -1.494075f, 0.5f, 0.5f},
                      WidthCase{"panned left", 2.0f, 0.0f, 0.5f, 0.25f},
                      WidthCase{"panned right", 0.0f, 2.0f, 0.25f, 0.5f}));

// The fade of a delay edit: fadeHold frames of silence, then a rise of 2 / fs per frame.
class DelayFade : public ::testing::TestWithParam<float> {};

TEST_P(DelayFade, HoldsSilenceThenRisesOverHalfASecond)
{
    const float rate = GetParam();
    const auto hold = static_cast<size_t>(rate) / 2;
    EngineRig rig(rate);
    EngineParams& p = *rig.params;
    setQuietMix(p);
    playTap(p, 0, 10);
    StereoBuffer dc(static_cast<size_t>(rate) / 2);
    std::fill(dc.left.begin(), dc.left.end(), 1.0f);
    rig.process(dc, 512);

    rig.engine->restartDelayFade(0);
    StereoBuffer longDc(2 * hold + 1000);
    std::fill(longDc.left.begin(), longDc.left.end(), 1.0f);
    const StereoBuffer out = rig.process(longDc, 512);
    for (size_t i = 0; i < hold; ++i)
        ASSERT_EQ(out.left[i], 0.0f) << i;
    const float step = 2.0f / rate;
    for (size_t i = hold; i < out.frames(); i += 97)
        ASSERT_NEAR(out.left[i], std::min(1.0f, static_cast<float>(i - hold + 1) * step), 2e-3f) << i;
    EXPECT_NEAR(out.left[2 * hold + 500], 1.0f, kSettled);
}

INSTANTIATE_TEST_SUITE_P(Rates, DelayFade, ::testing::Values(44100.0f, 48000.0f));

TEST(DelayFade, AnotherEditHoldsAFadeInProgress)
{
    EngineRig rig;
    EngineParams& p = *rig.params;
    setQuietMix(p);
    playTap(p, 0, 10);
    StereoBuffer dc(22050 + 11025);
    std::fill(dc.left.begin(), dc.left.end(), 1.0f);
    rig.process(dc, 512);
    rig.engine->restartDelayFade(0);
    const StereoBuffer firstPart = rig.process(dc, 512);  // hold, then a quarter second of rise
    const float reached = firstPart.left.back();
    EXPECT_NEAR(reached, 0.5f, 0.01f);

    rig.engine->restartDelayFade(1);  // tap 2 is off, yet its edit restarts the common hold
    const StereoBuffer held = rig.process(dc, 512);
    EXPECT_NEAR(held.left[100], reached, 1e-4f);
    EXPECT_NEAR(held.left[22000], reached, 1e-4f);
    EXPECT_GT(held.left.back(), reached + 0.4f);
}

// While every tap of 5-8 is off only taps 1-4 run: the upper taps' fades stand still, and an
// edit made meanwhile fades in once the eight-tap routine takes over.
TEST(Routines, UpperTapsWaitWhileOnlyFourRun)
{
    for (bool eightRunning : {false, true}) {
        EngineRig rig;
        EngineParams& p = *rig.params;
        setQuietMix(p);
        if (eightRunning)
            p.tapChain.upperTapsActive.store(true);  // as when tap 6 is on
        p.timing.tapDelaySamples.store(4, 10);
        rig.settle(0.2);
        rig.engine->restartDelayFade(4);
        StereoBuffer dc(2 * 44100);
        std::fill(dc.left.begin(), dc.left.end(), 1.0f);
        rig.process(dc, 512);

        playTap(p, 4, 10);
        const StereoBuffer out = rig.process(dc, 512);
        if (eightRunning) {
            EXPECT_NEAR(out.left[2000], 1.0f, kSettled);
        } else {
            EXPECT_LT(out.left[2000], 0.2f);  // rising from 0 now
            EXPECT_GT(out.left[2000], 0.0f);
            EXPECT_NEAR(out.left[30000], 1.0f, kSettled);
        }
    }
}

// A tap switched off in the usual routines stops sounding but its line keeps the input; in
// MultiFB an off tap's line gets no input and its output is not gated.
TEST(Routines, SwitchesGateTheOutputOrTheInput)
{
    for (bool multiFeedback : {false, true}) {
        EngineRig rig;
        EngineParams& p = *rig.params;
        setQuietMix(p);
        p.routing.multiFbActive.store(multiFeedback);
        playTap(p, 0, 1000);
        playTap(p, 1, 1000);
        p.tapChain.tapBalanceTargetRight.store(0, 0.0f);  // tap 1 on the left only
        p.tapChain.tapBalanceTargetLeft.store(1, 0.0f);   // tap 2 on the right only
        p.tapChain.tapOn.store(1, 0.0f);
        p.tapChain.tapOnGains.store(1, 0.0f);
        rig.settle(0.5);
        rig.process(impulse(500, 0));
        // Tap 1 off after its input went in; tap 2 on after its input would have gone in.
        p.tapChain.tapOnGains.store(0, 0.0f);
        p.tapChain.tapOnGains.store(1, 1.0f);
        const StereoBuffer out = rig.process(StereoBuffer(1000));
        const float tap1 = out.left[500];
        const float tap2 = out.right[500];
        if (multiFeedback) {
            EXPECT_NEAR(tap1, 1.0f, kSettled);
            EXPECT_EQ(tap2, 0.0f);
        } else {
            EXPECT_EQ(tap1, 0.0f);
            EXPECT_NEAR(tap2, 1.0f, kSettled);
        }
    }
}

TEST(TapChain, ClampsEveryTapAndTheBusAtSixteen)
{
    EngineRig rig;
    EngineParams& p = *rig.params;
    setQuietMix(p);
    p.master.masterTargets.store(0, 4.0f);
    for (int tap = 0; tap < 8; ++tap) {
        playTap(p, tap, 5);
        p.tapChain.tapGains.store(tap, 4.0f);
    }
    rig.settle(0.5);
    StereoBuffer loud(2000);
    std::fill(loud.left.begin(), loud.left.end(), 100.0f);
    std::fill(loud.right.begin(), loud.right.end(), -100.0f);
    const StereoBuffer out = rig.process(loud);
    EXPECT_NEAR(out.left.back(), 16.0f, 16 * kSettled);
    EXPECT_NEAR(out.right.back(), -16.0f, 16 * kSettled);

    // The reverb send is not clamped: with the reverb on in TAP mode (its set-up not built, so
    // it hands its input back) all eight clamped taps reach the bus through it.
    p.reverb.reverbActive.store(1.0f);
    p.reverb.tapSendGains.fill(1.0f);
    p.reverb.tapKeepGains.fill(0.0f);
    const StereoBuffer sent = rig.process(loud);
    EXPECT_NEAR(sent.left.back(), 128.0f, 128 * kSettled);
}

TEST(TapChain, DryPathCarriesInputAndOutputGains)
{
    EngineRig rig;
    EngineParams& p = *rig.params;
    setQuietMix(p);
    playTap(p, 0, 100);
    p.master.masterTargets.store(0, 2.0f);  // input gain
    p.master.masterTargets.store(1, 0.0f);  // wet
    p.master.masterTargets.store(2, 3.0f);  // dry
    rig.settle(1.0);
    const StereoBuffer out = rig.process(impulse(200, 5, 0.5f));
    EXPECT_NEAR(out.left[5], 3.0f, 3 * kSettled);
    EXPECT_EQ(out.left[105], 0.0f);
}

TEST(TapChain, GainChangesGlideAtSevenAndAHalfHertz)
{
    EngineRig rig;
    EngineParams& p = *rig.params;
    setQuietMix(p);
    playTap(p, 0, 0);
    StereoBuffer dc(44100);
    std::fill(dc.left.begin(), dc.left.end(), 1.0f);
    rig.process(dc);
    p.tapChain.tapGains.store(0, 0.0f);
    const StereoBuffer out = rig.process(dc);
    // One pole at 7.5 Hz: after n frames the gain is pole^n; the master lane is settled.
    const double pole = std::exp(-2.0 * 3.141592653589793 * 7.5 / 44100.0);
    for (size_t n : {1u, 100u, 2000u, 10000u})
        EXPECT_NEAR(out.left[n - 1], std::pow(pole, double(n)), kSettled) << n;
}

// The master module may run one frame late, beside the next frame's taps, while every tap reads
// at least two frames back; a tap closer to the write position keeps it in step. Either way the
// output must be the same. Seven taps play; the eighth is silent and only its delay decides
// which way the module runs.
struct LagCase {
    const char* name;
    int32_t firstDelay;  // tap 1's; the others follow at a spacing of one frame
    int32_t source;      // MasterFeedbackSource
    int32_t filterType;  // the module's filter, or -1 for none
    int32_t envelopeFrom;
};

void PrintTo(const LagCase& c, std::ostream* os)
{
    *os << c.name;
}

StereoBuffer playWithSilentTapAt(const LagCase& c, int32_t silentDelay)
{
    EngineRig rig;
    EngineParams& p = *rig.params;
    setQuietMix(p);
    for (int tap = 0; tap < 7; ++tap) {
        playTap(p, tap, c.firstDelay + tap);
        p.tapChain.tapGains.store(tap, 0.5f);
        setTapFilter(p, tap, tap % 9, 400.0f + 700.0f * tap, 1.2f, 1.5f);
        setTapDrive(p, tap, tap % 2 == 0, 0.6f);
        p.routing.tapFeedbackGains.store(tap, 0.3f);
        p.routing.tapFeedbackSource.store(tap, tap % 2 ? kFeedbackPost : kFeedbackPre);
        p.routing.multiTapSource.store(tap, tap % 3 ? kFeedbackPost : kFeedbackPre);
    }
    p.timing.tapDelaySamples.store(7, silentDelay);
    setLfo(p, kWaveSine, 3.0f, rig.rate());
    p.envelope.envelopeSource.store(c.envelopeFrom);
    p.routing.masterFeedbackSource.store(c.source);
    p.routing.feedbackSourceTap.store(2);
    p.routing.feedbackActive.store(1.0f);
    p.feedbackModule.feedbackGains.fill(0.5f);
    const float pan[4] = {0.8f, 0.3f, 0.2f, 0.7f};
    for (int lane = 0; lane < 4; ++lane)
        p.feedbackModule.feedbackPanMatrix.store(lane, pan[lane]);
    p.feedbackModule.feedbackFilterOn.store(c.filterType >= 0 ? 1.0f : 0.0f);
    p.feedbackModule.feedbackFilterType.store(c.filterType);
    p.feedbackModule.feedbackFilterQ.fill(0.6f);
    p.feedbackModule.feedbackCutoff.store(2000.0f);
    p.feedbackModule.feedbackLfoDepth.store(0.4f);
    p.feedbackModule.feedbackDriveOn.store(1.0f);
    p.feedbackModule.feedbackDriveCurve.fill(0.7f);

    StereoBuffer input(8000);
    uint32_t state = 99;
    for (size_t n = 0; n < input.frames(); ++n) {
        state = state * 1664525u + 1013904223u;
        input.left[n] = static_cast<float>(state >> 8) / 16777216.0f - 0.5f;
        input.right[n] = n % 64 < 32 ? 0.0f : input.left[n];
    }
    // Blocks of 100 frames: chunks of 32 and a shorter one in every block.
    return rig.process(input, 100);
}

class ModuleLag : public ::testing::TestWithParam<LagCase> {};

TEST_P(ModuleLag, SoundsAsTheModuleInStep)
{
    const StereoBuffer inStep = playWithSilentTapAt(GetParam(), 1);
    const StereoBuffer lagging = playWithSilentTapAt(GetParam(), 600);
    // Compared by value: the silent tap adds +0 or -0 as its reads' signs fall.
    EXPECT_EQ(inStep.left, lagging.left);
    EXPECT_EQ(inStep.right, lagging.right);
    EXPECT_GT(*std::max_element(lagging.left.begin(), lagging.left.end()), 0.05f);
}

INSTANTIATE_TEST_SUITE_P(
    Delays, ModuleLag,
    ::testing::Values(LagCase{"TwoFramesSelectedTapSvf", 2, kMasterFromSelectedTap, kFbSVFBP, kEnvelopeFromInput},
                      LagCase{"TwoFramesSumsBiquad", 2, kMasterFromMultiTapSum, kFbBiquadLP, kEnvelopeFromInput},
                      LagCase{"AroundAChunkSumsSvf", 29, kMasterFromMultiTapSum, kFbSVFLP, kEnvelopeFromInput},
                      LagCase{"AroundAChunkSelectedTapNoFilter", 30, kMasterFromSelectedTap, -1, kEnvelopeFromInput},
                      LagCase{"TwoFramesFramewiseSvf", 2, kMasterFromMultiTapSum, kFbSVFHP, kEnvelopeFromOutput}),
    [](const ::testing::TestParamInfo<LagCase>& info) { return std::string(info.param.name); });

}  // namespace
