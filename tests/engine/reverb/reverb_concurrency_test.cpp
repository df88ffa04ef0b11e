// Set-ups, damping changes, clears and reallocations on other threads while blocks run.
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <iostream>
#include <thread>
#include <vector>

#include "reverb_harness.h"

namespace {

constexpr float kRate = 44100.0f;

// Runs 64-frame blocks of noise until told to stop, checking every result as it goes.
class AudioThread {
public:
    explicit AudioThread(Reverb& reverb)
        : worker([this, &reverb] {
              TestNoise noise(21u);
              while (!stopRequested.load()) {
                  renderFrames(
                      reverb, 64, 1.0f, [&](int64_t) { return StereoSample{noise.next(), noise.next()}; },
                      [&](int64_t, StereoSample y) {
                          finite = finite && std::isfinite(y.left) && std::isfinite(y.right);
                          peak = std::max({peak, std::fabs(y.left), std::fabs(y.right)});
                      });
                  blocks.fetch_add(1);
              }
          })
    {
    }

    // Returns once the audio thread has finished a few more blocks, without sleeping.
    void letBlocksPass(int64_t count) const
    {
        const int64_t target = blocks.load() + count;
        while (blocks.load() < target)
            std::this_thread::yield();
    }

    void stop()
    {
        stopRequested.store(true);
        worker.join();
    }

    bool finite = true;  // read after stop()
    float peak = 0.0f;

private:
    std::atomic<bool> stopRequested{false};
    std::atomic<int64_t> blocks{0};
    std::thread worker;
};

std::vector<StereoSample> impulseResponse(Reverb& reverb, int64_t frames)
{
    reverb.clearReverbBuffers();
    reverb.resetState();
    std::vector<StereoSample> out(frames);
    renderFrames(
        reverb, frames, 1.0f, [](int64_t n) { return n == 0 ? StereoSample{1.0f, -0.5f} : StereoSample{}; },
        [&](int64_t n, StereoSample y) { out[n] = y; });
    return out;
}

TEST(ReverbConcurrency, SetUpsAndDampingFromTwoThreadsWhileBlocksRun)
{
    Reverb reverb;
    ASSERT_TRUE(reverb.allocate(kRate));
    reverb.setupReverb(kReverbRefinedPlate, 0.5f);
    AudioThread audio(reverb);

    std::thread types([&] {
        for (int i = 0; i < 300; ++i) {
            reverb.setupReverb(i % 4, 0.25f * static_cast<float>(i % 5));
            audio.letBlocksPass(1 + i % 3);
        }
        reverb.setupReverb(kReverbLegacySpring, 0.25f);
    });
    std::thread damping([&] {
        for (int i = 0; i < 3000; ++i) {
            reverb.setReverbDamping(static_cast<float>(i % 101) / 100.0f);
            if (i % 97 == 0)
                reverb.clearReverbBuffers();
            if (i % 10 == 0)
                audio.letBlocksPass(1);
        }
        reverb.setReverbDamping(0.25f);
    });
    types.join();
    damping.join();
    audio.letBlocksPass(4);
    audio.stop();

    EXPECT_TRUE(audio.finite);
    // Every frame is either the input passed through (peak 1) or a network's wet output, which
    // settles near 1.3 times the input's peak; a set-up racing a block must not add a click.
    std::cout << "[ PEAK     ] " << audio.peak << " for noise peaks of 1\n";
    EXPECT_LT(audio.peak, 3.0f);

    // The last set-up raced with running blocks; it must sound exactly like one made in quiet.
    Reverb reference;
    ASSERT_TRUE(reference.allocate(kRate));
    reference.setupReverb(kReverbLegacySpring, 0.25f);
    ASSERT_TRUE(reverb.isReady());
    EXPECT_EQ(reverb.algorithm(), kReverbLegacySpring);
    for (int k = 0; k < kReverbBufferCount; ++k) {
        if (k != 6 && k != 7 && k != 14 && k != 15) {  // not read by the legacy spring
            EXPECT_EQ(reverb.delayOf(k), reference.delayOf(k)) << "buffer " << k;
        }
    }
    const std::vector<StereoSample> heard = impulseResponse(reverb, 22050);
    const std::vector<StereoSample> expected = impulseResponse(reference, 22050);
    int differences = 0;
    for (size_t n = 0; n < heard.size(); ++n)
        differences += heard[n].left != expected[n].left || heard[n].right != expected[n].right;
    EXPECT_EQ(differences, 0);
}

TEST(ReverbConcurrency, ReallocationWhileBlocksRun)
{
    Reverb reverb;
    ASSERT_TRUE(reverb.allocate(kRate));
    reverb.setupReverb(kReverbRefinedSpring, 1.0f);
    AudioThread audio(reverb);
    for (float rate : {96000.0f, 192000.0f, 48000.0f}) {
        ASSERT_TRUE(reverb.allocate(rate));
        audio.letBlocksPass(8);
        reverb.release();
        audio.letBlocksPass(2);
    }
    ASSERT_TRUE(reverb.allocate(kRate));
    audio.letBlocksPass(8);
    audio.stop();
    EXPECT_TRUE(audio.finite);
    EXPECT_EQ(reverb.algorithm(), kReverbRefinedSpring);
    EXPECT_EQ(reverb.delayOf(0), 1383);
}

} // namespace
