// The tap pad's series in both modes, driven by hand-made ticks, against a recording effect.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "editor/behaviour/tap_tempo_pad.h"
#include "model/param_tag.h"

namespace {

// kTap and kTempo are the two pad modes that mode() writes under kTapTempoPad, and the three
// timing values go under kTimeTempoSync.
constexpr float kTap = 0.0f, kTempo = 1.0f;
constexpr float kTimeMode = 0.0f, kNoteMode = 0.5f, kSyncMode = 1.0f;

// Records every call the pad makes back to its host, so the tests can compare a series against
// expected lists; engineValue answers 0 for any tag not in values.
class RecordingEffects : public TapTempoPad::Effects {
public:
    float engineValue(int32_t tag) override { return values.count(tag) ? values[tag] : 0.0f; }
    void automate(int32_t tag, float value) override { automated.push_back({tag, value}); }
    void showPadLit(bool on) override
    {
        lit = on;
        ++pictures;
    }
    void refreshDelayControls() override { ++refreshes; }

    // Sample rate 44100 and a buffer of 8 * 44100 samples means the buffer holds 8 s, so a delay
    // of d ms is automated as d / 8000, as the delay tests below trace.
    std::map<int32_t, float> values{{kSampleRate, 44100.0f}, {kBufferSize, 8 * 44100.0f}};
    std::vector<std::pair<int32_t, float>> automated;
    bool lit = false;
    int pictures = 0;
    int refreshes = 0;
};

class TapPad : public ::testing::Test {
protected:
    // Writes both values the pad reads back through engineValue; timing defaults to TIME.
    void mode(float padMode, float timing = kTimeMode)
    {
        effects.values[kTapTempoPad] = padMode;
        effects.values[kTimeTempoSync] = timing;
    }
    // A click: the press reaches the machine with its release right after.
    void click(uint32_t now)
    {
        pad.tap(1.0f, now);
        pad.tap(0.0f, now);
    }

    RecordingEffects effects;
    TapTempoPad pad{effects};
};

TEST_F(TapPad, TempoTapsSetTheirAverageTempo)
{
    struct Case {
        const char* what;
        float timing;
        std::vector<uint32_t> clicks;
        std::vector<std::pair<int32_t, float>> automated;
        bool lit;
    };
    // Clicks 500 ms apart are 120 BPM, automated as 0.28125, and three clicks give two intervals
    // and so two automations. Clicks 150 ms apart are 400 BPM, which applies nothing but keeps the
    // pad lit. In the wrap case 0xFFFFFF00 + 500 overflows to 0xF4, yet the unsigned difference is
    // still 500 ms.
    const Case cases[] = {
        {"120 BPM in TIME", kTimeMode, {1000, 1500, 2000},
         {{kCurrentTempo, 0.28125f}, {kCurrentTempo, 0.28125f}}, true},
        {"120 BPM in NOTE", kNoteMode, {1000, 1500}, {{kCurrentTempo, 0.28125f}}, true},
        {"400 BPM is out of range, the series goes on", kTimeMode, {1000, 1150, 1300}, {}, true},
        {"the host's tempo rules in SYNC", kSyncMode, {1000, 1500, 2000}, {}, false},
        {"two taps in one tick", kTimeMode, {1000, 1000}, {}, true},
        {"across the tick counter's wrap", kTimeMode, {0xFFFFFF00u, 0xFFFFFF00u + 500}, {{kCurrentTempo, 0.28125f}}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from fresh effects, and pictures and lit are reset after endSeries so
        // that only this case's clicks count.
        effects = RecordingEffects();
        pad.endSeries();
        effects.pictures = 0;
        effects.lit = false;
        mode(kTempo, c.timing);
        for (uint32_t now : c.clicks)
            click(now);
        EXPECT_EQ(effects.automated, c.automated);
        EXPECT_EQ(effects.lit, c.lit);
        // One refresh per automation: a tap that applies nothing also refreshes nothing.
        EXPECT_EQ(effects.refreshes, static_cast<int>(c.automated.size()));
    }
}

TEST_F(TapPad, APauseEndsATempoSeriesAndTheNextTapStartsAnew)
{
    mode(kTempo);
    click(1000);
    click(1500);
    // The last tap was at 1500, so 3500 is exactly 2000 ms later and keeps the series, while 3501
    // ends it.
    pad.checkEnd(3500);
    EXPECT_TRUE(pad.tempoSeries()) << "2000 ms is not yet a pause";
    pad.checkEnd(3501);
    EXPECT_FALSE(pad.tempoSeries());
    EXPECT_FALSE(effects.lit);
    EXPECT_EQ(pad.tapCount(), 0);

    effects.automated.clear();
    click(4000);
    EXPECT_TRUE(effects.automated.empty()) << "the first tap of a series applies nothing";
}

TEST_F(TapPad, DelayTapsSetTheTapsFromTheFirstTap)
{
    mode(kTap);
    click(10000);
    click(10250);
    click(10500);
    // Delays count from the first tap: 10250 is 250 ms after it, giving 250 / 8000 = 0.03125 on
    // tap 0, and 10500 is 500 ms after it, giving 0.0625 on tap 1.
    const std::vector<std::pair<int32_t, float>> expected{{kDelayTimeTap0, 0.03125f}, {kDelayTimeTap0 + 1, 0.0625f}};
    EXPECT_EQ(effects.automated, expected);
    EXPECT_TRUE(pad.delaySeries());
    EXPECT_FALSE(pad.tempoSeries());
}

TEST_F(TapPad, ADelayLongerThanTheBufferIsTheWholeBuffer)
{
    struct Case {
        const char* what;
        float bufferLength;
    };
    const Case cases[] = {{"nine seconds into an eight-second buffer", 8 * 44100.0f}, {"no buffer yet", 0.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        pad.endSeries();
        effects.automated.clear();
        mode(kTap);
        effects.values[kBufferSize] = c.bufferLength;
        // 9000 ms exceeds the 8 s buffer and is clamped to 1.0; with a zero buffer length the
        // delay is also 1.0.
        click(0);
        click(9000);
        ASSERT_EQ(effects.automated.size(), 1u);
        EXPECT_EQ(effects.automated[0], std::make_pair(int32_t{kDelayTimeTap0}, 1.0f));
    }
}

TEST_F(TapPad, TheTenthTapOfADelaySeriesOnlyRefreshes)
{
    mode(kTap);
    // Clicks at 0, 100, ... 900 ms.
    for (uint32_t i = 0; i < 10; ++i)
        click(100 * i);
    // Taps 2 to 9 set delay taps 0 to 7, and the tenth tap has no delay tap left and only
    // refreshes, so there are 8 automations against 9 refreshes.
    EXPECT_EQ(effects.automated.size(), 8u);
    EXPECT_EQ(effects.automated.back().first, kDelayTimeTap0 + 7);
    EXPECT_EQ(effects.refreshes, 9);
    EXPECT_EQ(pad.tapCount(), 10);

    pad.checkEnd(900);
    EXPECT_FALSE(pad.delaySeries()) << "more than eight taps end the series at the next idle";
}

TEST_F(TapPad, ADelaySeriesEndsEightSecondsAfterItsFirstTap)
{
    mode(kTap);
    click(1000);
    click(2000);
    // 8000 ms after the first tap at 1000 the series still holds, and one tick later it ends,
    // whatever the later taps were.
    pad.checkEnd(9000);
    EXPECT_TRUE(pad.delaySeries());
    pad.checkEnd(9001);
    EXPECT_FALSE(pad.delaySeries());
}

TEST_F(TapPad, APressWithoutReleaseCountsOnlyAfterItIsCleared)
{
    mode(kTempo);
    pad.tap(1.0f, 1000);
    pad.tap(1.0f, 1500);  // only clears the held press
    EXPECT_FALSE(pad.padDown());
    EXPECT_EQ(pad.tapCount(), 1);
    pad.tap(1.0f, 2000);
    // The second counted tap is 1000 ms after the press at 1000, not after the clearing press at
    // 1500.
    EXPECT_EQ(pad.tapCount(), 2);
    // One interval of 1000 ms: 60 BPM.
    const std::vector<std::pair<int32_t, float>> expected{{kCurrentTempo, 0.09375f}};
    EXPECT_EQ(effects.automated, expected);

    pad.tap(0.0f, 2100);
    pad.tap(0.0f, 2200);  // a release with nothing held
    EXPECT_FALSE(pad.padDown());
    EXPECT_EQ(pad.tapCount(), 2);
}

}  // namespace
