// Each network's impulse tail decays, and none of them grows or breaks on long loud noise.
#include <gtest/gtest.h>

#include <cmath>
#include <iomanip>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "reverb_harness.h"

namespace {

struct DecayCase {
    int32_t algorithm;
    float damping;
};

std::string caseName(const testing::TestParamInfo<DecayCase>& info)
{
    // Indexes the names by algorithm, so it needs the algorithms to run 0 to 3 in this order, as
    // allCases makes them. Damping is scaled by ten and truncated: 0, 0.5 and 1 give Damping0,
    // Damping5 and Damping10.
    static const char* const kNames[] = {"LegacySpring", "LegacyPlate", "RefinedSpring", "RefinedPlate"};
    return std::string(kNames[info.param.algorithm]) + "Damping" + std::to_string(static_cast<int>(info.param.damping * 10));
}

std::vector<DecayCase> allCases()
{
    // Twelve cases: four networks, each at damping 0, 0.5 and 1.
    std::vector<DecayCase> cases;
    for (int32_t algorithm = 0; algorithm < 4; ++algorithm) {
        for (float damping : {0.0f, 0.5f, 1.0f})
            cases.push_back({algorithm, damping});
    }
    return cases;
}

class ReverbImpulseTail : public testing::TestWithParam<DecayCase> {};

TEST_P(ReverbImpulseTail, DecaysBySixtyDecibels)
{
    constexpr float kRate = 44100.0f;
    // Thirty seconds at 44.1 kHz is 1,323,000 frames.
    constexpr int64_t kFrames = static_cast<int64_t>(kRate) * 30;
    Reverb reverb;
    ASSERT_TRUE(reverb.allocate(kRate));
    reverb.setupReverb(GetParam().algorithm, GetParam().damping);

    std::vector<double> energy(kFrames);
    double sideEnergy = 0.0;
    bool finite = true;
    // An impulse of 1 on both channels at frame 0, then silence. Each frame's energy is the sum of
    // both channels' squares, kept for measureDecay.
    renderFrames(
        reverb, kFrames, 1.0f, [](int64_t n) { return n == 0 ? StereoSample{1.0f, 1.0f} : StereoSample{}; },
        [&](int64_t n, StereoSample y) {
            finite = finite && std::isfinite(y.left) && std::isfinite(y.right);
            energy[n] = static_cast<double>(y.left) * y.left + static_cast<double>(y.right) * y.right;
            // Both inputs are equal, so any energy in the channels' difference comes from the
            // network.
            sideEnergy += (static_cast<double>(y.left) - y.right) * (static_cast<double>(y.left) - y.right);
        });
    ASSERT_TRUE(finite);

    const DecayFigures figures = measureDecay(energy, kRate);
    std::ostringstream text;
    text << std::fixed << std::setprecision(2) << figures.rt60;
    // The figure is also recorded as a test property, so it appears in gtest's XML report as well
    // as on the console.
    RecordProperty("rt60_seconds", text.str());
    std::cout << "[ RT60     ] " << reverbAlgorithmName(GetParam().algorithm) << ", damping " << GetParam().damping
              << ": " << text.str() << " s (decay curve down 60 dB after " << std::setprecision(2)
              << figures.reaches60 << " s)\n";

    // An rt60 above 0.1 s rules out a tail that vanishes at once. A positive reaches60 is taken as
    // the tail falling 60 dB within the 30 s.
    EXPECT_GT(figures.rt60, 0.1);
    EXPECT_GT(figures.reaches60, 0.0) << "the tail did not fall by 60 dB within 30 s";
    // Both channels carry a tail, and not the same one.
    EXPECT_GT(sideEnergy, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(AllNetworks, ReverbImpulseTail, testing::ValuesIn(allCases()), caseName);

TEST(ReverbImpulseTail, LongerAsTheDampingKnobRises)
{
    constexpr float kRate = 48000.0f;
    constexpr int64_t kFrames = static_cast<int64_t>(kRate) * 12;
    for (int32_t algorithm = 0; algorithm < 4; ++algorithm) {
        // previous starts at 0, so damping 0 needs only a positive figure. Within each network,
        // every higher damping must beat the one before.
        double previous = 0.0;
        for (float damping : {0.0f, 0.5f, 1.0f}) {
            // A fresh reverb per setting, so no tail carries over. The impulse goes to the left
            // channel only, for 12 s at 48 kHz (576,000 frames).
            Reverb reverb;
            ASSERT_TRUE(reverb.allocate(kRate));
            reverb.setupReverb(algorithm, damping);
            std::vector<double> energy(kFrames);
            renderFrames(
                reverb, kFrames, 1.0f, [](int64_t n) { return n == 0 ? StereoSample{1.0f, 0.0f} : StereoSample{}; },
                [&](int64_t n, StereoSample y) {
                    energy[n] = static_cast<double>(y.left) * y.left + static_cast<double>(y.right) * y.right;
                });
            const double rt60 = measureDecay(energy, kRate).rt60;
            EXPECT_GT(rt60, previous) << reverbAlgorithmName(algorithm) << ", damping " << damping;
            previous = rt60;
        }
    }
}

// The refined networks keep their decay across the rate bands (their damping is set per band so
// that it acts the same per second); only their figures are compared here.
TEST(ReverbImpulseTail, RefinedNetworksDecayAlikeAtEveryRate)
{
    for (int32_t algorithm : {kReverbRefinedSpring, kReverbRefinedPlate}) {
        double base = 0.0;
        for (float rate : {44100.0f, 96000.0f, 192000.0f}) {
            // Frames scale with the rate, so every run covers the same 12 s.
            const int64_t frames = static_cast<int64_t>(rate) * 12;
            Reverb reverb;
            ASSERT_TRUE(reverb.allocate(rate));
            reverb.setupReverb(algorithm, 1.0f);
            std::vector<double> energy(frames);
            renderFrames(
                reverb, frames, 1.0f, [](int64_t n) { return n == 0 ? StereoSample{1.0f, 1.0f} : StereoSample{}; },
                [&](int64_t n, StereoSample y) {
                    energy[n] = static_cast<double>(y.left) * y.left + static_cast<double>(y.right) * y.right;
                });
            const double rt60 = measureDecay(energy, rate).rt60;
            // The 44.1 kHz figure becomes the base, and each rate must come within 5% of it.
            if (base == 0.0)
                base = rt60;
            EXPECT_NEAR(rt60, base, 0.05 * base) << reverbAlgorithmName(algorithm) << " at " << rate << " Hz";
        }
    }
}

class ReverbUnderNoise : public testing::TestWithParam<DecayCase> {};

// Sixty seconds of the loudest send the taps can produce (eight taps at the clamp of 16) on both
// channels: every sample finite, and the last twenty seconds no louder than the twenty before.
TEST_P(ReverbUnderNoise, StaysFiniteAndBounded)
{
    constexpr float kRate = 44100.0f;
    constexpr int64_t kFrames = static_cast<int64_t>(kRate) * 60;
    // 8 × 16 = 128, so the noise peaks at 128 on each channel.
    constexpr float kLevel = 8.0f * 16.0f;
    Reverb reverb;
    ASSERT_TRUE(reverb.allocate(kRate));
    reverb.setupReverb(GetParam().algorithm, GetParam().damping);

    // The seed depends only on the algorithm, so the three damping settings of one network hear
    // the same noise.
    TestNoise noise(0x5eed1234u + static_cast<uint32_t>(GetParam().algorithm));
    bool finite = true;
    float middlePeak = 0.0f, lastPeak = 0.0f;
    renderFrames(
        reverb, kFrames, 1.0f,
        [&](int64_t) {
            return StereoSample{kLevel * noise.next(), kLevel * noise.next()};
        },
        [&](int64_t n, StereoSample y) {
            finite = finite && std::isfinite(y.left) && std::isfinite(y.right);
            const float peak = std::max(std::fabs(y.left), std::fabs(y.right));
            // Thirds of 60 s: 0 to 20 s is ignored, 20 to 40 s sets middlePeak, and 40 to 60 s
            // sets lastPeak.
            if (n >= kFrames / 3 && n < 2 * kFrames / 3)
                middlePeak = std::max(middlePeak, peak);
            else if (n >= 2 * kFrames / 3)
                lastPeak = std::max(lastPeak, peak);
        });
    ASSERT_TRUE(finite);
    std::cout << "[ PEAK     ] " << reverbAlgorithmName(GetParam().algorithm) << ", damping " << GetParam().damping
              << ": " << middlePeak << " then " << lastPeak << " for noise peaks of " << kLevel << "\n";
    EXPECT_GT(middlePeak, 0.0f);
    // lastPeak may exceed middlePeak by at most 25%, which steady growth over the last 20 s would
    // break.
    EXPECT_LE(lastPeak, 1.25f * middlePeak);
    // Wet gains of at most 0.35 after a band-pass: a little above the input's peak at most.
    EXPECT_LT(lastPeak, 4.0f * kLevel);
}

// The same twelve cases and names as the impulse test.
INSTANTIATE_TEST_SUITE_P(AllNetworks, ReverbUnderNoise, testing::ValuesIn(allCases()), caseName);

} // namespace
