// The reverb stage in a running stream: pass-through, placement of the result, and what a
// set-up, a damping change or a clear does to a sounding tail.
#include <gtest/gtest.h>

#include <cmath>
#include <iostream>
#include <limits>
#include <vector>

#include "engine/reverb/reverb_stage.h"
#include "reverb_harness.h"

namespace {

// Every test in this file runs at 44.1 kHz, so one second is exactly kSecond frames.
constexpr float kRate = 44100.0f;
constexpr int64_t kSecond = 44100;

class ReverbStage : public testing::Test {
protected:
    // The fixture allocates buffers before each test; if allocation fails, the ASSERT stops the
    // test before its body runs.
    void SetUp() override { ASSERT_TRUE(reverb.allocate(kRate)); }

    // One fully wet stream: two seconds of noise, then the change, then three seconds of silence.
    struct Stream {
        float noisePeak = 0.0f;
        float silencePeak = 0.0f;
        // Counted from frame kSecond/2 of the silent part, since the frame index restarts at 0 for
        // the second render.
        double lateEnergy = 0.0;  // of the silence from 0.5 s on
        bool finite = true;
    };
    template <typename Change>
    Stream noiseThenSilence(Change&& change)
    {
        Stream stream;
        TestNoise noise(77u);
        renderFrames(
            reverb, 2 * kSecond, 1.0f, [&](int64_t) { return StereoSample{noise.next(), noise.next()}; },
            [&](int64_t, StereoSample y) {
                stream.finite = stream.finite && std::isfinite(y.left) && std::isfinite(y.right);
                stream.noisePeak = std::max({stream.noisePeak, std::fabs(y.left), std::fabs(y.right)});
            });
        change();
        renderFrames(
            reverb, 3 * kSecond, 1.0f, [](int64_t) { return StereoSample{}; },
            [&](int64_t n, StereoSample y) {
                stream.finite = stream.finite && std::isfinite(y.left) && std::isfinite(y.right);
                stream.silencePeak = std::max({stream.silencePeak, std::fabs(y.left), std::fabs(y.right)});
                if (n >= kSecond / 2)
                    stream.lateEnergy += static_cast<double>(y.left) * y.left + static_cast<double>(y.right) * y.right;
            });
        return stream;
    }

    Reverb reverb;
};

// At amount 0 the output must equal the input plus the offset exactly. The right channel is scaled
// to about 1e-20, far below the offset, so skipping the offset for tiny inputs would also count as
// a mismatch. The offset is -1e-18 on even positions within each 64-frame block, mirroring
// renderFrames.
TEST_F(ReverbStage, AmountZeroGivesTheInputPlusTheOffset)
{
    for (int32_t algorithm = 0; algorithm < 4; ++algorithm) {
        reverb.setupReverb(algorithm, 0.5f);
        TestNoise noise(3u);
        std::vector<StereoSample> inputs(kSecond);
        for (StereoSample& x : inputs)
            x = {noise.next(), 1e-20f * noise.next()};
        int mismatches = 0;
        renderFrames(
            reverb, kSecond, 0.0f, [&](int64_t n) { return inputs[n]; },
            [&](int64_t n, StereoSample y) {
                const float offset = (n % 64) % 2 == 0 ? -1e-18f : 1e-18f;
                mismatches += y.left != inputs[n].left + offset || y.right != inputs[n].right + offset;
            });
        EXPECT_EQ(mismatches, 0) << reverbAlgorithmName(algorithm);
    }
}

// With silent input, every output sample stays non-zero yet below 1e-16, which is the order of the
// 1e-18 offsets rather than exact zero.
TEST_F(ReverbStage, SilenceInGivesTheOffsetsOrderNotZero)
{
    reverb.setupReverb(kReverbRefinedPlate, 0.5f);
    float largest = 0.0f, smallest = 1.0f;
    renderFrames(
        reverb, kSecond / 10, 1.0f, [](int64_t) { return StereoSample{}; },
        [&](int64_t, StereoSample y) {
            largest = std::max({largest, std::fabs(y.left), std::fabs(y.right)});
            smallest = std::min({smallest, std::fabs(y.left), std::fabs(y.right)});
        });
    EXPECT_GT(smallest, 0.0f);
    EXPECT_LT(largest, 1e-16f);
}

// There are two not-ready cases: a stage never allocated but with a set-up requested, and one
// whose buffers were released. Both must pass input plus offset through unchanged. The 64-frame
// blocks are even in length, so n % 2 gives the offset's sign.
TEST_F(ReverbStage, PassesThroughWhileNotReady)
{
    Reverb unallocated;
    unallocated.setupReverb(kReverbLegacyPlate, 0.5f);
    reverb.release();
    for (Reverb* r : {&unallocated, &reverb}) {
        EXPECT_FALSE(r->isReady());
        int mismatches = 0;
        renderFrames(
            *r, 1000, 1.0f, [](int64_t n) { return StereoSample{n == 0 ? 1.0f : 0.25f, -0.5f}; },
            [&](int64_t n, StereoSample y) {
                const float offset = n % 2 == 0 ? -1e-18f : 1e-18f;
                mismatches += y.left != (n == 0 ? 1.0f : 0.25f) + offset || y.right != -0.5f + offset;
            });
        EXPECT_EQ(mismatches, 0);
    }
    // Memory back: the stage runs again.
    ASSERT_TRUE(reverb.allocate(kRate));
    EXPECT_TRUE(reverb.isReady());
}

// TAP: the reverb hears the sends and its result joins the bus. OUT: it hears the whole mix and
// its result is the output.
TEST_F(ReverbStage, TapAndOutPlacement)
{
    // The two calls take the first and second offsets of a block. At about 1e-18 they vanish
    // within EXPECT_FLOAT_EQ's tolerance, and amount 0 keeps the reverb out of the sums.
    const float offsetFirst = -1e-18f;
    ReverbStageInput in;
    in.send = {0.75f, -0.25f};
    in.bus = {0.5f, 0.125f};
    in.gainedInput = {0.3f, -0.6f};
    in.dry = 0.8f;
    in.wet = 0.4f;
    in.amount = 0.0f;

    reverb.beginBlock();
    const StereoSample tap = reverbStageOutput(reverb, false, in, offsetFirst);
    const StereoSample out = reverbStageOutput(reverb, true, in, -offsetFirst);
    reverb.endBlock();
    // TAP: dry times gainedInput plus wet times bus plus send. The OUT sums below drop the send.
    EXPECT_FLOAT_EQ(tap.left, 0.3f * 0.8f + 0.4f * (0.5f + 0.75f));
    EXPECT_FLOAT_EQ(tap.right, -0.6f * 0.8f + 0.4f * (0.125f - 0.25f));
    EXPECT_FLOAT_EQ(out.left, 0.8f * 0.3f + 0.4f * 0.5f);
    EXPECT_FLOAT_EQ(out.right, 0.8f * -0.6f + 0.4f * 0.125f);
}

// The energy after the first 50 ms of a fully wet stage fed one impulse on the bus or on the sends.
double tailAfterImpulse(Reverb& reverb, bool outMode, bool onSends)
{
    // Clearing the buffers and resetting the state first lets each call start from silence,
    // independent of earlier calls.
    double energy = 0.0;
    reverb.clearReverbBuffers();
    reverb.resetState();
    reverb.beginBlock();
    for (int64_t n = 0; n < kSecond; ++n) {
        // Blocks are cut by hand every 64 frames, as renderFrames does with its default block
        // size.
        if (n % 64 == 0) {
            reverb.endBlock();
            reverb.beginBlock();
        }
        const float impulse = n == 0 ? 1.0f : 0.0f;
        ReverbStageInput in;
        in.send = {onSends ? impulse : 0.0f, 0.0f};
        in.bus = {onSends ? 0.0f : impulse, 0.0f};
        in.dry = 0.0f;
        in.wet = 1.0f;
        in.amount = 1.0f;
        const StereoSample y = reverbStageOutput(reverb, outMode, in, n % 2 == 0 ? -1e-18f : 1e-18f);
        // kSecond/20 is 2205 frames, or 50 ms. The impulse itself, at frame 0, never counts, so
        // only reverberated energy remains.
        if (n >= kSecond / 20)
            energy += static_cast<double>(y.left) * y.left + static_cast<double>(y.right) * y.right;
    }
    reverb.endBlock();
    return energy;
}

// In TAP mode an impulse on the sends leaves a tail, while one on the bus leaves almost none after
// 50 ms, so the reverb never heard it. OUT mode reverberates the bus.
TEST_F(ReverbStage, TapModeReverberatesTheSendsOutModeTheMix)
{
    reverb.setupReverb(kReverbRefinedPlate, 0.5f);
    EXPECT_GT(tailAfterImpulse(reverb, false, true), 1e-4);
    EXPECT_LT(tailAfterImpulse(reverb, false, false), 1e-20);
    EXPECT_GT(tailAfterImpulse(reverb, true, false), 1e-4);
}

// Every ordered pair of networks: after the switch the output never exceeds the level it had,
// and the old tail is gone (the buffers are emptied; only the filter states ring out).
TEST_F(ReverbStage, TypeChangeWhileSoundingCutsTheTailWithoutAClick)
{
    // All 16 pairs run, including from == to, so even a set-up of the same network must cut the
    // tail.
    for (int32_t from = 0; from < 4; ++from) {
        for (int32_t to = 0; to < 4; ++to) {
            // Repeating the set-up and reset before each run makes the run with the switch and the
            // one without it start from the same state.
            reverb.setupReverb(from, 1.0f);
            reverb.resetState();
            const Stream kept = noiseThenSilence([] {});
            reverb.setupReverb(from, 1.0f);
            reverb.resetState();
            const Stream changed = noiseThenSilence([&] { reverb.setupReverb(to, 1.0f); });
            // Printed only for inspection; it has no effect on the outcome.
            std::cout << "[ SWITCH   ] " << reverbAlgorithmName(from) << " -> " << reverbAlgorithmName(to)
                      << ": peak " << changed.noisePeak << " then " << changed.silencePeak << ", late energy "
                      << changed.lateEnergy << " against " << kept.lateEnergy << " without the switch\n";
            EXPECT_TRUE(changed.finite);
            EXPECT_LE(changed.silencePeak, changed.noisePeak) << from << " -> " << to;
            // The tail after the switch must keep less than a thousandth of the energy it had
            // without the switch.
            EXPECT_LT(changed.lateEnergy, 1e-3 * kept.lateEnergy) << from << " -> " << to;
        }
    }
}

// Damping rises from 0.5 to 1.0 between blocks; only strictly more late energy passes, proving the
// buffers survived the change.
TEST_F(ReverbStage, DampingChangeKeepsTheTail)
{
    for (int32_t algorithm = 0; algorithm < 4; ++algorithm) {
        reverb.setupReverb(algorithm, 0.5f);
        reverb.resetState();
        const Stream kept = noiseThenSilence([] {});
        reverb.setupReverb(algorithm, 0.5f);
        reverb.resetState();
        const Stream changed = noiseThenSilence([&] { reverb.setReverbDamping(1.0f); });
        EXPECT_TRUE(changed.finite);
        // A longer decay from the same tail: more late energy, never less.
        EXPECT_GT(changed.lateEnergy, kept.lateEnergy) << reverbAlgorithmName(algorithm);
    }
}

// The second set-up makes the cleared run start again from an empty network, after the first run's
// tail.
TEST_F(ReverbStage, ClearEmptiesTheTail)
{
    reverb.setupReverb(kReverbLegacyPlate, 1.0f);
    const Stream kept = noiseThenSilence([] {});
    reverb.setupReverb(kReverbLegacyPlate, 1.0f);
    const Stream cleared = noiseThenSilence([&] { reverb.clearReverbBuffers(); });
    EXPECT_LT(cleared.lateEnergy, 1e-3 * kept.lateEnergy);
}

// NaN on the left only, then infinities, then values near the float limit, each at a single frame.
// The output must stay finite for the whole run. After the first second the output must still be
// non-zero, so the network recovers and goes on sounding instead of being muted.
TEST_F(ReverbStage, NonFiniteInputDoesNotStick)
{
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    for (int32_t algorithm = 0; algorithm < 4; ++algorithm) {
        reverb.setupReverb(algorithm, 1.0f);
        TestNoise noise(11u);
        bool finite = true;
        float latePeak = 0.0f;
        renderFrames(
            reverb, 2 * kSecond, 1.0f,
            [&](int64_t n) {
                const float x = noise.next();
                if (n == 100)
                    return StereoSample{nan, x};
                if (n == 200)
                    return StereoSample{inf, -inf};
                if (n == 300)
                    return StereoSample{3e38f, -3e38f};
                return StereoSample{x, x};
            },
            [&](int64_t n, StereoSample y) {
                finite = finite && std::isfinite(y.left) && std::isfinite(y.right);
                if (n > kSecond)
                    latePeak = std::max({latePeak, std::fabs(y.left), std::fabs(y.right)});
            });
        EXPECT_TRUE(finite) << reverbAlgorithmName(algorithm);
        EXPECT_GT(latePeak, 0.0f) << reverbAlgorithmName(algorithm);
    }
}

} // namespace
