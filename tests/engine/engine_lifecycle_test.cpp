// When the engine processes and when it passes audio through: sample rates, resume, suspend,
// panic, power, and what each of them leaves behind.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <memory>

#include "engine_rig.h"

namespace {

// A tone peaking at `peak` (left) and peak / 2 (right), with a signalling NaN and an infinity in
// it: pass-through must hand back the very bits.
StereoBuffer markedTone(size_t frames, float peak = 0.75f)
{
    StereoBuffer tone(frames);
    for (size_t i = 0; i < frames; ++i) {
        tone.left[i] = 0.25f * std::sin(0.05f * static_cast<float>(i));
        tone.right[i] = -0.5f * tone.left[i];
    }
    tone.left[20] = peak;
    tone.right[20] = -0.5f * peak;
    tone.left[7] = std::numeric_limits<float>::signaling_NaN();
    tone.right[9] = -std::numeric_limits<float>::infinity();
    return tone;
}

bool isExactCopy(const StereoBuffer& in, const StereoBuffer& out)
{
    return std::memcmp(in.left.data(), out.left.data(), in.frames() * sizeof(float)) == 0 &&
           std::memcmp(in.right.data(), out.right.data(), in.frames() * sizeof(float)) == 0;
}

// An engine set up to process audibly (tap 1 at 100 samples, no dry path): a processed block
// never equals its input.
class Lifecycle : public ::testing::Test {
protected:
    void SetUp() override
    {
        params = std::make_unique<EngineParams>();
        engine = std::make_unique<Engine>(*params, host, 0x8840);
        setQuietMix(*params);
        playTap(*params, 0, 100);
    }

    StereoBuffer run(const StereoBuffer& in)
    {
        StereoBuffer out(in.frames());
        float* ins[2] = {const_cast<float*>(in.left.data()), const_cast<float*>(in.right.data())};
        float* outs[2] = {out.left.data(), out.right.data()};
        engine->process(ins, outs, static_cast<int32_t>(in.frames()));
        return out;
    }

    bool passesThrough(float peak = 0.75f)
    {
        const StereoBuffer in = markedTone(64, peak);
        return isExactCopy(in, run(in));
    }

    FakeEngineHost host;
    std::unique_ptr<EngineParams> params;
    std::unique_ptr<Engine> engine;
};

TEST_F(Lifecycle, ConstructedWithoutARatePassesThrough)
{
    engine->resume();  // the effect's construction resumes once
    EXPECT_FALSE(engine->isReady());
    EXPECT_TRUE(engine->isSampleRateOk());
    EXPECT_TRUE(passesThrough());
    EXPECT_TRUE(params->frame.hasProcessed.load());
}

TEST_F(Lifecycle, ASupportedRateMakesItReadyBeforeResume)
{
    engine->resume();
    engine->setSampleRate(48000.0f);
    EXPECT_TRUE(engine->isReady());
    EXPECT_TRUE(engine->isSampleRateOk());
    EXPECT_EQ(params->frame.lineLength.load(), 384000);
    EXPECT_EQ(params->frame.sampleRate.load(), 48000.0f);
    EXPECT_FALSE(passesThrough());
}

TEST_F(Lifecycle, ResumeBeforeAnyRateStaysNotReady)
{
    engine->resume();
    engine->resume();
    EXPECT_FALSE(engine->isReady());
}

class UnsupportedRate : public Lifecycle, public ::testing::WithParamInterface<float> {};

TEST_P(UnsupportedRate, KeepsTheOldBuffersAndPassesThrough)
{
    const float rate = GetParam();
    engine->setSampleRate(44100.0f);
    engine->resume();
    ASSERT_FALSE(passesThrough());

    engine->setSampleRate(rate);
    EXPECT_FALSE(engine->isReady());
    EXPECT_FALSE(engine->isSampleRateOk());
    EXPECT_EQ(params->frame.sampleRate.load(), rate);
    EXPECT_EQ(params->frame.lineLength.load(), 352800);
    EXPECT_TRUE(passesThrough());

    // With the old buffers in place resume makes it ready, yet the rate still keeps it out.
    engine->resume();
    EXPECT_TRUE(engine->isReady());
    EXPECT_FALSE(engine->isSampleRateOk());
    EXPECT_TRUE(passesThrough());

    engine->setSampleRate(44100.0f);
    engine->resume();
    EXPECT_FALSE(passesThrough());
}

INSTANTIATE_TEST_SUITE_P(Rates, UnsupportedRate, ::testing::Values(44099.9f, 192000.1f, 32000.0f, 200000.0f));

TEST_F(Lifecycle, ResumeSetsTheRateValuesAndTheTempoGrid)
{
    engine->setSampleRate(44100.0f);
    params->timing.tempoBpm.store(120.0f);
    params->timing.noteDivisor.store(16);
    params->lfo.lfoFrequency.store(1.0f);
    params->envelope.envelopeSpeed.store(0.31622776f);
    engine->resume();
    EXPECT_FLOAT_EQ(params->timing.noteSamples.load(), 5512.5f);
    EXPECT_EQ(params->timing.barsInLine.load(), 4);
    EXPECT_EQ(params->timing.wholeBarsSamples.load(), 352800);
    EXPECT_NEAR(params->lfo.lfoPhaseStep.load(), 2.0 * 3.14159265 / 44100.0, 1e-9);
    const double t = 0.114317;  // (0.968 v + 0.032)^2 seconds
    EXPECT_NEAR(params->envelope.envelopeFastCoef.load(), std::pow(std::sqrt(2.0), 1.0 / (44100.0 * t)) - 1.0, 1e-8);
    EXPECT_NEAR(params->envelope.envelopeSlowCoef.load(), std::pow(std::sqrt(2.0), 1.0 / (441000.0 * t)) - 1.0, 1e-9);
}

TEST_F(Lifecycle, ResumeKeepsTimeDelaysAndRebuildsNoteDelays)
{
    engine->setSampleRate(44100.0f);
    params->timing.tempoBpm.store(120.0f);
    params->timing.noteDivisor.store(16);
    // Tap 1: 250 ms in TIME mode, though its note count says otherwise.
    params->timing.tapDelay.store(0, 11025.0f / 352800.0f);
    params->timing.tapDelayNotes.store(0, 3);
    // Tap 2: beyond the line.
    params->timing.tapDelay.store(1, 1.5f);
    params->timing.timingMode.store(kTimingTime);
    engine->resume();
    EXPECT_EQ(params->timing.tapDelaySamples.load(0), 11025);
    EXPECT_EQ(params->timing.tapDelaySamples.load(1), 352800);

    params->timing.timingMode.store(kTimingNote);
    engine->resume();
    EXPECT_EQ(params->timing.tapDelaySamples.load(0), 16537);  // trunc(3 x 5512.5)
}

TEST_F(Lifecycle, SuspendSilencesTheLinesUntilResume)
{
    engine->setSampleRate(44100.0f);
    engine->resume();

    // An impulse goes into the line, then the effect is suspended before its echo.
    run(impulse(50, 0));
    engine->suspend();
    EXPECT_FALSE(engine->isReady());
    EXPECT_TRUE(passesThrough());

    engine->resume();
    EXPECT_TRUE(engine->isReady());
    const StereoBuffer after = run(StereoBuffer(400));
    for (size_t i = 0; i < after.frames(); ++i)
        ASSERT_EQ(after.left[i], 0.0f) << i;
}

TEST_F(Lifecycle, PanicPassesOneBlockThroughAndFlushes)
{
    engine->setSampleRate(44100.0f);
    engine->resume();
    ASSERT_FALSE(passesThrough(0.9f));
    float left = 0.0f;
    float right = 0.0f;

    engine->setPanic(true);
    EXPECT_TRUE(passesThrough(0.75f));
    // The flush zeroed the peaks before the pass-through raised them from its own input.
    engine->readInputMeters(&left, &right);
    EXPECT_FLOAT_EQ(left, 0.75f);
    EXPECT_FALSE(passesThrough());

    engine->setPanic(true);
    engine->setPanic(false);
    EXPECT_FALSE(passesThrough());
}

TEST_F(Lifecycle, APanicBlockOfNoFramesStillCountsAsThePassThrough)
{
    engine->setSampleRate(44100.0f);
    engine->resume();
    engine->setPanic(true);
    engine->process(nullptr, nullptr, 0);
    EXPECT_FALSE(passesThrough());
}

TEST_F(Lifecycle, PowerOffPassesThroughAndFlushesOnce)
{
    engine->setSampleRate(44100.0f);
    engine->resume();
    ASSERT_FALSE(passesThrough(0.9f));

    params->master.power.store(0.0f);
    params->requests.flushPending.store(true);
    EXPECT_TRUE(passesThrough(0.75f));
    EXPECT_FALSE(params->requests.flushPending.load());
    float left = 0.0f;
    float right = 0.0f;
    engine->readInputMeters(&left, &right);
    EXPECT_FLOAT_EQ(left, 0.75f);  // the louder peak went with the flush
    EXPECT_TRUE(passesThrough());

    params->master.power.store(1.0f);
    EXPECT_FALSE(passesThrough());
}

// Pass-through blocks silence the frames they pass over but leave what was written before.
TEST_F(Lifecycle, PassThroughKeepsOlderAudioInTheLines)
{
    engine->setSampleRate(44100.0f);
    engine->resume();
    playTap(*params, 0, 1000);
    run(StereoBuffer(22050));  // the smoothed gains reach their targets

    const StereoBuffer first = run(impulse(100, 0));  // written while processing
    params->master.power.store(0.0f);
    const StereoBuffer passed = run(impulse(100, 50));  // arrives while passing through
    params->master.power.store(1.0f);
    const StereoBuffer later = run(StereoBuffer(1800));
    EXPECT_EQ(passed.left[50], 1.0f);
    EXPECT_NEAR(later.left[1000 - 200], 1.0f, 5e-4f);
    EXPECT_EQ(later.left[1150 - 200], 0.0f);
}

TEST_F(Lifecycle, MetersKeepThePeakUntilRead)
{
    engine->setSampleRate(44100.0f);
    engine->resume();
    params->master.power.store(0.0f);
    ASSERT_TRUE(passesThrough());
    float left = 0.0f;
    float right = 0.0f;
    engine->readOutputMeters(&left, &right);
    // Pass-through shows the input on the output meters; NaN and infinity are not levels.
    EXPECT_FLOAT_EQ(left, 0.75f);
    EXPECT_FLOAT_EQ(right, 0.375f);
    engine->readOutputMeters(&left, &right);
    EXPECT_EQ(left, 0.0f);
    EXPECT_EQ(right, 0.0f);
    engine->readInputMeters(&left, &right);
    EXPECT_FLOAT_EQ(left, 0.75f);
    engine->readInputMeters(&left, &right);
    EXPECT_EQ(left, 0.0f);
}

TEST_F(Lifecycle, DelayFadeRequestsOnlyForTheEightTaps)
{
    engine->restartDelayFade(-1);
    engine->restartDelayFade(8);
    EXPECT_EQ(params->requests.fadeRestart.load(), 0u);
    engine->restartDelayFade(7);
    EXPECT_EQ(params->requests.fadeRestart.load(), 0x80u);
}

}  // namespace
