// The LFO's waves, its two outputs and its phases.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <ostream>
#include <vector>

#include "engine/engine_params.h"
#include "engine/fixed_tables.h"
#include "engine/lfo.h"

namespace {

constexpr float kPiF = std::numbers::pi_v<float>;

struct Outputs {
    std::vector<float> first;
    std::vector<float> second;
};

Outputs run(Lfo& lfo, int32_t wave, float step, size_t samples)
{
    static const FixedTables tables;
    Outputs out;
    for (size_t i = 0; i < samples; ++i) {
        lfo.step(wave, step, tables.lfoSine.data());
        out.first.push_back(lfo.out1());
        out.second.push_back(lfo.out2());
    }
    return out;
}

// The output for a single phase p (main phase p, outputs in phase).
float waveAt(int32_t wave, float p)
{
    Lfo lfo;
    lfo.setMainPhase(p, 0.0f);
    return run(lfo, wave, 0.0f, 1).first[0];
}

TEST(LfoWaves, HaveTheirShapes)
{
    EXPECT_NEAR(waveAt(kWaveSine, kPiF / 2), 1.0f, 1e-4f);
    EXPECT_NEAR(waveAt(kWaveSine, -kPiF / 2), -1.0f, 1e-4f);
    EXPECT_NEAR(waveAt(kWaveSine, 0.3f), std::sin(0.3f), 0.007f);  // 999 steps a cycle
    EXPECT_EQ(waveAt(kWaveSquare, 0.0f), -1.0f);
    EXPECT_EQ(waveAt(kWaveSquare, 1e-6f), 1.0f);
    EXPECT_NEAR(waveAt(kWaveTriangle, -kPiF), 0.0f, 1e-6f);
    EXPECT_NEAR(waveAt(kWaveTriangle, -kPiF / 2), -1.0f, 1e-6f);
    EXPECT_NEAR(waveAt(kWaveTriangle, kPiF / 4), 0.5f, 1e-6f);
    EXPECT_NEAR(waveAt(kWaveTriangle, kPiF / 2), 1.0f, 1e-6f);
    EXPECT_NEAR(waveAt(kWaveTriangle, 3 * kPiF / 4), 0.5f, 1e-6f);
    EXPECT_NEAR(waveAt(kWaveSaw, -kPiF / 2), -0.5f, 1e-6f);
    EXPECT_NEAR(waveAt(kWaveSaw, kPiF), 1.0f, 1e-6f);
}

TEST(Lfo, CyclesAtItsRate)
{
    // 1 Hz at 44.1 kHz: a rising zero crossing every 44100 samples. The phase adds up in single
    // precision, whose rounding near pi shortens the cycle by a few parts in ten thousand.
    Lfo lfo;
    lfo.reset(0.0f);
    const Outputs out = run(lfo, kWaveSine, 2.0f * kPiF / 44100.0f, 3 * 44100 + 10);
    std::vector<size_t> rising;
    for (size_t i = 1; i < out.first.size(); ++i) {
        if (out.first[i - 1] < 0.0f && out.first[i] >= 0.0f)
            rising.push_back(i);
    }
    ASSERT_GE(rising.size(), 2u);
    for (size_t k = 1; k < rising.size(); ++k)
        EXPECT_NEAR(static_cast<double>(rising[k] - rising[k - 1]), 44100.0, 20.0);
}

class LfoOutputs : public ::testing::TestWithParam<int32_t> {};

TEST_P(LfoOutputs, AreEqualWithNoAngleBetweenThem)
{
    Lfo lfo;
    lfo.reset(0.0f);
    const Outputs out = run(lfo, GetParam(), 0.01f, 3000);
    EXPECT_EQ(out.first, out.second);
    for (float value : out.first)
        ASSERT_TRUE(value >= -1.0f && value <= 1.0f);
}

INSTANTIATE_TEST_SUITE_P(Waves, LfoOutputs,
                         ::testing::Values(kWaveSine, kWaveSquare, kWaveTriangle, kWaveSaw, kWaveRandom));

class LfoAngle : public ::testing::TestWithParam<int32_t> {};

// At the largest angle (phase knob at +90 degrees, outputs 180 degrees apart) output 2 is
// output 1 half a cycle later: within one sine table step, and exactly apart from the samples
// at a jump of the square or the saw.
TEST_P(LfoAngle, PutsTheOutputsHalfACycleApart)
{
    const int32_t wave = GetParam();
    const size_t period = 1000;
    Lfo lfo;
    lfo.reset(kPiF / 2);
    const Outputs out = run(lfo, wave, 2.0f * kPiF / static_cast<float>(period), 3 * period);
    const float tolerance = wave == kWaveSine ? 0.007f : 1e-3f;
    for (size_t i = period; i < 2 * period; ++i) {
        const size_t later = i + period / 2;
        const bool atJump = std::fabs(out.first[later + 1] - out.first[later - 1]) > 0.5f;
        if (!atJump) {
            ASSERT_NEAR(out.second[i], out.first[later], tolerance) << i;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Waves, LfoAngle, ::testing::Values(kWaveSine, kWaveSquare, kWaveTriangle, kWaveSaw));

TEST(Lfo, RandomWaveHoldsAValueForACycle)
{
    const size_t period = 500;
    Lfo lfo;
    lfo.reset(0.0f);
    const Outputs out = run(lfo, kWaveRandom, 2.0f * kPiF / static_cast<float>(period), 20 * period);
    size_t changes = 0;
    for (size_t i = 1; i < out.first.size(); ++i)
        changes += out.first[i] != out.first[i - 1];
    EXPECT_GE(changes, 18u);
    EXPECT_LE(changes, 20u);
}

TEST(Lfo, OffGivesNothingWhilePhasesRunOn)
{
    Lfo lfo;
    lfo.reset(0.0f);
    const FixedTables tables;
    for (int32_t code : {int32_t{kWaveOff}, int32_t{17}, int32_t{-3}}) {
        const float before = lfo.mainPhase();
        EXPECT_FALSE(lfo.step(code, 0.1f, tables.lfoSine.data()));
        EXPECT_EQ(lfo.out1(), 0.0f);
        EXPECT_EQ(lfo.out2(), 0.0f);
        EXPECT_NEAR(lfo.mainPhase(), before + 0.1f, 1e-6f);
    }
}

// A run over many frames is step() frame by frame, bit for bit, for every wave and for codes that
// are none; the random wave draws at the same moments.
TEST(Lfo, RunOverFramesIsStepByStep)
{
    const FixedTables tables;
    constexpr int32_t kFrames = 700;
    for (int32_t code : {int32_t{kWaveSine}, int32_t{kWaveSquare}, int32_t{kWaveTriangle}, int32_t{kWaveSaw},
                         int32_t{kWaveRandom}, int32_t{kWaveOff}, int32_t{-3}}) {
        Lfo stepped;
        stepped.setMainPhase(-2.5f, 0.9f);
        Lfo run = stepped;
        const Outputs expected = ::run(stepped, code, 0.07f, kFrames);
        std::vector<float> first(kFrames);
        std::vector<float> second(kFrames);
        EXPECT_EQ(run.run(code, 0.07f, tables.lfoSine.data(), kFrames, first.data(), second.data()),
                  code >= kWaveSine && code <= kWaveRandom)
            << "wave " << code;
        EXPECT_EQ(first, expected.first) << "wave " << code;
        EXPECT_EQ(second, expected.second) << "wave " << code;
        EXPECT_EQ(run.mainPhase(), stepped.mainPhase()) << "wave " << code;
    }
}

TEST(Lfo, OutputPhasesStayWithinHalfATurn)
{
    Lfo lfo;
    for (float main : {-2.0f * kPiF + 0.01f, -kPiF, 0.0f, kPiF}) {
        for (float offset : {-kPiF / 2, kPiF / 2, limitPhaseOffset(40.0f), limitPhaseOffset(NAN)}) {
            lfo.setMainPhase(main, offset);
            EXPECT_GE(lfo.phase1(), -kPiF);
            EXPECT_LE(lfo.phase1(), kPiF);
            EXPECT_GE(lfo.phase2(), -kPiF);
            EXPECT_LE(lfo.phase2(), kPiF);
        }
    }
}

struct SongCase {
    double quarters;
    int32_t numerator;
    float frequency;
    float bpm;
    float phase;
};

void PrintTo(const SongCase& c, std::ostream* out)
{
    *out << c.quarters << " quarters";
}

class SongPosition : public ::testing::TestWithParam<SongCase> {};

TEST_P(SongPosition, SetsTheMainPhase)
{
    const SongCase& c = GetParam();
    EXPECT_NEAR(songPositionPhase(c.quarters, c.numerator, c.frequency, c.bpm), c.phase, 1e-5f);
}

// At 120 BPM a 2 Hz LFO makes one cycle per quarter note.
INSTANTIATE_TEST_SUITE_P(Table, SongPosition,
                         ::testing::Values(SongCase{0.0, 1, 2.0f, 120.0f, 0.0f}, SongCase{8.0, 2, 0.5f, 120.0f, 0.0f},
                                           SongCase{4.25, 1, 2.0f, 120.0f, kPiF / 2},
                                           SongCase{4.75, 1, 2.0f, 120.0f, -kPiF / 2},
                                           SongCase{-0.25, 1, 2.0f, 120.0f, -kPiF / 2},
                                           SongCase{-0.75, 1, 2.0f, 120.0f, -3 * kPiF / 2}));

TEST(SongPosition, IsNotFiniteWithoutATempo)
{
    EXPECT_FALSE(std::isfinite(songPositionPhase(3.0, 1, 2.0f, 0.0f)));
}

}  // namespace
