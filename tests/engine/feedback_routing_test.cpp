#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "engine_rig.h"

namespace {

constexpr int32_t kDelay = 1000;

// Tap t feeds back `gain` of its PRE or POST signal into its own lanes (Polyrepeat, MultiFB).
void ownFeedback(EngineParams& p, int tap, float gain, FeedbackSource source)
{
    p.routing.tapFeedbackGains.store(tap, gain);
    p.routing.tapFeedbackSource.store(tap, source);
    p.routing.multiTapSource.store(tap, kFeedbackPre);
    p.routing.masterFeedbackSource.store(kMasterFromSelectedTap);
}

// The master module on at gain g, straight panning, no filter, no drive.
void straightModule(EngineParams& p, float gain)
{
    p.routing.feedbackActive.store(1.0f);
    p.feedbackModule.feedbackGains.fill(gain);
    p.feedbackModule.feedbackPanMatrix.store(0, 1.0f);
    p.feedbackModule.feedbackPanMatrix.store(1, 0.0f);
    p.feedbackModule.feedbackPanMatrix.store(2, 0.0f);
    p.feedbackModule.feedbackPanMatrix.store(3, 1.0f);
    p.feedbackModule.feedbackFilterOn.store(0.0f);
    p.feedbackModule.feedbackDriveOn.store(0.0f);
}

struct EchoCase {
    FeedbackSource point;
    float tapGain;
    float feedback;
    int32_t spacing;     // samples between successive echoes
    float ratio;         // each echo over the one before
};

class OwnFeedback : public ::testing::TestWithParam<EchoCase> {};

// PRE takes the raw read, before the tap's gain, in the same sample; POST takes the finished
// output, after the gain, one sample later.
TEST_P(OwnFeedback, EchoTrainFallsByTheFeedbackAmount)
{
    const EchoCase& c = GetParam();
    EngineRig rig;
    EngineParams& p = *rig.params;
    setQuietMix(p);
    playTap(p, 0, kDelay);
    p.tapChain.tapGains.store(0, c.tapGain);
    ownFeedback(p, 0, c.feedback, c.point);
    rig.settle(2.0);

    const StereoBuffer out = rig.process(impulse(5 * kDelay, 0));
    // The gains have settled to within 2e-4 of their targets; POST repeats carry that too.
    float expected = c.tapGain;
    for (int echo = 0; echo < 4; ++echo) {
        const auto at = static_cast<size_t>(kDelay + echo * c.spacing);
        EXPECT_NEAR(out.left[at], expected, 1e-3f * c.tapGain) << "echo " << echo;
        EXPECT_NEAR(out.right[at], expected, 1e-3f * c.tapGain) << "echo " << echo;
        if (echo > 0 && c.ratio > 0.0f) {
            EXPECT_NEAR(out.left[at] / out.left[at - static_cast<size_t>(c.spacing)], c.ratio, 2e-4f * c.ratio);
        }
        EXPECT_NEAR(out.left[at - 1], 0.0f, 1e-6f);
        EXPECT_NEAR(out.left[at + 1], 0.0f, 1e-6f);
        expected *= c.ratio;
    }
}

INSTANTIATE_TEST_SUITE_P(Points, OwnFeedback,
                         ::testing::Values(EchoCase{kFeedbackPre, 1.0f, 0.5f, kDelay, 0.5f},
                                           EchoCase{kFeedbackPre, 0.5f, 0.5f, kDelay, 0.5f},
                                           EchoCase{kFeedbackPre, 1.0f, 1.0f, kDelay, 1.0f},
                                           EchoCase{kFeedbackPost, 1.0f, 0.5f, kDelay + 1, 0.5f},
                                           EchoCase{kFeedbackPost, 0.5f, 0.5f, kDelay + 1, 0.25f},
                                           EchoCase{kFeedbackSilent, 1.0f, 0.5f, kDelay, 0.0f}));

class ZeroDelayFeedback : public ::testing::TestWithParam<int> {};

// A tap at delay 0 reads the frame being written, so it hears its own PRE feedback of that frame
// at once; its neighbour in the same line, further back, hears the impulse in its own lane only.
TEST_P(ZeroDelayFeedback, TapReadingTheWrittenFrameHearsItsOwnFeedback)
{
    const int tap = GetParam();
    EngineRig rig;
    EngineParams& p = *rig.params;
    setQuietMix(p);
    playTap(p, tap, 0);
    playTap(p, tap ^ 1, kDelay);
    ownFeedback(p, tap, 0.5f, kFeedbackPre);
    rig.settle(2.0);

    const StereoBuffer out = rig.process(impulse(2 * kDelay, 0));
    EXPECT_NEAR(out.left[0], 1.5f, 1e-3f);
    EXPECT_NEAR(out.left[1], 0.0f, 1e-6f);
    EXPECT_NEAR(out.left[kDelay], 1.0f, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(LowerAndUpperTaps, ZeroDelayFeedback, ::testing::Values(0, 6));

struct MultiTapCase {
    FeedbackSource point;
    float level;  // what the module adds for a unit impulse through tap 3 at gain 0.5
};

class MultiTapFeedback : public ::testing::TestWithParam<MultiTapCase> {};

// Tap 3 alone feeds the module, which adds into every tap's lanes one sample after its read.
TEST_P(MultiTapFeedback, ChosenTapReachesEveryLineThroughTheModule)
{
    EngineRig rig;
    EngineParams& p = *rig.params;
    setQuietMix(p);
    playTap(p, 0, 300);
    playTap(p, 2, kDelay);
    playTap(p, 5, 500);
    p.tapChain.tapGains.store(2, 0.5f);
    p.routing.masterFeedbackSource.store(kMasterFromMultiTapSum);
    p.routing.tapFeedbackGains.store(2, 0.5f);
    p.routing.multiTapSource.store(2, GetParam().point);
    straightModule(p, 1.0f);
    rig.settle(2.0);

    const StereoBuffer out = rig.process(impulse(3 * kDelay, 0));
    const float level = GetParam().level;
    EXPECT_NEAR(out.left[300], 1.0f, 1e-3f);
    EXPECT_NEAR(out.left[kDelay], 0.5f, 1e-3f);
    EXPECT_NEAR(out.left[kDelay + 1 + 300], level, 1e-3f);   // tap 1, lower line
    EXPECT_NEAR(out.right[kDelay + 1 + 500], level, 1e-3f);  // tap 6, upper line
    EXPECT_NEAR(out.left[2 * kDelay + 1], 0.5f * level, 1e-3f);
    // No own feedback: tap 3 repeats only what the module gave back.
    EXPECT_NEAR(out.left[2 * kDelay], 0.0f, 1e-6f);
}

INSTANTIATE_TEST_SUITE_P(Points, MultiTapFeedback,
                         ::testing::Values(MultiTapCase{kFeedbackPre, 0.5f}, MultiTapCase{kFeedbackPost, 0.25f}));

TEST(MasterFeedbackRouting, PolyrepeatFeedsTheSelectedTapsRawReadUnscaled)
{
    EngineRig rig;
    EngineParams& p = *rig.params;
    setQuietMix(p);
    playTap(p, 0, 300);
    playTap(p, 1, kDelay);
    p.tapChain.tapGains.store(1, 0.25f);
    p.routing.masterFeedbackSource.store(kMasterFromSelectedTap);
    p.routing.feedbackSourceTap.store(1);
    straightModule(p, 0.5f);
    rig.settle(2.0);

    const StereoBuffer out = rig.process(impulse(2 * kDelay, 0));
    // Same sample as the read: the module writes at the position tap 2 read from a delay ago.
    EXPECT_NEAR(out.left[kDelay + 300], 0.5f, 1e-3f);
    EXPECT_NEAR(out.left[kDelay + 301], 0.0f, 1e-6f);
}

class ShortDelayModule : public ::testing::TestWithParam<int32_t> {};

// The module fed from a tap one, two or three frames back writes into the frame the tap reads
// that many frames later: each echo half the one before, one delay apart. The other taps sit far
// back, so only the fed tap's delay decides how close the module's share is read again.
TEST_P(ShortDelayModule, RepeatsEveryDelay)
{
    const int32_t delay = GetParam();
    EngineRig rig;
    EngineParams& p = *rig.params;
    setQuietMix(p);
    for (int tap = 0; tap < kTapCount; ++tap)
        p.timing.tapDelaySamples.store(tap, 500);
    playTap(p, 1, delay);
    p.routing.masterFeedbackSource.store(kMasterFromSelectedTap);
    p.routing.feedbackSourceTap.store(1);
    straightModule(p, 0.5f);
    rig.settle(2.0);

    const StereoBuffer out = rig.process(impulse(200, 0), 32);
    for (int32_t n = 1; n <= 6 * delay; ++n) {
        const float expected = n % delay == 0 ? std::ldexp(1.0f, 1 - n / delay) : 0.0f;
        EXPECT_NEAR(out.left[static_cast<size_t>(n)], expected, 1e-3f) << "frame " << n;
    }
}

INSTANTIATE_TEST_SUITE_P(Delays, ShortDelayModule, ::testing::Values(1, 2, 3));

TEST(MasterFeedbackRouting, ModuleOffAddsNothing)
{
    EngineRig rig;
    EngineParams& p = *rig.params;
    setQuietMix(p);
    playTap(p, 0, kDelay);
    p.routing.masterFeedbackSource.store(kMasterFromSelectedTap);
    straightModule(p, 1.0f);
    p.routing.feedbackActive.store(0.0f);
    rig.settle(2.0);

    const StereoBuffer out = rig.process(impulse(3 * kDelay, 0));
    EXPECT_NEAR(out.left[kDelay], 1.0f, 1e-3f);
    EXPECT_NEAR(out.left[2 * kDelay], 0.0f, 1e-6f);
}

TEST(MasterFeedbackRouting, FourTapRoutineStillFeedsTheUpperLines)
{
    EngineRig rig;
    EngineParams& p = *rig.params;
    setQuietMix(p);
    playTap(p, 0, kDelay);
    p.routing.masterFeedbackSource.store(kMasterFromSelectedTap);
    straightModule(p, 1.0f);
    rig.settle(2.0);
    ASSERT_FALSE(p.tapChain.upperTapsActive.load());

    rig.process(impulse(kDelay + 10, 0));
    // Tap 5 switched on now reads its line, where the module's echo of tap 1 landed.
    playTap(p, 4, 10);
    p.routing.feedbackActive.store(0.0f);
    const StereoBuffer out = rig.process(StereoBuffer(100));
    EXPECT_GT(std::fabs(out.left[0]) + std::fabs(out.left[1]), 0.0f);
}

// A switched-off tap in MultiFB gets no input, but its own feedback keeps circulating.
TEST(MultiFeedbackRouting, OffTapKeepsRepeatingAtItsAmount)
{
    EngineRig rig;
    EngineParams& p = *rig.params;
    setQuietMix(p);
    p.routing.multiFbActive.store(true);
    playTap(p, 0, kDelay);
    ownFeedback(p, 0, 0.5f, kFeedbackPre);
    rig.settle(2.0);

    const StereoBuffer first = rig.process(impulse(kDelay + 500, 0));
    EXPECT_NEAR(first.left[kDelay], 1.0f, 1e-3f);
    p.tapChain.tapOn.store(0, 0.0f);
    p.tapChain.tapOnGains.store(0, 0.0f);
    const StereoBuffer later = rig.process(impulse(3 * kDelay, 0));  // this impulse is gated out
    EXPECT_NEAR(later.left[kDelay - 500], 0.5f, 1e-3f);
    EXPECT_NEAR(later.left[2 * kDelay - 500], 0.25f, 1e-3f);
    EXPECT_NEAR(later.left[kDelay], 0.0f, 1e-6f);
}

TEST(MasterFeedbackRouting, ResonantBandPassAtFullGainStaysBoundedForAMinuteOfLoudNoise)
{
    EngineRig rig(48000.0f);
    EngineParams& p = *rig.params;
    setQuietMix(p);
    playTap(p, 0, 4800);
    p.routing.masterFeedbackSource.store(kMasterFromSelectedTap);
    p.routing.feedbackSourceTap.store(0);
    straightModule(p, 1.0f);
    p.feedbackModule.feedbackFilterOn.store(1.0f);
    p.feedbackModule.feedbackFilterType.store(kFbSVFBP);
    p.feedbackModule.feedbackSvfOutput.store(kSvfBand);
    p.feedbackModule.feedbackFilterQ.fill(0.2512f);  // highest resonance
    p.feedbackModule.feedbackCutoff.store(20000.0f);

    uint32_t seed = 7;
    StereoBuffer noise(48000);
    float loudest = 0.0f;
    for (int second = 0; second < 60; ++second) {
        for (size_t n = 0; n < noise.frames(); ++n) {
            seed = seed * 1664525u + 1013904223u;
            noise.left[n] = 4.0f * (static_cast<float>(seed >> 8) / 8388608.0f - 1.0f);  // +12 dBFS
            noise.right[n] = -noise.left[n];
        }
        const StereoBuffer out = rig.process(noise, 512);
        for (size_t n = 0; n < out.frames(); ++n) {
            ASSERT_TRUE(std::isfinite(out.left[n]) && std::isfinite(out.right[n])) << "second " << second;
            loudest = std::max({loudest, std::fabs(out.left[n]), std::fabs(out.right[n])});
        }
    }
    EXPECT_LE(loudest, 16.0f);
    EXPECT_GT(loudest, 1.0f);

    // A filter that had run away would keep adding its clamped garbage with no source at all.
    p.feedbackModule.feedbackGains.fill(0.0f);
    rig.settle(1.0);
    const StereoBuffer after = rig.process(StereoBuffer(4800));
    EXPECT_LT(std::fabs(after.left[peakIndex(after.left)]), 1e-3f);
}

}  // namespace
