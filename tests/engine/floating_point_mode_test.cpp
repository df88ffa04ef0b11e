// Each block runs with flush-to-zero (and denormals-are-zero where the mask asks for it) and
// hands the caller's control register back unchanged, whichever way the block went.
#include <gtest/gtest.h>

#include <xmmintrin.h>

#include "engine_rig.h"

namespace {

constexpr unsigned int kDefaultMode = 0x1f80;  // all exceptions masked, round to nearest, no flushing

class FloatingPointMode : public ::testing::Test {
protected:
    void SetUp() override { saved = _mm_getcsr(); }
    void TearDown() override { _mm_setcsr(saved); }

    // A denormal on the dry path, everything at unity: the output is the input unless the
    // block's mode flushes it.
    static float dryDenormal(uint32_t mask)
    {
        EngineRig rig(44100.0f, mask);
        EngineParams& p = *rig.params;
        setQuietMix(p);
        p.master.masterTargets.store(1, 0.0f);
        p.master.masterTargets.store(2, 1.0f);
        rig.settle(1.0);
        StereoBuffer in(16);
        in.left[8] = 1e-39f;
        _mm_setcsr(kDefaultMode);
        const StereoBuffer out = rig.process(in);
        EXPECT_EQ(_mm_getcsr(), kDefaultMode);
        return out.left[8];
    }

    unsigned int saved = 0;
};

TEST_F(FloatingPointMode, FlushesDenormalsInsideTheBlockOnly)
{
    EXPECT_EQ(dryDenormal(0x8840), 0.0f);
    EXPECT_EQ(dryDenormal(0x8800), 0.0f);
    EXPECT_NE(dryDenormal(0), 0.0f);
}

TEST_F(FloatingPointMode, IsRestoredOnEveryPath)
{
    EngineParams params;
    FakeEngineHost host;
    Engine engine(params, host, 0x8840);
    setQuietMix(params);
    StereoBuffer in(32);
    StereoBuffer out(32);
    float* ins[2] = {in.left.data(), in.right.data()};
    float* outs[2] = {out.left.data(), out.right.data()};
    const auto blockKeepsMode = [&]() {
        _mm_setcsr(kDefaultMode);
        engine.process(ins, outs, 32);
        return _mm_getcsr() == kDefaultMode;
    };
    EXPECT_TRUE(blockKeepsMode());  // not ready: nothing but the audio
    engine.setSampleRate(44100.0f);
    engine.resume();
    EXPECT_TRUE(blockKeepsMode());  // processed
    params.master.power.store(0.0f);
    EXPECT_TRUE(blockKeepsMode());  // passed through
}

}  // namespace
