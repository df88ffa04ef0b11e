// The buffer-lifetime handshake under load: one thread processes blocks while another changes
// the sample rate, suspends, resumes and panics, and a third sets engine values and sets up the
// reverb. Run under the address and thread sanitizers; the audio thread never waits for the others.
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <cstdint>
#include <thread>
#include <vector>

#include "engine/block_gate.h"
#include "engine/engine.h"
#include "engine_rig.h"

namespace {

// Answers without recording: the audio thread is its only caller.
class QuietHost : public EngineHost {
public:
    // Both answers come from the fixed info below, and nothing advances it: a tempo of 140 and a
    // song position of 0, both flagged valid, so every block sees the same host timing.
    std::optional<double> hostTempo() override { return info.tempo; }
    std::optional<double> hostSongPosition() override { return info.ppqPos; }
    // Every other query gets a constant and every notification is dropped, so the host changes
    // nothing the test threads could race on.
    bool isPushingPreset() const override { return false; }
    void followedHostTempo(float, uint32_t) override {}
    void fittedTapDelay(int32_t, float, uint32_t) override {}
    uint32_t presetGeneration() const override { return 0; }

    VstTimeInfo info{0, 44100, 0, 0, 140.0, 0, 0, 0, 4, 4, 0, 0, 0, kVstTempoValid | kVstPpqPosValid};
};

// Xorshift over 32 bits with shifts 13, 17 and 5. A zero state would stay zero forever, so every
// seed in this file is nonzero. Each thread keeps its own seed, so each sequence repeats from run
// to run without any shared state.
uint32_t nextRandom(uint32_t& state)
{
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return state;
}

// A new gate starts closed. Here leave follows every enter, whatever enter returned. After close,
// waitUntilIdle returns true because no block is inside.
TEST(BlockGate, KeepsBlocksOutWhileClosed)
{
    BlockGate gate;
    EXPECT_FALSE(gate.enter());
    gate.leave();
    gate.open();
    EXPECT_TRUE(gate.enter());
    gate.leave();
    gate.close();
    EXPECT_TRUE(gate.waitUntilIdle());
    EXPECT_FALSE(gate.enter());
    gate.leave();
}

TEST(LifecycleStress, BlocksRunWhileTheEngineIsRebuilt)
{
    auto params = std::make_unique<EngineParams>();
    QuietHost host;
    Engine engine(*params, host, 0x8840);
    // resume runs both before and after the first setSampleRate, so the engine also meets a resume
    // with no rate set yet.
    engine.resume();
    engine.setSampleRate(44100.0f);
    engine.resume();
    setQuietMix(*params);
    // All eight taps are set up before the threads start, tap n with 300·n (0 up to 2100) and its
    // own filter.
    for (int tap = 0; tap < 8; ++tap) {
        playTap(*params, tap, 300 * tap);
        setTapFilter(*params, tap, tap, 2000.0f, 2.0f, 2.0f);
    }
    params->timing.timingMode.store(kTimingSync);
    params->lfo.lfoSongSync.store(1.0f);
    params->lfo.lfoWave.store(kWaveRandom);
    params->lfo.lfoPhaseStep.store(0.001f);

    std::atomic<bool> done{false};
    std::atomic<uint64_t> blocks{0};
    std::atomic<uint64_t> nonFinite{0};

    // Block sizes run from 1 to 256 frames (1 + r % 256), so the 256-sample buffers always fit.
    // Inputs run from -1 to 1 in steps of 0.001, with the right channel the negated left. blocks
    // counts calls to process, not sound, so it keeps rising while the engine is suspended or in
    // panic.
    std::thread audio([&] {
        uint32_t seed = 12345;
        std::vector<float> inL(256), inR(256), outL(256), outR(256);
        while (!done.load()) {
            const auto frames = static_cast<int32_t>(1 + nextRandom(seed) % 256);
            for (int32_t n = 0; n < frames; ++n) {
                inL[n] = static_cast<float>(nextRandom(seed) % 2001) / 1000.0f - 1.0f;
                inR[n] = -inL[n];
            }
            float* ins[2] = {inL.data(), inR.data()};
            float* outs[2] = {outL.data(), outR.data()};
            engine.process(ins, outs, frames);
            for (int32_t n = 0; n < frames; ++n)
                nonFinite += !std::isfinite(outL[n]) + !std::isfinite(outR[n]);
            float left = 0.0f;
            float right = 0.0f;
            engine.readOutputMeters(&left, &right);
            blocks.fetch_add(1);
        }
    });

    std::thread values([&] {
        uint32_t seed = 777;
        int setups = 0;
        for (int change = 0; !done.load(); ++change) {
            // One random tap takes each change. The request bits are OR'd in, so bits still
            // pending for other taps stay set.
            const int tap = static_cast<int>(nextRandom(seed) % 8);
            params->timing.tapDelaySamples.store(tap, static_cast<int32_t>(nextRandom(seed) % 2000000));
            params->tapFilter.tapFilterCode.store(tap, static_cast<int32_t>(nextRandom(seed) % 9));
            params->tapFilter.tapCutoff.store(tap, static_cast<float>(nextRandom(seed) % 25000));
            params->requests.tapFilterReset.fetchOr(1u << tap);
            params->requests.tapFilterGainJump.fetchOr(1u << tap);
            params->tapChain.upperTapsActive.store(nextRandom(seed) % 2);
            // Multi feedback is on for about one change in five (r % 5 == 0).
            params->routing.multiFbActive.store(nextRandom(seed) % 5 == 0);
            params->routing.tapFeedbackGains.store(tap, static_cast<float>(nextRandom(seed) % 1001) / 1000.0f);
            params->routing.tapFeedbackSource.store(tap, static_cast<int32_t>(nextRandom(seed) % 3));
            params->routing.masterFeedbackSource.store(static_cast<int32_t>(nextRandom(seed) % 2));
            params->routing.feedbackActive.store(static_cast<float>(nextRandom(seed) % 2));
            params->feedbackModule.feedbackFilterOn.store(1.0f);
            params->feedbackModule.feedbackFilterType.store(static_cast<int32_t>(nextRandom(seed) % 7));
            params->requests.feedbackSignalsReset.store(nextRandom(seed) % 2 == 0);
            params->reverb.reverbActive.store(1.0f);
            params->reverb.reverbOutMode.store(static_cast<float>(nextRandom(seed) % 2));
            params->reverb.reverbType.store(static_cast<float>(nextRandom(seed) % 2));
            params->reverb.reverbDamping.store(static_cast<float>(nextRandom(seed) % 1001) / 1000.0f);
            // A set-up clears megabytes: a bounded number of them, spread out, so that the thread
            // owning the set-ups (the rate changes below) catches up; damping changes are cheap.
            if (change % 16 == 0 && setups < 48) {
                // At most 48 set-ups, one per 16 changes. With one change per block, they come at
                // least 16 blocks apart.
                engine.setupReverb();
                ++setups;
            } else {
                engine.setReverbDamping();
            }
            // Every change also restarts the fade of the chosen tap.
            engine.restartDelayFade(tap);
            // One change per block, as a host's automation comes.
            const uint64_t seen = blocks.load();
            // Waits for the audio thread to finish one more block. It also checks done, so the
            // loop ends once the main thread stops.
            while (!done.load() && blocks.load() == seen)
                std::this_thread::yield();
        }
    });

    // The rates include 22050 and the non-integer 192000.1.
    const float rates[] = {44100.0f, 48000.0f, 22050.0f, 192000.1f};
    uint32_t seed = 99;
    for (int step = 0; step < 120; ++step) {
        // r % 5 picks one of five: 0 changes the rate, 1 resumes, 2 suspends, and 3 or 4 sets
        // panic to 0 or 1. So panic comes about twice as often as each of the others.
        switch (nextRandom(seed) % 5) {
        case 0:
            engine.setSampleRate(rates[nextRandom(seed) % std::size(rates)]);
            break;
        case 1:
            engine.resume();
            break;
        case 2:
            engine.suspend();
            break;
        default:
            engine.setPanic(nextRandom(seed) % 2);
            break;
        }
        // Let a couple of blocks through before the next change.
        const uint64_t seen = blocks.load();
        // The audio thread keeps counting until done, so this wait always ends.
        while (blocks.load() < seen + 2)
            std::this_thread::yield();
    }
    // done is set only after all 120 steps, so both workers run for the whole sequence. Both are
    // joined before the counters are read.
    done.store(true);
    audio.join();
    values.join();

    EXPECT_EQ(nonFinite.load(), 0u);
    // Each of the 120 steps waits for two more blocks than it saw, so at least 240 blocks have
    // run.
    EXPECT_GE(blocks.load(), 240u);
}

}  // namespace
