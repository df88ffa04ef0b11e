// What a block does before its audio: the host's tempo in SYNC mode, note delays that must fit
// the line, the LFO's song lock, and the store-back into the current preset.
#include <gtest/gtest.h>

#include <cmath>

#include "engine_rig.h"
#include "model/param_tag.h"

namespace {

class Prologue : public ::testing::Test {
protected:
    void SetUp() override
    {
        setQuietMix(p);
        p.timing.tempoBpm.store(120.0f);
        p.timing.noteDivisor.store(16);
        rig.engine->resume();
        rig.host.timeInfo.flags = kVstTempoValid | kVstPpqPosValid;
        rig.host.timeInfo.tempo = 120.0;
    }

    void block(size_t frames = 64) { rig.process(StereoBuffer(frames)); }

    EngineRig rig;
    EngineParams& p = *rig.params;
};

TEST_F(Prologue, SyncFollowsTheHostTempoInItsRange)
{
    p.timing.timingMode.store(kTimingSync);
    p.timing.tapDelayNotes.store(0, 4);

    rig.host.timeInfo.tempo = 29.9;
    block();
    EXPECT_FLOAT_EQ(p.timing.lastHostTempo.load(), 29.9f);
    EXPECT_EQ(p.timing.tempoBpm.load(), 120.0f);

    rig.host.timeInfo.tempo = 30.0;
    block();
    EXPECT_EQ(p.timing.tempoBpm.load(), 30.0f);
    EXPECT_EQ(p.timing.tempoValue.load(), 0.0f);
    EXPECT_FLOAT_EQ(p.timing.noteSamples.load(), 44100.0f * 240 / (16 * 30));
    EXPECT_EQ(p.timing.tapDelaySamples.load(0), 4 * 22050);
    ASSERT_FALSE(rig.host.stores.empty());
    EXPECT_EQ(rig.host.stores[0].index, kCurrentTempo);
    EXPECT_EQ(rig.host.stores[0].value, 0.0f);

    rig.host.timeInfo.tempo = 320.0;
    block();
    EXPECT_EQ(p.timing.tempoValue.load(), 0.90625f);
    EXPECT_EQ(p.timing.tapDelaySamples.load(0), 4 * static_cast<int32_t>(44100.0f * 240 / (16 * 320)));

    // The same tempo again recomputes nothing and stores nothing.
    rig.host.stores.clear();
    block();
    EXPECT_TRUE(rig.host.stores.empty());
}

TEST_F(Prologue, NoTempoWithoutTheValidFlagOrAnAnswer)
{
    p.timing.timingMode.store(kTimingSync);
    rig.host.timeInfo.tempo = 90.0;
    rig.host.timeInfo.flags = kVstPpqPosValid;
    block();
    rig.host.answersTime = false;
    block();
    EXPECT_EQ(p.timing.tempoBpm.load(), 120.0f);
    EXPECT_EQ(p.timing.lastHostTempo.load(), 120.0f);
}

TEST_F(Prologue, TimeModeAsksTheHostNothing)
{
    block();
    EXPECT_TRUE(rig.host.queriedFilters.empty());
}

TEST_F(Prologue, NoteDelaysTooLongForTheLineShortenNoteByNote)
{
    p.timing.timingMode.store(kTimingNote);
    p.timing.tapDelayNotes.store(0, 70);  // 70 sixteenths at 120 BPM: 385875 samples, beyond 352800
    p.timing.tapDelaySamples.store(0, 385875);
    p.timing.tapDelayNotes.store(1, 3);
    p.timing.tapDelaySamples.store(1, 16537);
    p.timing.tapDelay.store(1, 16537.0f / 352800.0f);
    p.timing.zoomCode.store(2.0f);  // a millisecond range
    block();
    EXPECT_EQ(p.timing.tapDelayNotes.load(0), 64);
    EXPECT_EQ(p.timing.tapDelaySamples.load(0), 352800);
    EXPECT_EQ(p.timing.tapDelayMs.load(0), 8000);
    EXPECT_EQ(p.timing.tapDelay.load(0), 1.0f);
    EXPECT_EQ(p.timing.tapDelayShown.load(0), 1.0f);
    EXPECT_EQ(p.timing.tapDelayMs.load(1), 375);
    EXPECT_EQ(p.timing.zoomCode.load(), 10.0f);  // four whole bars fit
    ASSERT_EQ(rig.host.stores.size(), 1u);  // tap 2 kept its value: stored only what changed
    EXPECT_EQ(rig.host.stores[0].index, kDelayTimeTap0);
    EXPECT_EQ(rig.host.stores[0].value, 1.0f);

    rig.host.stores.clear();
    block();
    EXPECT_TRUE(rig.host.stores.empty());
}

// A preset selected while the block runs (here: while it asks the host) must not receive the
// values the block computed for the preset before it.
TEST_F(Prologue, NeverStoresAcrossAPresetSelection)
{
    struct SelectingHost : FakeEngineHost {
        std::optional<double> hostTempo() override
        {
            ++generation;
            return FakeEngineHost::hostTempo();
        }
        std::optional<double> hostSongPosition() override
        {
            ++generation;
            return FakeEngineHost::hostSongPosition();
        }
    };
    SelectingHost host;
    host.timeInfo = rig.host.timeInfo;
    host.timeInfo.tempo = 100.0;
    Engine engine(p, host, 0x8840);
    engine.setSampleRate(44100.0f);
    engine.resume();
    p.timing.timingMode.store(kTimingSync);
    p.timing.tapDelayNotes.store(0, 2);
    StereoBuffer in(32);
    StereoBuffer out(32);
    float* ins[2] = {in.left.data(), in.right.data()};
    float* outs[2] = {out.left.data(), out.right.data()};
    engine.process(ins, outs, 32);
    EXPECT_EQ(p.timing.tempoBpm.load(), 100.0f);
    EXPECT_TRUE(host.stores.empty());
    EXPECT_GT(host.staleStores, 0);
}

TEST_F(Prologue, APresetPushPassesThroughAndAsksNothing)
{
    p.timing.timingMode.store(kTimingSync);
    p.lfo.lfoSongSync.store(1.0f);
    rig.host.pushing = true;
    StereoBuffer in(64);
    in.left[3] = 0.5f;
    const StereoBuffer out = rig.process(in);
    EXPECT_EQ(out.left[3], 0.5f);
    EXPECT_TRUE(rig.host.queriedFilters.empty());
    EXPECT_TRUE(rig.host.stores.empty());
}

// The song lock: a square LFO with the lock on jumps to where the song position puts it. At
// 120 BPM and 2 Hz a quarter note is one cycle: a position of x.25 quarters is a quarter cycle
// in (+1), x.75 three quarters (-1).
TEST_F(Prologue, SongPositionSetsTheLfoPhase)
{
    setQuietMix(p);
    playTap(p, 0, 0);
    setTapFilter(p, 0, kFilterLowpass, 1000.0f, 0.70794576f, 1.0f);
    p.tapFilter.tapLfoDepth.store(0, 1.0f);
    p.lfo.lfoWave.store(kWaveSquare);
    p.lfo.lfoFrequency.store(2.0f);
    p.lfo.lfoPhaseStep.store(0.0f);  // the phase moves only by the lock
    p.lfo.lfoSongSync.store(1.0f);
    p.lfo.lfoNumeratorIndex.store(0);

    // A 4 kHz tone through the low-pass: near unity with the cutoff up at 8 kHz, nearly nothing
    // with it down at 125 Hz.
    const auto toneLevel = [&]() {
        StereoBuffer tone(4410);
        for (size_t n = 0; n < tone.frames(); ++n)
            tone.left[n] = 0.25f * static_cast<float>(std::sin(2.0 * 3.141592653589793 * 4000.0 * double(n) / 44100.0));
        const StereoBuffer out = rig.process(tone, 4410);
        float peak = 0.0f;
        for (size_t n = 2205; n < out.frames(); ++n)
            peak = std::max(peak, std::fabs(out.left[n]));
        return peak / 0.25f;
    };
    rig.host.timeInfo.ppqPos = 8.25;
    EXPECT_GT(toneLevel(), 0.9f);
    rig.host.timeInfo.ppqPos = 9.75;
    EXPECT_LT(toneLevel(), 0.01f);
    rig.host.timeInfo.ppqPos = -0.75;  // before the song's start: a quarter cycle in
    EXPECT_GT(toneLevel(), 0.9f);
}

}  // namespace
