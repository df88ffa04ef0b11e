// One bar at a time, driven through the headless frame: where the pointer sets the value (the
// bar's ends, the delay-time bar's margins, beyond the ends), the frame drawn for a value, Shift
// and the zoom factor, the clicks that end the gesture at once, and the drag's edit bracket.
#include <algorithm>
#include <limits>

#include "bar_fixture.h"

namespace {

// The tag every bar in this file gets; log lines such as "begin 12" and "value 12 1.00" name the
// bar by it.
constexpr int32_t kBarTag = 12;

// The three bar kinds under test; each has its own fixture helper, press point and mapping from
// pointer to value.
enum class Kind { graph, delayTime, phase };

// The bar's middle, where each test presses, and the value the press gives there.
struct BarPlace {
    // Where each test presses; every later move in a drag starts from here.
    CPoint middle;
    // The value the press at middle sets; it is checked before any move, so a wrong mapping shows
    // at the press itself.
    float middleValue;
};

// Graph values run 1 - (y - 50) / 81, so y = 91 gives 1 - 41/81. Delay-time values run (x - 256) /
// 202, so x = 358 gives 102/202. Phase values run (x - 567) / 73, so x = 604 gives 37/73.
BarPlace placeOf(Kind kind)
{
    switch (kind) {
    case Kind::graph:
        return {CPoint(458, 91), 1.0f - 41.0f / 81.0f};
    case Kind::delayTime:
        return {CPoint(358, 210), 102.0f / 202.0f};
    case Kind::phase:
        // The phase case leaves the switch, so the return after it gives the phase place and the
        // function returns on every path.
        break;
    }
    return {CPoint(604, 102), 37.0f / 73.0f};
}

class OneBarTest : public BarsTest {
protected:
    // Graph and delay-time bars are added in slot 0, and the phase bar is added without a slot.
    // When a strip is given, it is passed to the bar so the test can record what the bar draws
    // from it.
    CNewKnob* addBar(Kind kind, CBitmap* strip = nullptr)
    {
        switch (kind) {
        case Kind::graph:
            return addGraphBar(0, kBarTag, strip);
        case Kind::delayTime:
            return addDelayBar(0, kBarTag, strip);
        case Kind::phase:
            break;
        }
        return addPhaseBar(kBarTag, strip);
    }
};

// One drag: press at the bar's middle, move to at, and expect value there and frame on the next
// render.
struct PointerCase {
    const char* name;
    Kind kind;
    CPoint at;
    float value;
    int32_t frame;
};

// Lets GoogleTest print a case by its name in failure messages instead of by its bytes.
void PrintTo(const PointerCase& c, std::ostream* out)
{
    *out << c.name;
}

class PointerTest : public OneBarTest, public ::testing::WithParamInterface<PointerCase> {};

// Pressing at the middle first gives every case the same start, so a move that must change nothing
// leaves the middle's value, as the AboveTheGraph and DelayRightMarginOutsideTheGroup cases
// expect.
TEST_P(PointerTest, TheValueIsWhereThePointerIsAlongTheBar)
{
    const PointerCase& c = GetParam();
    // A recording strip, one per bar kind, whose reads list the offset of each draw made from it.
    auto* strip = new OffsetRecordingStrip(c.kind == Kind::graph ? 180 : c.kind == Kind::delayTime ? 135 : 182);
    CNewKnob* bar = addBar(c.kind, strip);
    const BarPlace place = placeOf(c.kind);
    window().mouseDown(place.middle, kLButton);
    EXPECT_NEAR(bar->getValue(), place.middleValue, 1e-6) << "at the press";
    window().mouseMove(c.at, kLButton);
    EXPECT_NEAR(bar->getValue(), c.value, 1e-6);
    // Released before the render, so the frame drawn is the one for the settled value.
    window().mouseUp(c.at, 0);
    // Reads made while the drag redrew are dropped; only the next render's draw counts.
    strip->reads.clear();
    window().render();
    ASSERT_EQ(strip->reads.size(), 1u);
    // The strip's frames are stacked vertically, so frame n lies at n times the bar's height; for
    // example, graph value 80/81 gives frame 39.
    EXPECT_EQ(strip->reads.front().offset.y, c.frame * bar->getHeight());
}

// The frame is the value scaled and rounded down: floor(v × 40) for the graph, floor(v × 200) for
// delay time and floor(v × 36) for phase. For example, 41/81 × 40 = 20.25 gives frame 20, and
// 102/202 × 200 ≈ 100.99 gives frame 100. Graph y 50 lies above the bar and changes nothing, while
// y 132 still sets 0. Delay-time x 245 to 255 and 459 to 465 are margins that clamp to 0 and 1.
// The phase bar follows x alone, so (700, 300) still gives 1.
INSTANTIATE_TEST_SUITE_P(
    Points, PointerTest,
    ::testing::Values(PointerCase{"GraphTopPixel", Kind::graph, {458, 51}, 80.0f / 81.0f, 39},
                      PointerCase{"GraphMiddle", Kind::graph, {458, 90}, 1.0f - 40.0f / 81.0f, 20},
                      PointerCase{"GraphBottomPixel", Kind::graph, {458, 131}, 0.0f, 0},
                      PointerCase{"GraphBottomEdgeOfTheGroup", Kind::graph, {458, 132}, 0.0f, 0},
                      PointerCase{"AboveTheGraphNothingChanges", Kind::graph, {458, 50}, 1.0f - 41.0f / 81.0f, 19},
                      PointerCase{"DelayActiveStart", Kind::delayTime, {256, 210}, 0.0f, 0},
                      PointerCase{"DelayActiveEnd", Kind::delayTime, {458, 210}, 1.0f, 200},
                      PointerCase{"DelayLeftMarginStart", Kind::delayTime, {245, 210}, 0.0f, 0},
                      PointerCase{"DelayLeftMarginEnd", Kind::delayTime, {255, 210}, 0.0f, 0},
                      PointerCase{"DelayRightMarginStart", Kind::delayTime, {459, 210}, 1.0f, 200},
                      PointerCase{"DelayRightMarginAtTheGroupsEdge", Kind::delayTime, {465, 210}, 1.0f, 200},
                      // The bar's last pixels lie outside the group: nothing is painted there.
                      PointerCase{"DelayRightMarginOutsideTheGroup", Kind::delayTime, {468, 210}, 102.0f / 202.0f, 100},
                      PointerCase{"PhaseFirstPixel", Kind::phase, {568, 102}, 1.0f / 73.0f, 0},
                      PointerCase{"PhaseLastPixel", Kind::phase, {640, 102}, 1.0f, 36},
                      PointerCase{"PhaseBeyondTheRightEnd", Kind::phase, {700, 300}, 1.0f, 36},
                      PointerCase{"PhaseBeyondTheLeftEnd", Kind::phase, {500, 20}, 0.0f, 0}),
    [](const ::testing::TestParamInfo<PointerCase>& info) { return std::string(info.param.name); });

// Sets each value directly, without the mouse, and checks that the drawn frame rounds down: graph
// 0.99 × 40 = 39.6 draws 39, 0.03 gives 1.2 and draws 1, 0.02 gives 0.8 and draws 0, and delay
// time 0.999 × 200 draws 199.
TEST_F(OneBarTest, EachBarShowsTheFrameAtOrBelowItsValue)
{
    struct Case {
        Kind kind;
        float value;
        int32_t frame;
    };
    for (const Case c : {Case{Kind::graph, 1.0f, 40}, Case{Kind::graph, 80.0f / 81.0f, 39}, Case{Kind::graph, 0.99f, 39},
                         Case{Kind::graph, 0.03f, 1}, Case{Kind::graph, 0.02f, 0}, Case{Kind::delayTime, 0.5f, 100},
                         Case{Kind::delayTime, 0.999f, 199}, Case{Kind::phase, 0.99f, 35}}) {
        // A fresh strip each round, so its reads hold only this round's render.
        auto* strip = new OffsetRecordingStrip(c.kind == Kind::graph ? 180 : c.kind == Kind::delayTime ? 135 : 182);
        CNewKnob* bar = addBar(c.kind, strip);
        bar->updateValue(c.value);
        window().render();
        ASSERT_EQ(strip->reads.size(), 1u);
        EXPECT_EQ(strip->reads.front().offset, CPoint(0, c.frame * bar->getHeight())) << c.value;
        // Only the drawn frame is rounded; getValue returns exactly what was set.
        EXPECT_EQ(bar->getValue(), c.value) << "the value itself is not rounded";
        // Removing the bar leaves the next round's bar as the only one drawn, so each render makes
        // exactly one read.
        frame->removeView(bar);
    }
}

TEST_F(OneBarTest, ABarWithoutAFrameHeightDrawsTheFirstFrame)
{
    auto* strip = new OffsetRecordingStrip(180);
    // Built directly, with zero passed as its frame height and the same strip for every value.
    auto* bar = add(new CBarAnimKnob(CRect(0, 0, 10, 81), &listener, kBarTag, 41, 0, strip, CPoint(), CRect(0, 0, 10, 81)));
    // Drops the test's reference; the render below still reads the strip, so the bar holds one of
    // its own.
    strip->forget();
    bar->updateValue(0.7f);
    window().render();
    ASSERT_EQ(strip->reads.size(), 1u);
    // With a zero height the offset stays at the strip's top even for 0.7.
    EXPECT_EQ(strip->reads.front().offset, CPoint(0, 0));
}

// The phase bar, zoom factor 10, pressed at x = 604 (37/73).
TEST_F(OneBarTest, APhaseDragSetsOnlyItsBarInOneBracketAndShiftSlowsItAroundTheValueThen)
{
    // Built with the fixture's default strip; this test checks values and the log, not frames.
    CNewKnob* bar = addPhaseBar(kBarTag);
    constexpr int32_t L = kLButton;
    constexpr int32_t LS = kLButton | kShift;
    struct Move {
        CCoord x;
        int32_t buttons;
        float expected;
    };
    // The press at 604 sets 37/73 and opens the only bracket of the gesture.
    window().mouseDown(CPoint(604, 102), L);
    // Plain moves follow the pointer: 640 and beyond clamp to 1, and 560 clamps to 0. Each Shift
    // move adds a tenth of its own travel: 604 to 614 adds (10 / 10) / 73, giving 38/73, and 614
    // to 654 adds 4/73, giving 42/73. Without Shift, 620 gives (620 - 567) / 73 = 53/73. A move
    // with no button held leaves the value there.
    for (const Move m : {Move{640, L, 1.0f}, Move{700, L, 1.0f}, Move{560, L, 0.0f}, Move{604, L, 37.0f / 73},
                         Move{614, LS, 38.0f / 73}, Move{654, LS, 42.0f / 73},
                         // Releasing Shift goes back to where the pointer is.
                         Move{620, L, 53.0f / 73}, Move{580, 0, 53.0f / 73}}) {
        window().mouseMove(CPoint(m.x, 102), m.buttons);
        EXPECT_NEAR(bar->getValue(), m.expected, 1e-6) << m.x;
    }
    window().mouseUp(CPoint(580, 102), 0);
    // At least five lines, so both slices below stay inside the log.
    ASSERT_GE(log.lines.size(), 5u);
    // The listener's bracket opens before the frame's; at the end both close, and then the editor
    // idles once.
    EXPECT_THAT(std::vector<std::string>(log.lines.begin(), log.lines.begin() + 2),
                ::testing::ElementsAre("begin 12", "frame begin 12"));
    EXPECT_THAT(std::vector<std::string>(log.lines.end() - 3, log.lines.end()),
                ::testing::ElementsAre("end 12", "frame end 12", "idle"));
    // One bracket covers the whole drag, however many moves it has.
    EXPECT_EQ(std::count(log.lines.begin(), log.lines.end(), "begin 12"), 1);
    EXPECT_EQ(std::count(log.lines.begin(), log.lines.end(), "idle"), 1) << "only the release lets the editor idle";
    // 640 and 700 both give 1; the second move is not reported, so 1.00 appears once.
    EXPECT_EQ(std::count(log.lines.begin(), log.lines.end(), "value 12 1.00"), 1) << "reported on a change only";
}

// With zoom factor one, Shift acts as a plain move: graph y 60 gives 1 - 10/81 = 71/81, and delay
// time x 408 gives (408 - 256) / 202 = 152/202, the same as without Shift.
TEST_F(OneBarTest, WithTheEditorsZoomFactorOneShiftChangesNothingOnThePaintingBars)
{
    for (const Kind kind : {Kind::graph, Kind::delayTime}) {
        CNewKnob* bar = addBar(kind);
        const CPoint press = placeOf(kind).middle;
        const CPoint to = kind == Kind::graph ? CPoint(458, 60) : CPoint(408, 210);
        window().mouseDown(press, kLButton);
        window().mouseMove(to, kLButton | kShift);
        EXPECT_NEAR(bar->getValue(), kind == Kind::graph ? 71.0f / 81.0f : 152.0f / 202.0f, 1e-6);
        window().mouseUp(to, 0);
        // Removed so the next kind's bar is pressed alone.
        frame->removeView(bar);
    }
}

TEST_F(OneBarTest, ARepeatedMoveAtTheSamePointDoesNothingAtAll)
{
    for (const Kind kind : {Kind::graph, Kind::phase}) {
        CNewKnob* bar = addBar(kind);
        const CPoint press = placeOf(kind).middle;
        // A diagonal step changes both the graph's y-driven value and the phase's x-driven one.
        const CPoint to(press.x + 3, press.y - 3);
        window().mouseDown(press, kLButton);
        window().mouseMove(to, kLButton);
        const float value = bar->getValue();
        // Cleared after the first move, so any line the repeated moves log would show.
        log.clear();
        window().mouseMove(to, kLButton);
        // Adding Shift at the same point must not move the value either.
        window().mouseMove(to, kLButton | kShift);
        EXPECT_TRUE(log.lines.empty());
        EXPECT_EQ(bar->getValue(), value);
        window().mouseUp(to, 0);
        frame->removeView(bar);
    }
}

// One press; result is what the press must return, and it also picks which outcome the test
// checks.
struct ClickCase {
    const char* name;
    Kind kind;
    int32_t buttons;
    CMouseEventResult result;
};

void PrintTo(const ClickCase& c, std::ostream* out)
{
    *out << c.name;
}

class ClickTest : public OneBarTest, public ::testing::WithParamInterface<ClickCase> {};

// Pressed at the middle with the value 0.2 shown and the default 0.9: a restoring click gives 0.9
// inside one bracket (the kit's own, nested in the press's, adds none) and ends the gesture; any
// other left press
// drags to the middle's value; other buttons are left to the frame.
TEST_P(ClickTest, RestoresTheDefaultOnlyForItsOwnModifiers)
{
    const ClickCase& c = GetParam();
    CNewKnob* bar = addBar(c.kind);
    bar->setDefaultValue(0.9f);
    bar->updateValue(0.2f);
    // Rendered and the log cleared, so the lines checked are the press's alone.
    window().render();
    log.clear();
    const CPoint press = placeOf(c.kind).middle;
    // A release follows every press, including those that asked for no further events.
    EXPECT_EQ(window().mouseDown(press, c.buttons), c.result);
    window().mouseUp(press, 0);
    switch (c.result) {
    // A restore sets the default and reports it inside exactly one bracket, closed before the
    // press returns.
    case kMouseDownEventHandledButDontNeedMovedOrUpEvents:
        EXPECT_EQ(bar->getValue(), 0.9f);
        EXPECT_THAT(log.lines, ::testing::ElementsAre("begin 12", "frame begin 12", "value 12 0.90", "end 12",
                                                      "frame end 12"));
        break;
    case kMouseEventHandled:
        // A drag press sets the value under the pointer, for example 102/202 for delay time, in a
        // bracket opened at the press and closed at the release.
        EXPECT_NEAR(bar->getValue(), placeOf(c.kind).middleValue, 1e-6);
        ASSERT_GE(log.lines.size(), 4u);
        EXPECT_EQ(log.lines.front(), "begin 12");
        EXPECT_EQ(std::count(log.lines.begin(), log.lines.end(), "begin 12"), 1);
        EXPECT_EQ(std::count(log.lines.begin(), log.lines.end(), "end 12"), 1);
        break;
    default:
        // Not handled: the shown 0.2 stays and nothing is logged.
        EXPECT_EQ(bar->getValue(), 0.2f);
        EXPECT_TRUE(log.lines.empty());
    }
}

// Short names for the two handled results, as the cases below use them.
constexpr auto kRestores = kMouseDownEventHandledButDontNeedMovedOrUpEvents;
constexpr auto kDrags = kMouseEventHandled;

// The graph restores on LC alone; adding Shift, Alt or a double click makes the press a drag.
// Delay time restores on LC and on LC with Alt, and drags only once Shift is added as well. Phase
// restores on LC and drags with Alt added. A right-button press is not handled for any kind, with
// or without Control.
INSTANTIATE_TEST_SUITE_P(
    Clicks, ClickTest,
    ::testing::Values(ClickCase{"GraphCtrl", Kind::graph, LC, kRestores},
                      ClickCase{"GraphCtrlShiftDrags", Kind::graph, LC | kShift, kDrags},
                      ClickCase{"GraphCtrlAltDrags", Kind::graph, LC | kAlt, kDrags},
                      ClickCase{"GraphCtrlDoubleClickDrags", Kind::graph, LC | kDoubleClick, kDrags},
                      ClickCase{"GraphRightButton", Kind::graph, kRButton | kControl, kMouseEventNotHandled},
                      ClickCase{"DelayCtrl", Kind::delayTime, LC, kRestores},
                      ClickCase{"DelayCtrlAlt", Kind::delayTime, LC | kAlt, kRestores},
                      ClickCase{"DelayCtrlAltShiftDrags", Kind::delayTime, LC | kAlt | kShift, kDrags},
                      ClickCase{"DelayRightButton", Kind::delayTime, kRButton, kMouseEventNotHandled},
                      ClickCase{"PhaseCtrl", Kind::phase, LC, kRestores},
                      ClickCase{"PhaseCtrlAltDrags", Kind::phase, LC | kAlt, kDrags},
                      ClickCase{"PhaseRightButton", Kind::phase, kRButton, kMouseEventNotHandled}),
    [](const ::testing::TestParamInfo<ClickCase>& info) { return std::string(info.param.name); });

// Each round runs once with three stored values and once with none.
TEST_F(OneBarTest, TheWidthBarsCtrlClickStepsThroughItsStoredValuesAndNeverRestoresTheDefault)
{
    for (const bool stored : {true, false}) {
        auto* bar = addGraphBar<CBarAnimKnobValue>(0, kBarTag, loadStrip(184));
        if (stored) {
            bar->setCycleValue(0.125f, 0);
            bar->setCycleValue(0.5f, 1);
            bar->setCycleValue(0.875f, 2);
            bar->setCycleValue(0.7f, 5);  // outside the five slots: ignored
        }
        bar->setDefaultValue(0.3f);
        // Starts at 0.8, which matches no stored value.
        bar->updateValue(0.8f);
        // From 0.8 the stored clicks step through 0.5, 0.875 and 0.125, then 0.5 again, wrapping
        // past the highest. With nothing stored, each click gives 0. Neither sequence ever reaches
        // the default 0.3.
        const std::vector<float> expected = stored ? std::vector<float>{0.5f, 0.875f, 0.125f, 0.5f}
                                                   : std::vector<float>{0.0f, 0.0f, 0.0f};
        for (const float value : expected) {
            // Rendered before each press and the log cleared, so each check sees one click's
            // lines.
            window().render();
            log.clear();
            EXPECT_EQ(window().mouseDown(CPoint(458, 60), LC), kRestores);
            window().mouseUp(CPoint(458, 60), 0);
            EXPECT_EQ(bar->getValue(), value);
            // One bracket: the stored value is reported inside the press's own.
            EXPECT_EQ(log.lines.front(), "begin 12");
            EXPECT_EQ(log.lines.back(), "frame end 12");
            EXPECT_EQ(std::count(log.lines.begin(), log.lines.end(), "begin 12"), 1);
        }
        // Shift turns the same LC press into a drag: at y 60 the value is 1 - 10/81 = 71/81.
        EXPECT_EQ(window().mouseDown(CPoint(458, 60), LC | kShift), kDrags);
        EXPECT_NEAR(bar->getValue(), 71.0f / 81.0f, 1e-6);
        window().mouseUp(CPoint(458, 60), 0);
        frame->removeView(bar);
    }
}

TEST_F(OneBarTest, APressThatFindsNoFrameClosesTheBracketItOpened)
{
    // Built with no strip and never added to the frame, then pressed directly.
    auto* bar = new CBarAnimKnob(CRect(0, 0, 10, 81), &listener, kBarTag, 41, 81, nullptr, CPoint(), CRect(0, 0, 10, 81));
    CPoint where(5, 40);
    // Outside any frame and without a strip, the bar does not handle the press, yet it closes the
    // bracket it opened before returning.
    EXPECT_EQ(bar->onMouseDown(where, kLButton), kMouseEventNotHandled);
    EXPECT_THAT(log.lines, ::testing::ElementsAre("begin 12", "end 12"));
    // Released by the test, which created the bar and never added it.
    bar->forget();
}

}  // namespace
