// The held arrows' first steps, their repeats from the idle, and the linked taps, against a small
// effect that moves a tap's delay by one millisecond (TIME) or one note value per arrow action.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "editor/behaviour/held_arrows.h"
#include "gui/core/cbutton_state.h"
#include "model/param_tag.h"

namespace {

// The timing values of kTimeTempoSync, as the fake effect below reads them.
constexpr float kTimeTiming = 0.0f, kNoteTiming = 0.5f, kSyncTiming = 1.0f;
constexpr float kMs = 1.0f / 8000.0f;
// One sixteenth: the step between the sixteen note values.
constexpr float kNoteValueStep = 0.0625f;

class ArrowEffect : public HeldArrows::Effects {
public:
    // A tag never written reads as 0, so a tap with no entry starts at a 0 ms delay.
    float engineValue(int32_t tag) override { return values.count(tag) ? values[tag] : 0.0f; }
    void automate(int32_t tag, float value) override
    {
        values[tag] = value;
        automated.push_back({tag, value});
    }
    void setPlain(int32_t tag, float value) override
    {
        // The down arrows of the eight taps come first and the up arrows after; kDelayTimeTap0Up +
        // 2, for example, steps kDelayTimeTap0 + 2 upwards.
        if (tag >= kDelayTimeTap0Down && tag <= kDelayTimeTap0Up + 7) {
            const bool up = tag >= kDelayTimeTap0Up;
            const int32_t delay = kDelayTimeTap0 + tag - (up ? kDelayTimeTap0Up : kDelayTimeTap0Down);
            // One millisecond in TIME timing, one note value in the other timings.
            const float step = engineValue(kTimeTempoSync) == kTimeTiming ? kMs : kNoteValueStep;
            // Clamped to 0..1, so a down step at 0 leaves 0 and an up step at 1 leaves 1.
            values[delay] = std::clamp(values[delay] + (up ? step : -step), 0.0f, 1.0f);
            // Counts every arrow action, so a test can tell whether a step ran.
            ++arrowActions;
            return;
        }
        values[tag] = value;
    }
    void restartDelayFade(int32_t tag) override { fades.push_back(tag); }
    void showControlInfo(int32_t tag) override { shown.push_back(tag); }
    // Only tags marked in down count as held; any other tag reads as released.
    bool arrowDown(int32_t tag) override { return down.count(tag) != 0; }
    void refreshDelayControls() override { ++refreshes; }
    void refreshDelaySlider(int tap) override { sliders.push_back(tap); }
    void refreshDelayGraphs() override { ++graphRefreshes; }

    std::map<int32_t, float> values;
    std::vector<std::pair<int32_t, float>> automated;
    std::vector<int32_t> fades, shown;
    std::map<int32_t, bool> down;
    std::vector<int> sliders;
    int arrowActions = 0, refreshes = 0, graphRefreshes = 0;
};

// Drives HeldArrows directly with explicit times in ms instead of a clock.
class Arrows : public ::testing::Test {
protected:
    // Presses the arrow at 0 ms and lets the idle run every 30 ms until until; answers the times
    // at which a repeat step was shown.
    std::vector<uint32_t> holdFor(int32_t tag, uint32_t until, int32_t buttons = kLButton)
    {
        // Marks the arrow down, because the fake reports an arrow as held only if it is marked.
        effect.down[tag] = true;
        press(tag, 0, buttons);
        std::vector<uint32_t> steps;
        for (uint32_t now = 30; now <= until; now += 30) {
            // A step counts as shown when showControlInfo was called during this idle.
            const size_t before = effect.shown.size();
            arrows.repeat(now, buttons);
            if (effect.shown.size() != before)
                steps.push_back(now);
        }
        return steps;
    }
    void press(int32_t tag, uint32_t now, int32_t buttons = kLButton)
    {
        // Tries the note, tempo and delay handlers in turn; the first that claims the tag stops
        // the rest, so each press goes to one handler.
        EXPECT_TRUE(arrows.noteArrow(tag, 1.0f, now) || arrows.tempoArrow(tag, 1.0f, now) ||
                    arrows.delayArrow(tag, 1.0f, buttons, now));
    }

    ArrowEffect effect;
    HeldArrows arrows{effect};
};

// Note values wrap: up from 1.0 gives 0.0625, and down from 0.0625 or from 0.0 gives 1.0;
// elsewhere each step is ±0.0625.
TEST_F(Arrows, NoteArrowsCycleThroughTheSixteenValues)
{
    struct Case {
        int32_t arrow;
        float from, to;
    };
    const Case cases[] = {{kCurrentNoteUp, 1.0f, 0.0625f}, {kCurrentNoteUp, 0.5f, 0.5625f},
                          {kCurrentNoteDown, 0.0625f, 1.0f}, {kCurrentNoteDown, 0.0f, 1.0f},
                          {kCurrentNoteDown, 0.5f, 0.4375f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.arrow << " from " << c.from);
        effect.values[kCurrentNote] = c.from;
        arrows.noteArrow(c.arrow, 1.0f, 0);
        EXPECT_EQ(effect.values[kCurrentNote], c.to);
        // The release writes the value again, unchanged.
        effect.automated.clear();
        // Releasing (value 0) must leave the note unheld after exactly one write.
        arrows.noteArrow(c.arrow, 0.0f, 10);
        ASSERT_EQ(effect.automated.size(), 1u);
        EXPECT_EQ(effect.automated[0].second, c.to);
        EXPECT_FALSE(arrows.noteHeld());
    }
}

// The idle runs only every 30 ms, so each step shows up at the first idle at or after it is due.
// The note starts at 1530, and 1530 + 200 = 1730 waits until 1740. The tempo starts at 510, then
// 560 waits until 570. The delay starts at 1020, then 1070 waits until 1080.
TEST_F(Arrows, EachKindRepeatsAfterItsFirstWaitAtItsOwnInterval)
{
    effect.values[kTimeTempoSync] = kNoteTiming;
    effect.values[kCurrentTempo] = 0.28125f;
    struct Case {
        const char* what;
        int32_t arrow;
        uint32_t until;
        std::vector<uint32_t> steps;
    };
    const Case cases[] = {
        {"note: after 1500 ms, then every 200", kCurrentNoteUp, 2000, {1530, 1740, 1950}},
        {"tempo: after 500 ms, then every 50", kCurrentTempoUp, 800, {510, 570, 630, 690, 750}},
        {"delay: after 1000 ms, then every 50", kDelayTimeTap0Up + 2, 1200, {1020, 1080, 1140, 1200}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Releases the previous kind, so one hold never feeds the next case's steps.
        arrows.releaseAll();
        effect.shown.clear();
        EXPECT_EQ(holdFor(c.arrow, c.until), c.steps);
    }
}

TEST_F(Arrows, HeldTempoStepsBecomeFasterAndCoarserAndStopAtTheEnds)
{
    effect.values[kTimeTempoSync] = kNoteTiming;
    effect.values[kCurrentTempo] = 0.28125f;  // 120 BPM
    effect.down[kCurrentTempoUp] = true;
    arrows.tempoArrow(kCurrentTempoUp, 1.0f, 0);
    // BPM is 30 + 320 × value, so 0.28125 is 120 BPM; the press alone adds 0.1.
    EXPECT_FLOAT_EQ(30.0f + 320.0f * effect.values[kCurrentTempo], 120.1f);
    arrows.repeat(501, kLButton);
    EXPECT_FLOAT_EQ(30.0f + 320.0f * effect.values[kCurrentTempo], 120.2f);

    // Past two seconds every idle steps, past four each step is 0.4 BPM.
    effect.shown.clear();
    // Five idles, 2 ms apart past two seconds, give five steps, so the interval no longer limits
    // the steps.
    for (uint32_t now = 2100; now < 2110; now += 2)
        arrows.repeat(now, kLButton);
    EXPECT_EQ(effect.shown.size(), 5u);
    const float before = effect.values[kCurrentTempo];
    arrows.repeat(4100, kLButton);
    // Past four seconds one step is 0.4 BPM, that is 0.4 / 320 in stored value.
    EXPECT_NEAR(320.0f * (effect.values[kCurrentTempo] - before), 0.4f, 1e-5f);

    // At the top of the range a step leaves the value at 1.0.
    effect.values[kCurrentTempo] = 1.0f;
    arrows.repeat(4200, kLButton);
    EXPECT_EQ(effect.values[kCurrentTempo], 1.0f);
}

TEST_F(Arrows, TempoArrowsDoNothingWhileTheHostSetsTheTempo)
{
    effect.values[kTimeTempoSync] = kSyncTiming;
    effect.values[kCurrentTempo] = 0.5f;
    // The handler claims the arrow yet holds nothing and writes nothing while the host sets the
    // tempo.
    EXPECT_TRUE(arrows.tempoArrow(kCurrentTempoUp, 1.0f, 0));
    EXPECT_FALSE(arrows.tempoHeld());
    EXPECT_TRUE(effect.automated.empty());
}

TEST_F(Arrows, HeldDelayArrowMovesOneThenTenMillisecondsInTimeAndOneNoteOtherwise)
{
    struct Case {
        const char* what;
        float timing;
        float afterFirstRepeat, afterSecondRepeat;
    };
    // TIME: the press adds 1 ms (101), the first repeat 1 ms (102), the next 10 ms (112). NOTE:
    // the press and each repeat add one note value.
    const Case cases[] = {{"TIME", kTimeTiming, 102 * kMs, 112 * kMs},
                          {"NOTE", kNoteTiming, 100 * kMs + 2 * kNoteValueStep, 100 * kMs + 3 * kNoteValueStep}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        arrows.releaseAll();
        effect.values[kTimeTempoSync] = c.timing;
        effect.values[kDelayTimeTap0] = 100 * kMs;
        arrows.delayArrow(kDelayTimeTap0Up, 1.0f, kLButton, 0);
        // 1001 is past the one-second first wait; 1052 is 51 ms later, past the 50 ms interval.
        arrows.repeat(1001, kLButton);
        EXPECT_FLOAT_EQ(effect.values[kDelayTimeTap0], c.afterFirstRepeat);
        arrows.repeat(1052, kLButton);
        EXPECT_FLOAT_EQ(effect.values[kDelayTimeTap0], c.afterSecondRepeat);
    }
    // The tap stays silent on every idle of the hold.
    EXPECT_EQ(effect.fades, std::vector<int32_t>(4, kDelayTimeTap0));
}

TEST_F(Arrows, LinkedTapsFollowByRatioByAmountOrNotAtAll)
{
    struct Case {
        const char* what;
        int32_t buttons;
        float tap3From;
        float tap3To;
    };
    // Tap 1 goes from 100 to 110 ms in a repeat past the first.
    const Case cases[] = {
        {"in proportion", kLButton, 300 * kMs, 330 * kMs},
        {"by the same amount with Shift", kLButton | kShift, 300 * kMs, 310 * kMs},
        {"not with Alt", kLButton | kAlt, 300 * kMs, 300 * kMs},
        {"a linked tap at zero joins the held tap", kLButton, 0.0f, 110 * kMs},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        arrows.releaseAll();
        // Replaces the whole map, so no link or delay is left over from the previous case.
        effect.values = {{kTimeTempoSync, kTimeTiming}};
        arrows.delayArrow(kDelayTimeTap0Up, 1.0f, c.buttons, 0);
        arrows.repeat(1001, c.buttons);
        // Linked from here on, with tap 1 at 100 ms.
        effect.values[kLinkTap0] = effect.values[kLinkTap0 + 2] = 1.0f;
        effect.values[kDelayTimeTap0] = 100 * kMs;
        effect.values[kDelayTimeTap0 + 2] = c.tap3From;
        arrows.repeat(1052, c.buttons);
        // 100 to 110 ms is ×1.1, so tap 3 goes 300 to 330; with Shift it gains the same 10 ms
        // (310); with Alt it stays; a tap at 0 joins the held tap at 110.
        EXPECT_NEAR(effect.values[kDelayTimeTap0], 110 * kMs, 1e-7f);
        EXPECT_NEAR(effect.values[kDelayTimeTap0 + 2], c.tap3To, 1e-6f);
    }
}

TEST_F(Arrows, DownFromZeroKeepsTheLinkedTapsWhereTheyAre)
{
    effect.values[kTimeTempoSync] = kTimeTiming;
    effect.values[kLinkTap0] = effect.values[kLinkTap0 + 2] = 1.0f;
    effect.values[kDelayTimeTap0 + 2] = 300 * kMs;
    // Tap 1 has no entry, so it starts at 0 and the down arrow cannot move it.
    arrows.delayArrow(kDelayTimeTap0Down, 1.0f, kLButton, 0);
    arrows.repeat(1001, kLButton);
    EXPECT_EQ(effect.values[kDelayTimeTap0], 0.0f);
    // With no change at the held tap, the linked tap has nothing to follow.
    EXPECT_FLOAT_EQ(effect.values[kDelayTimeTap0 + 2], 300 * kMs);
}

TEST_F(Arrows, AHoldTheWindowCutOffRepeatsNothingOnceReleased)
{
    effect.values[kDelayTimeTap0 + 4] = 100 * kMs;
    arrows.delayArrow(kDelayTimeTap0Up + 4, 1.0f, kLButton, 0);
    // The release the window forces ends the hold before the idle runs.
    arrows.releaseAll();
    const int actions = effect.arrowActions;
    // Even long past every wait, an idle after the release runs no arrow action and restarts no
    // fade.
    arrows.repeat(5000, kLButton);
    EXPECT_EQ(effect.arrowActions, actions);
    EXPECT_TRUE(effect.fades.empty());
}

}  // namespace
