#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine_rig.h"

namespace {

constexpr int32_t kTapDelay = 2000;

float peakOf(const std::vector<float>& channel, size_t from, size_t to)
{
    float peak = 0.0f;
    for (size_t n = from; n < to; ++n)
        peak = std::max(peak, std::fabs(channel[n]));
    return peak;
}

// One tap at kTapDelay, the reverb on at full amount with the given type and variation; in TAP mode
// the tap sends everything to it.
void reverbOn(EngineRig& rig, bool outMode, float type = 1.0f, float variation = 1.0f)
{
    EngineParams& p = *rig.params;
    setQuietMix(p);
    playTap(p, 0, kTapDelay);
    p.reverb.reverbActive.store(1.0f);
    p.reverb.reverbOutMode.store(outMode ? 1.0f : 0.0f);
    p.reverb.reverbType.store(type);
    p.reverb.reverbVariation.store(variation);
    p.reverb.reverbDamping.store(0.5f);
    p.master.masterTargets.store(3, 1.0f);
    if (!outMode) {
        p.reverb.tapSendGains.store(0, 1.0f);
        p.reverb.tapKeepGains.store(0, 0.0f);
    }
    rig.engine->setupReverb();
    rig.settle(2.0);
}

TEST(ReverbStage, TapModeHearsOnlyTheSends)
{
    EngineRig rig;
    reverbOn(rig, false);
    const StereoBuffer out = rig.process(impulse(20000, 0));
    EXPECT_LT(peakOf(out.left, 0, kTapDelay), 1e-6f);  // the input itself never reaches it
    EXPECT_GT(peakOf(out.left, kTapDelay, 20000), 1e-3f);
    EXPECT_GT(peakOf(out.left, 15000, 20000), 1e-5f);  // a tail, not an echo
}

TEST(ReverbStage, OutModeHearsTheWholeMix)
{
    EngineRig rig;
    reverbOn(rig, true);
    rig.params->master.masterTargets.store(2, 1.0f);  // dry in the mix
    rig.settle(1.0);
    const StereoBuffer out = rig.process(impulse(20000, 0));
    EXPECT_GT(peakOf(out.left, 1, kTapDelay), 1e-3f);  // the dry impulse's tail before the tap's echo
    EXPECT_GT(peakOf(out.left, 15000, 20000), 1e-5f);
}

TEST(ReverbStage, ZeroAmountLeavesTheTapsAsTheyWere)
{
    EngineRig rig;
    reverbOn(rig, false);
    rig.params->master.masterTargets.store(3, 0.0f);
    rig.settle(2.0);
    const StereoBuffer out = rig.process(impulse(4000, 0));
    EXPECT_NEAR(out.left[kTapDelay], 1.0f, 1e-3f);
    EXPECT_LT(peakOf(out.left, kTapDelay + 1, 4000), 1e-3f);
}

// Set-ups between blocks, as a MIDI change on the audio thread makes them, and damping changes:
// a set-up restarts the network from silence, so the output stays within what each network gives
// from its start and in steady state.
TEST(ReverbStage, ChangesWhileRunningStayWithinWhatTheNetworksGive)
{
    struct Setting {
        float type, variation, damping;
    };
    const Setting settings[] = {{0, 0, 0.5f}, {1, 0, 0.1f}, {0, 1, 0.9f}, {1, 1, 0.5f}};
    StereoBuffer tone(48000);
    for (size_t n = 0; n < tone.frames(); ++n)
        tone.left[n] = tone.right[n] = 0.5f * std::sin(2.0f * 3.14159265f * 440.0f * n / 44100.0f);

    float referencePeak = 0.0f;
    for (const Setting& s : settings) {
        EngineRig rig;
        reverbOn(rig, true, s.type, s.variation);
        rig.params->master.masterTargets.store(2, 1.0f);
        rig.params->reverb.reverbDamping.store(s.damping);
        rig.engine->setReverbDamping();
        for (int pass = 0; pass < 2; ++pass) {
            const StereoBuffer out = rig.process(tone);
            referencePeak = std::max(referencePeak, peakOf(out.left, 0, out.frames()));
        }
    }

    EngineRig rig;
    reverbOn(rig, true);
    rig.params->master.masterTargets.store(2, 1.0f);
    rig.process(tone);
    float changingPeak = 0.0f;
    for (int round = 0; round < 40; ++round) {
        const Setting& s = settings[round % 4];
        EngineParams& p = *rig.params;
        p.reverb.reverbDamping.store(s.damping);
        if (round % 2) {
            rig.engine->setReverbDamping();
        } else {
            p.reverb.reverbType.store(s.type);
            p.reverb.reverbVariation.store(s.variation);
            rig.engine->setupReverb();
        }
        const StereoBuffer out = rig.process(StereoBuffer(tone), 256);
        for (size_t n = 0; n < out.frames(); n += 1)
            ASSERT_TRUE(std::isfinite(out.left[n]) && std::isfinite(out.right[n]));
        changingPeak = std::max(changingPeak, peakOf(out.left, 0, out.frames()));
    }
    EXPECT_LE(changingPeak, 1.1f * referencePeak);
}

struct ClearCase {
    const char* name;
    void (*stop)(EngineParams&, Engine&);
};

class ReverbClearing : public ::testing::TestWithParam<ClearCase> {};

// A panic or a power-off passes one block through and clears the reverb and the feedback signals:
// nothing of the tail or of a circulating repeat sounds once processing starts again.
TEST_P(ReverbClearing, LeavesNoTailAfterThePassThroughBlock)
{
    EngineRig rig;
    reverbOn(rig, true);
    EngineParams& p = *rig.params;
    p.master.masterTargets.store(2, 1.0f);
    p.routing.tapFeedbackGains.store(0, 0.5f);
    p.routing.tapFeedbackSource.store(0, kFeedbackPost);
    rig.settle(0.5);
    rig.process(impulse(20000, 0));
    p.tapChain.tapOn.store(0, 0.0f);
    p.tapChain.tapOnGains.store(0, 0.0f);

    GetParam().stop(p, *rig.engine);
    rig.process(StereoBuffer(kTapDelay + 10), 256);  // passes through, the lines fall silent
    p.master.power.store(1.0f);
    const StereoBuffer out = rig.process(StereoBuffer(4096));
    EXPECT_LT(peakOf(out.left, 0, out.frames()), 1e-6f);
    EXPECT_LT(peakOf(out.right, 0, out.frames()), 1e-6f);
}

INSTANTIATE_TEST_SUITE_P(Stops, ReverbClearing,
                         ::testing::Values(ClearCase{"panic", [](EngineParams&, Engine& e) { e.setPanic(true); }},
                                           ClearCase{"powerOff",
                                                     [](EngineParams& p, Engine&) {
                                                         p.master.power.store(0.0f);
                                                         p.requests.flushPending.store(true);
                                                     }}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
