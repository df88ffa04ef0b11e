/*
 * Checks that the AVX and AVX2 builds of the engine's frame loop give the same output, bit for
 * bit, as the SSE2 build. Each case sets up a rig through configure, with all taps filtered,
 * driven, modulated and fed back, plus an optional master feedback module and reverb. It then
 * plays the same noise through it with play, which changes a few parameters halfway. The SSE2 rig
 * is the reference, and each wider build this processor can run gets a fresh rig and must match it
 * exactly. Builds the processor cannot run are skipped, and so is the whole test when none is
 * left.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>

#include "engine/avx_support.h"
#include "engine_rig.h"

namespace {

struct ChainCase {
    const char* name;
    int taps;              // 4 or 8
    bool multiFeedback;    // taps gate their input, no fades
    int32_t filterType;    // master module filter: FeedbackFilterType, or -1 for the module off
    int32_t reverb;        // ReverbAlgorithm, or -1 for none
    bool reverbOut;        // OUT placement
    int32_t envelopeFrom;  // EnvelopeSource
    // Only the two "ModuleLate" cases set this to false.
    bool readsWrittenFrame = true;  // tap 2 at delay 0; else 2, and the module runs a frame late
};

// Every tap filtered and driven, modulated, feeding back; tap 2 reads the frame being written or
// two frames back.
void configure(EngineRig& rig, const ChainCase& c)
{
    EngineParams& p = *rig.params;
    setQuietMix(p);
    p.master.masterTargets.store(2, 0.4f);
    for (int tap = 0; tap < c.taps; ++tap) {
        // Tap 2 reads at 0 or 2, and every other tap at 700 + 1300 · tap, so tap 0 reads at 700
        // and tap 7 at 9800.
        playTap(p, tap, tap == 2 ? (c.readsWrittenFrame ? 0 : 2) : 700 + 1300 * tap);
        p.tapChain.tapGains.store(tap, 0.3f + 0.05f * tap);
        // tap % 9 gives each of up to eight taps its own filter type, 0 to 7; cutoffs rise from
        // 300 to 6600 and Q from 0.8 to 2.9.
        setTapFilter(p, tap, tap % 9, 300.0f + 900.0f * tap, 0.8f + 0.3f * tap, 1.5f);
        setTapDrive(p, tap, tap % 2 == 0, 0.6f);
        p.routing.tapFeedbackGains.store(tap, 0.25f);
        // Taps 0, 3 and 6 feed back from kFeedbackPost, the rest from kFeedbackPre.
        p.routing.tapFeedbackSource.store(tap, tap % 3 == 0 ? kFeedbackPost : kFeedbackPre);
        p.tapFilter.tapLfoDepth.store(tap, 0.4f);
        p.tapFilter.tapEnvDepth.store(tap, 0.3f);
        p.tapFilter.tapLfoSource.store(tap, tap % 2);
        p.reverb.tapSendGains.store(tap, 0.3f);
    }
    p.routing.multiFbActive.store(c.multiFeedback);
    setLfo(p, kWaveTriangle, 2.5f, rig.rate(), 0.5f);
    p.envelope.envelopeSource.store(c.envelopeFrom);
    p.envelope.envelopeFastCoef.store(0.003f);
    p.envelope.envelopeSlowCoef.store(0.0003f);
    // With -1 the whole master feedback block is skipped and the module keeps the rig's settings.
    if (c.filterType >= 0) {
        p.routing.masterFeedbackSource.store(kMasterFromSelectedTap);
        p.routing.feedbackSourceTap.store(1);
        p.routing.feedbackActive.store(1.0f);
        p.feedbackModule.feedbackGains.fill(0.6f);
        const float pan[4] = {0.9f, 0.2f, 0.1f, 0.8f};
        for (int lane = 0; lane < 4; ++lane)
            p.feedbackModule.feedbackPanMatrix.store(lane, pan[lane]);
        p.feedbackModule.feedbackFilterOn.store(1.0f);
        p.feedbackModule.feedbackFilterType.store(c.filterType);
        p.feedbackModule.feedbackFilterQ.fill(0.7f);
        p.feedbackModule.feedbackCutoff.store(1500.0f);
        p.feedbackModule.feedbackLfoDepth.store(0.3f);
        p.feedbackModule.feedbackDriveOn.store(1.0f);
        p.feedbackModule.feedbackDriveCurve.fill(0.8f);
    }
    if (c.reverb >= 0) {
        p.reverb.reverbActive.store(1.0f);
        p.reverb.reverbOutMode.store(c.reverbOut ? 1.0f : 0.0f);
        // Odd codes choose type 1 and codes of 2 or more choose variation 1, so codes 0 to 3 cover
        // the four combinations.
        p.reverb.reverbType.store(c.reverb % 2 ? 1.0f : 0.0f);
        p.reverb.reverbVariation.store(c.reverb >= 2 ? 1.0f : 0.0f);
        p.reverb.reverbDamping.store(0.4f);
        p.master.masterTargets.store(3, 0.5f);
        // Called after the reverb settings are stored, so the reverb is set up with them.
        rig.engine->setupReverb();
    }
}

StereoBuffer noise(size_t frames)
{
    StereoBuffer buffer(frames);
    // Fixed seed: every rig, whichever build it uses, gets exactly the same input.
    uint32_t state = 12345;
    for (size_t n = 0; n < frames; ++n) {
        state = state * 1664525u + 1013904223u;
        // The top 24 bits of the state, divided by 2^24, fall in [0, 1); subtracting 0.5 gives
        // [-0.5, 0.5).
        buffer.left[n] = static_cast<float>(state >> 8) / 16777216.0f - 0.5f;
        // The right channel is 0.6 times the left, so the two channels differ and both paths are
        // compared.
        buffer.right[n] = 0.6f * buffer.left[n];
    }
    return buffer;
}

// Half a second of noise while the gains glide to their targets, a change of gains and filter
// gain, then another half second.
StereoBuffer play(EngineRig& rig)
{
    const StereoBuffer input = noise(22050);
    StereoBuffer out = rig.process(input);
    EngineParams& p = *rig.params;
    // Changed between the two blocks, so the second block also covers gains and filter settings
    // changing while audio runs.
    p.tapChain.tapGains.store(0, 0.9f);
    p.tapFilter.tapFilterGain.store(3, 3.0f);
    p.tapChain.tapBalanceTargetLeft.store(1, 0.2f);
    const StereoBuffer more = rig.process(input);
    // The second block is appended to the first, so the comparison covers both halves.
    out.left.insert(out.left.end(), more.left.begin(), more.left.end());
    out.right.insert(out.right.end(), more.right.begin(), more.right.end());
    return out;
}

void PrintTo(const ChainCase& c, std::ostream* os)
{
    *os << c.name;
}

class AvxTapChain : public ::testing::TestWithParam<ChainCase> {};

// The AVX and AVX2 builds of the frame loop must sound exactly like the SSE2 one: a listener
// switching machines hears no difference, and the tests run on any of them.
TEST_P(AvxTapChain, GivesTheSameBitsAsTheSse2Loop)
{
    EngineRig plain;
    // The reference rig is forced onto the SSE2 loop whatever the processor offers.
    plain.engine->chooseTapChain(FrameLoopBuild::kSse2);
    configure(plain, GetParam());
    const StereoBuffer expected = play(plain);
    bool compared = false;
    for (const FrameLoopBuild build : {FrameLoopBuild::kAvx, FrameLoopBuild::kAvx2}) {
        // usableFrameLoop answers with another build when this one cannot run here; such builds
        // are left out.
        if (usableFrameLoop(build) != build)
            continue;
        // A fresh rig for each build, so no state carries over from the build compared before.
        EngineRig wide;
        wide.engine->chooseTapChain(build);
        configure(wide, GetParam());
        const StereoBuffer actual = play(wide);
        // sameBits compares exactly, with no tolerance.
        EXPECT_TRUE(sameBits(expected.left, actual.left)) << "frame loop build " << static_cast<int>(build);
        EXPECT_TRUE(sameBits(expected.right, actual.right)) << "frame loop build " << static_cast<int>(build);
        compared = true;
    }
    // Skipped rather than passed when neither AVX nor AVX2 could run.
    if (!compared)
        GTEST_SKIP() << "this processor has no AVX";
}

// The cases differ in tap count, multi-feedback, master filter, reverb and its placement, envelope
// source, and whether tap 2 reads the frame being written.
INSTANTIATE_TEST_SUITE_P(
    Configurations, AvxTapChain,
    ::testing::Values(ChainCase{"FourTapsPlain", 4, false, -1, -1, false, kEnvelopeFromInput},
                      ChainCase{"EightTapsSvfLegacySpring", 8, false, kFbSVFBP, kReverbLegacySpring, false,
                                kEnvelopeFromInput},
                      ChainCase{"EightTapsBiquadRefinedPlateOut", 8, false, kFbBiquadLP, kReverbRefinedPlate, true,
                                kEnvelopeFromOutput},
                      ChainCase{"MultiFeedbackLegacyPlate", 8, true, kFbSVFHP, kReverbLegacyPlate, false, 3},
                      ChainCase{"EightTapsRefinedSpring", 8, false, kFbSVFLP, kReverbRefinedSpring, false,
                                kEnvelopeFromInput},
                      ChainCase{"EightTapsModuleLate", 8, false, kFbSVFBP, kReverbRefinedPlate, false,
                                kEnvelopeFromInput, false},
                      ChainCase{"MultiFeedbackModuleLate", 8, true, kFbBiquadHP, -1, false, kEnvelopeFromInput,
                                false}),
    [](const ::testing::TestParamInfo<ChainCase>& info) { return std::string(info.param.name); });

}  // namespace
