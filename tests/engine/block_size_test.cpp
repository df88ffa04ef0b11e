// How the host cuts the audio into blocks must not change a single bit of what comes out: the
// frame loop takes shortcuts that it decides once per block (filters whose cutoff and gains rest,
// glides that have arrived) and runs its stages over chunks of frames that the blocks cut, and a
// shortcut or a chunk that sounded different from frame-by-frame work would show as soon as it
// starts at another frame. Block sizes are even: the reverb's offset restarts its alternation with
// every block.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>

#include "engine/avx_support.h"
#include "engine_rig.h"

namespace {

struct BlockCase {
    const char* name;
    int taps;          // 4 or 8
    int32_t lfoWave;   // LfoWave
    int modulatedTap;  // the one tap with LFO and envelope depth, or -1
    bool module;       // the master module with its filter and drive
    int32_t reverb;    // ReverbAlgorithm, or -1
    bool multiFeedback;
    int32_t envelopeFrom = kEnvelopeFromInput;  // EnvelopeSource
};

void configure(EngineRig& rig, const BlockCase& c)
{
    EngineParams& p = *rig.params;
    setQuietMix(p);
    p.master.masterTargets.store(2, 0.3f);
    for (int tap = 0; tap < c.taps; ++tap) {
        playTap(p, tap, 500 + 900 * tap);
        p.tapChain.tapGains.store(tap, 0.4f + 0.05f * tap);
        p.tapChain.tapBalanceTargetLeft.store(tap, 0.3f + 0.02f * tap);
        setTapFilter(p, tap, tap % 9, 400.0f + 1100.0f * tap, 0.9f + 0.4f * tap, 1.8f);
        setTapDrive(p, tap, tap % 2 == 1, 0.7f);
        p.routing.tapFeedbackGains.store(tap, 0.2f);
        p.routing.tapFeedbackSource.store(tap, tap % 2 ? kFeedbackPost : kFeedbackPre);
        p.reverb.tapSendGains.store(tap, 0.3f);
    }
    p.routing.multiFbActive.store(c.multiFeedback);
    setLfo(p, c.lfoWave, 1.5f, rig.rate(), 0.4f);
    p.envelope.envelopeSource.store(c.envelopeFrom);
    p.envelope.envelopeFastCoef.store(0.003f);
    p.envelope.envelopeSlowCoef.store(0.0003f);
    if (c.modulatedTap >= 0) {
        p.tapFilter.tapLfoDepth.store(c.modulatedTap, 0.5f);
        p.tapFilter.tapEnvDepth.store(c.modulatedTap, 0.3f);
    }
    if (c.module) {
        p.routing.masterFeedbackSource.store(kMasterFromSelectedTap);
        p.routing.feedbackActive.store(1.0f);
        p.feedbackModule.feedbackGains.fill(0.5f);
        const float pan[4] = {0.9f, 0.2f, 0.1f, 0.8f};
        for (int lane = 0; lane < 4; ++lane)
            p.feedbackModule.feedbackPanMatrix.store(lane, pan[lane]);
        p.feedbackModule.feedbackFilterOn.store(1.0f);
        p.feedbackModule.feedbackFilterType.store(kFbSVFBP);
        p.feedbackModule.feedbackFilterQ.fill(0.7f);
        p.feedbackModule.feedbackCutoff.store(1500.0f);
        p.feedbackModule.feedbackLfoDepth.store(0.3f);
        p.feedbackModule.feedbackDriveOn.store(1.0f);
        p.feedbackModule.feedbackDriveCurve.fill(0.8f);
    }
    if (c.reverb >= 0) {
        p.reverb.reverbActive.store(1.0f);
        p.reverb.reverbType.store(c.reverb % 2 ? 1.0f : 0.0f);
        p.reverb.reverbVariation.store(c.reverb >= 2 ? 1.0f : 0.0f);
        p.reverb.reverbDamping.store(0.4f);
        p.master.masterTargets.store(3, 0.5f);
        rig.engine->setupReverb();
    }
}

// A multiple of every block size below, so each change lands on the same frame.
constexpr size_t kSegment = 22528;

StereoBuffer noise()
{
    StereoBuffer buffer(kSegment);
    uint32_t state = 777;
    for (size_t n = 0; n < kSegment; ++n) {
        state = state * 1664525u + 1013904223u;
        buffer.left[n] = static_cast<float>(state >> 8) / 16777216.0f - 0.5f;
        buffer.right[n] = 0.5f * buffer.left[n];
    }
    return buffer;
}

void append(StereoBuffer& to, const StereoBuffer& more)
{
    to.left.insert(to.left.end(), more.left.begin(), more.left.end());
    to.right.insert(to.right.end(), more.right.begin(), more.right.end());
}

// From construction, while every glide settles; then a cutoff moves alone, then gains move, each
// settling again.
StereoBuffer play(const BlockCase& c, int32_t blockSize, FrameLoopBuild build)
{
    EngineRig rig;
    rig.engine->chooseTapChain(build);
    configure(rig, c);
    const StereoBuffer input = noise();
    StereoBuffer out = rig.process(input, blockSize);
    append(out, rig.process(input, blockSize));
    EngineParams& p = *rig.params;
    p.tapFilter.tapCutoff.store(2, 3000.0f);
    append(out, rig.process(input, blockSize));
    p.tapChain.tapGains.store(1, 0.9f);
    p.tapFilter.tapFilterGain.store(3, 3.0f);
    p.master.masterTargets.store(1, 0.7f);
    append(out, rig.process(input, blockSize));
    append(out, rig.process(input, blockSize));
    return out;
}

void PrintTo(const BlockCase& c, std::ostream* os)
{
    *os << c.name;
}

class BlockSize : public ::testing::TestWithParam<BlockCase> {};

TEST_P(BlockSize, LeavesEveryBitOfTheOutput)
{
    for (const FrameLoopBuild build : {FrameLoopBuild::kSse2, FrameLoopBuild::kAvx, FrameLoopBuild::kAvx2}) {
        if (usableFrameLoop(build) != build)
            continue;
        const StereoBuffer reference = play(GetParam(), 256, build);
        for (const int32_t blockSize : {2, 64, 2048}) {
            const StereoBuffer actual = play(GetParam(), blockSize, build);
            EXPECT_TRUE(sameBits(reference.left, actual.left) && sameBits(reference.right, actual.right))
                << "blocks of " << blockSize << ", frame loop build " << static_cast<int>(build);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Configurations, BlockSize,
    ::testing::Values(BlockCase{"StaticTaps", 8, kWaveOff, -1, false, -1, false},
                      BlockCase{"LfoRunningWithoutDepth", 8, kWaveSine, -1, false, -1, false},
                      BlockCase{"OneTapModulated", 8, kWaveTriangle, 3, false, -1, false},
                      BlockCase{"FourStaticTaps", 4, kWaveOff, -1, false, -1, false},
                      BlockCase{"StaticTapsModuleRefinedPlate", 8, kWaveSquare, -1, true, kReverbRefinedPlate, false},
                      BlockCase{"ModulatedModuleLegacySpring", 8, kWaveSaw, 5, true, kReverbLegacySpring, false},
                      BlockCase{"MultiFeedbackRefinedSpring", 8, kWaveRandom, -1, false, kReverbRefinedSpring, true},
                      BlockCase{"StaticTapsLegacyPlate", 8, kWaveOff, -1, false, kReverbLegacyPlate, false},
                      BlockCase{"EnvelopeFromOutput", 8, kWaveSine, 2, true, kReverbRefinedPlate, false,
                                kEnvelopeFromOutput},
                      BlockCase{"EnvelopeFromTap3", 8, kWaveSine, 6, true, kReverbLegacySpring, false, 3}),
    [](const ::testing::TestParamInfo<BlockCase>& info) { return std::string(info.param.name); });

}  // namespace
