// Painting across a group of bars through the headless frame: each bar under the pointer takes
// the pointer's value inside an edit bracket of its own, the hover follows the painted bar, and
// nothing is painted outside the group or onto views that are not bars of the same group.
#include <algorithm>

#include "bar_fixture.h"
#include "gui/controls/canim_knob.h"

namespace {

// Graph bar i gets tag 219 + i, so bar 1 logs as 220; delay-time bar i gets 24 + i, so bar 4 logs
// as 28.
constexpr int32_t kFirstGraphTag = 219;
constexpr int32_t kFirstDelayTag = 24;

// 1 - (y - 50) / 81: the value a graph bar takes from the pointer at height y.
constexpr float graphValue(CCoord y)
{
    // For example, y = 90 gives 1 - 40/81 ≈ 0.506, logged as "0.51", and y = 70 gives 61/81 ≈
    // 0.753, logged as "0.75".
    return 1.0f - static_cast<float>(y - 50) / 81.0f;
}

class BarPaintingTest : public BarsTest {
protected:
    // Bars go in slots 0 to count - 1; the render and the cleared log leave each test only its own
    // lines.
    std::vector<CBarAnimKnob*> addGraph(int32_t count = 8)
    {
        std::vector<CBarAnimKnob*> bars;
        for (int32_t i = 0; i < count; ++i)
            bars.push_back(addGraphBar(i, kFirstGraphTag + i));
        window().render();
        log.clear();
        return bars;
    }
    // Only the frame's bracket lines, in order, which show the bars a drag opened and closed.
    std::vector<std::string> frameBrackets() const { return linesStartingWith({"frame begin", "frame end"}); }
};

TEST_F(BarPaintingTest, OneMoveOntoTheNextBarClosesTheFirstBracketThenOpensTheNext)
{
    addGraph();
    // The press on bar 1 (tag 220) opens its bracket and reports 0.51 at once.
    window().mouseDown(onGraphBar(1, 90), kLButton);
    // This single move both closes bar 1's bracket and opens bar 2's, in that order, each followed
    // by an idle.
    window().mouseMove(onGraphBar(2, 70), kLButton);
    window().mouseMove(CPoint(479, 70), kLButton);  // the same bar at the same height: reported again
    window().mouseUp(CPoint(479, 70), 0);
    EXPECT_THAT(log.lines,
                ::testing::ElementsAre("begin 220", "frame begin 220", "value 220 0.51", "idle",  // the press
                                       "end 220", "frame end 220", "idle", "begin 221", "frame begin 221",
                                       "value 221 0.75", "idle",  // onto the next bar
                                       "value 221 0.75", "idle",  // along it
                                       "end 221", "frame end 221", "idle"));  // the release
}

TEST_F(BarPaintingTest, DraggingAcrossTheGraphSetsEachBarToThePointersHeightInABracketOfItsOwn)
{
    const std::vector<CBarAnimKnob*> bars = addGraph();
    // Hovering without a button first makes the bar to be pressed the hovered one before the drag
    // starts.
    window().mouseMove(onGraphBar(1, 90));
    ASSERT_EQ(listener.hoverTag, 220);
    window().mouseDown(onGraphBar(1, 90), kLButton);
    struct Step {
        int32_t bar;
        CCoord y;
    };
    // Bar 2 is painted twice, so it keeps its last height, 100. Y 131 is the bar's bottom pixel
    // and gives bar 5 the value 0.
    for (const Step s : {Step{2, 70}, Step{3, 110}, Step{4, 51}, Step{5, 131}, Step{2, 100}}) {
        window().mouseMove(onGraphBar(s.bar, s.y), kLButton);
        EXPECT_EQ(listener.hoverTag, kFirstGraphTag + s.bar) << "the painted bar is the hovered one";
    }
    window().mouseUp(onGraphBar(2, 100), 0);
    EXPECT_EQ(listener.hoverTag, 221) << "the bar under the pointer once the frame has the mouse again";
    // Bars 0, 6 and 7 are never under the pointer and keep 0.
    const std::vector<float> expected = {0.0f, graphValue(90), graphValue(100), graphValue(110), graphValue(51), 0.0f,
                                         0.0f, 0.0f};
    for (size_t i = 0; i < bars.size(); ++i)
        EXPECT_NEAR(bars[i]->getValue(), expected[i], 1e-6) << "bar " << i;
    // Returning to bar 2 opens a new bracket for it rather than reopening the first one.
    EXPECT_THAT(frameBrackets(),
                ::testing::ElementsAre("frame begin 220", "frame end 220", "frame begin 221", "frame end 221",
                                       "frame begin 222", "frame end 222", "frame begin 223", "frame end 223",
                                       "frame begin 224", "frame end 224", "frame begin 221", "frame end 221"));
}

TEST_F(BarPaintingTest, OutsideTheGroupNothingIsPaintedUntilThePointerComesBack)
{
    const std::vector<CBarAnimKnob*> bars = addGraph();
    // The press on bar 0 (tag 219) sets graphValue(100), and its bracket stays open while the
    // pointer is outside.
    window().mouseDown(onGraphBar(0, 100), kLButton);
    log.clear();
    // Points above (y 50), below (y 140), left of (x 440) and right of (x 540) the group.
    for (const CPoint outside : {CPoint(488, 50), CPoint(488, 140), CPoint(440, 90), CPoint(540, 90)}) {
        window().mouseMove(outside, kLButton);
        EXPECT_EQ(bars[0]->getValue(), graphValue(100)) << "not even the pressed bar follows";
        EXPECT_EQ(bars[3]->getValue(), 0.0f);
        EXPECT_EQ(bars[7]->getValue(), 0.0f);
    }
    // Outside the group, no value, listener bracket or frame line is logged at all.
    EXPECT_EQ(linesStartingWith({"value", "begin", "end", "frame"}), std::vector<std::string>{});
    // The hover stays on the pressed bar while the pointer is outside.
    EXPECT_EQ(listener.hoverTag, 219);
    window().mouseMove(onGraphBar(3, 60), kLButton);
    window().mouseUp(onGraphBar(3, 60), 0);
    EXPECT_NEAR(bars[3]->getValue(), graphValue(60), 1e-6);
    // Only entering bar 3 closes bar 0's bracket; that bracket's opening line was cleared from the
    // log after the press.
    EXPECT_THAT(frameBrackets(), ::testing::ElementsAre("frame end 219", "frame begin 222", "frame end 222"));
}

// Something lies over bars 3 and 4 of the graph; a drag from bar 1 to bar 6 at height 70 must
// leave it and the bars beneath it alone, and never take its tag (999) as the hovered one.
struct Intruder {
    const char* name;
    // Builds the intruding view with the test's listener, so any report from it would reach the
    // same log.
    std::function<CView*(CNewControlListener* listener)> make;
};

void PrintTo(const Intruder& intruder, std::ostream* out)
{
    *out << intruder.name;
}

// Covers bars 3 and 4 and reaches past the bars' rows above and below.
const CRect kOverBars3And4(483, 40, 503, 140);

class IntruderTest : public BarPaintingTest, public ::testing::WithParamInterface<Intruder> {};

TEST_P(IntruderTest, IsNeverPaintedAndTheBarsBeneathItKeepTheirValues)
{
    const std::vector<CBarAnimKnob*> bars = addGraph();
    // Added after the bars, so it lies over them.
    CView* intruder = GetParam().make(&listener);
    frame->addView(intruder);
    // Only controls carry a value; a plain view has none to check.
    auto* control = dynamic_cast<CControl*>(intruder);
    if (control)
        control->setValue(0.25f);
    window().render();
    log.clear();
    window().mouseDown(onGraphBar(1, 70), kLButton);
    // Moves over bars 2 to 6 at height 70; bars 3 and 4 lie under the intruder.
    for (int32_t bar = 2; bar <= 6; ++bar) {
        window().mouseMove(onGraphBar(bar, 70), kLButton);
        EXPECT_NE(listener.hoverTag, 999);
    }
    window().mouseUp(onGraphBar(6, 70), 0);
    if (control) {
        EXPECT_EQ(control->getValue(), 0.25f);
    }
    // Bars 1, 2, 5 and 6 take graphValue(70); bars 3 and 4 beneath the intruder stay 0, like the
    // unvisited bars 0 and 7.
    const std::vector<float> expected = {0.0f, graphValue(70), graphValue(70), 0.0f, 0.0f, graphValue(70),
                                         graphValue(70), 0.0f};
    for (size_t i = 0; i < bars.size(); ++i)
        EXPECT_NEAR(bars[i]->getValue(), expected[i], 1e-6) << "bar " << i;
    // No line mentions the intruder's tag, whether report or bracket.
    for (const std::string& line : log.lines)
        EXPECT_EQ(line.find("999"), std::string::npos) << line;
    // The brackets jump from bar 2 (221) to bar 5 (224); none opens beneath the intruder.
    EXPECT_THAT(frameBrackets(),
                ::testing::ElementsAre("frame begin 220", "frame end 220", "frame begin 221", "frame end 221",
                                       "frame begin 224", "frame end 224", "frame begin 225", "frame end 225"));
}

// Four views, all with tag 999: a plain view, a knob of another class, a bar whose group is the
// whole 870 by 583 area, and a CBarAnimKnobValue in the graph's own group rect.
INSTANTIATE_TEST_SUITE_P(
    Intruders, IntruderTest,
    ::testing::Values(
        Intruder{"APicture", [](CNewControlListener*) -> CView* { return new CView(kOverBars3And4); }},
        // Like an open list moved on top of the frame across the group.
        Intruder{"AForeignControl",
                 [](CNewControlListener* l) -> CView* {
                     return new CAnimKnob(kOverBars3And4, l, 999, 41, 81, nullptr);
                 }},
        Intruder{"ABarOfAnotherGroup",
                 [](CNewControlListener* l) -> CView* {
                     return new CBarAnimKnob(kOverBars3And4, l, 999, 41, 81, nullptr, CPoint(), CRect(0, 0, 870, 583));
                 }},
        Intruder{"ABarOfAnotherClassInTheSameGroup",
                 [](CNewControlListener* l) -> CView* {
                     return new CBarAnimKnobValue(kOverBars3And4, l, 999, 41, 81, nullptr, CPoint(),
                                                  CRect(453, 51, 533, 132));
                 }}),
    [](const ::testing::TestParamInfo<Intruder>& info) { return std::string(info.param.name); });

TEST_F(BarPaintingTest, AGapInTheGroupIsNotHandledButTheDragGoesOn)
{
    // With six bars, slot 6 is empty.
    const std::vector<CBarAnimKnob*> bars = addGraph(6);  // bars 6 and 7 missing
    window().mouseDown(onGraphBar(4, 90), kLButton);
    // Over the empty slot the move is not handled, yet the drag stays alive: the next move, onto
    // bar 5, is handled.
    EXPECT_EQ(window().mouseMove(onGraphBar(6, 70), kLButton), kMouseEventNotHandled);
    EXPECT_EQ(window().mouseMove(onGraphBar(5, 70), kLButton), kMouseEventHandled);
    window().mouseUp(onGraphBar(5, 70), 0);
    EXPECT_NEAR(bars[5]->getValue(), graphValue(70), 1e-6);
    // Bar 4 (223) is pressed and bar 5 (224) painted; the gap opens no bracket.
    EXPECT_THAT(frameBrackets(),
                ::testing::ElementsAre("frame begin 223", "frame end 223", "frame begin 224", "frame end 224"));
}

TEST_F(BarPaintingTest, TheDelayTimeBarsPaintDownwardsByThePointersPositionAlongThem)
{
    std::vector<CFocusHorizintalKnob*> bars;
    for (int32_t i = 0; i < 8; ++i)
        bars.push_back(addDelayBar(i, kFirstDelayTag + i));
    // Bar 5 starts at 0.2, so a move that must not paint it would show.
    bars[5]->updateValue(0.2f);
    window().render();
    log.clear();
    // Delay-time values follow x: (357 - 256) / 202 = 0.5.
    window().mouseDown(onDelayBar(1, 357), kLButton);
    struct Step {
        int32_t bar;
        CCoord x;
    };
    // Bar 2 at x 357 takes 0.5, bar 3 at 458 takes 1, bar 4 at 250 (in the left margin) takes 0,
    // and bar 5 at 468, beyond the group, is not painted.
    for (const Step s : {Step{2, 357}, Step{3, 458}, Step{4, 250}, Step{5, 468}})
        window().mouseMove(onDelayBar(s.bar, s.x), kLButton);
    EXPECT_EQ(listener.hoverTag, 28) << "the last bar painted; the right margin beyond the group paints none";
    window().mouseUp(onDelayBar(5, 468), 0);
    const std::vector<float> expected = {0.0f, 0.5f, 0.5f, 1.0f, 0.0f, 0.2f, 0.0f, 0.0f};
    for (size_t i = 0; i < bars.size(); ++i)
        EXPECT_NEAR(bars[i]->getValue(), expected[i], 1e-6) << "bar " << i;
    // No bracket for bar 5 (29), since nothing was painted on it.
    EXPECT_THAT(frameBrackets(),
                ::testing::ElementsAre("frame begin 25", "frame end 25", "frame begin 26", "frame end 26",
                                       "frame begin 27", "frame end 27", "frame begin 28", "frame end 28"));
}

// A button held when no bar took the press is no drag: moving it across the delay-time bars paints
// nothing and opens no bracket, which no release would reach.
struct HeldButtonCase {
    const char* name;
    CPoint press;
    int32_t buttons;
    // The brackets of the press itself.
    std::vector<std::string> pressBrackets;
};

void PrintTo(const HeldButtonCase& c, std::ostream* out)
{
    *out << c.name;
}

class HeldButtonTest : public BarPaintingTest, public ::testing::WithParamInterface<HeldButtonCase> {};

TEST_P(HeldButtonTest, PaintsNothingWhenNoBarTookThePress)
{
    const HeldButtonCase& c = GetParam();
    std::vector<CFocusHorizintalKnob*> bars;
    for (int32_t i = 0; i < 8; ++i)
        bars.push_back(addDelayBar(i, kFirstDelayTag + i));
    window().render();
    log.clear();
    // The pointer is moved to the press point first, without buttons.
    window().mouseMove(c.press);
    window().mouseDown(c.press, c.buttons);
    // These moves pass over bars 6 and 7; none of them may paint.
    for (const CPoint to : {onDelayBar(7, 400), onDelayBar(6, 300), onDelayBar(7, 350)})
        window().mouseMove(to, c.buttons);
    // Released with the left button cleared and any modifiers kept.
    window().mouseUp(onDelayBar(7, 350), c.buttons & ~kLButton);
    EXPECT_EQ(frameBrackets(), c.pressBrackets);
    for (size_t i = 0; i < 7; ++i)
        EXPECT_EQ(bars[i]->getValue(), 0.0f) << "bar " << i;
    // The Ctrl presses restore bar 7 to 0.5 inside their own bracket; the press outside the bars
    // leaves it at 0.
    EXPECT_EQ(bars[7]->getValue(), c.pressBrackets.empty() ? 0.0f : 0.5f) << "the default click's value stays";
}

// (400, 470) lies on bar 7 (tag 31), and (200, 470) on no bar. Each Ctrl press opens and closes
// its own bracket there, and the held moves that follow paint no bar.
INSTANTIATE_TEST_SUITE_P(
    Presses, HeldButtonTest,
    ::testing::Values(
        HeldButtonCase{"CtrlOnABar", CPoint(400, 470), kLButton | kControl, {"frame begin 31", "frame end 31"}},
        HeldButtonCase{"CtrlAltOnABar", CPoint(400, 470), kLButton | kControl | kAlt,
                       {"frame begin 31", "frame end 31"}},
        HeldButtonCase{"OutsideTheBars", CPoint(200, 470), kLButton, {}}),
    [](const ::testing::TestParamInfo<HeldButtonCase>& info) { return std::string(info.param.name); });

TEST_F(BarPaintingTest, ClosingTheWindowInTheMiddleOfAPaintEndsTheOpenBracket)
{
    addGraph();
    // Press bar 1, then move onto bar 4: bar 1's bracket closes and bar 4's opens.
    window().mouseDown(onGraphBar(1, 90), kLButton);
    window().mouseMove(onGraphBar(4, 90), kLButton);
    // The close alone must end bar 4's bracket; no release follows.
    frame->close();
    frame = nullptr;
    EXPECT_THAT(frameBrackets(), ::testing::ElementsAre("frame begin 220", "frame end 220", "frame begin 223",
                                                       "frame end 223"));
}

TEST_F(BarPaintingTest, TheWheelMovesOnlyTheBarUnderThePointer)
{
    const std::vector<CBarAnimKnob*> bars = addGraph();
    // One wheel step of 1.0 moves bar 3 (tag 222) from 0 to 0.05, handled in a bracket of its own.
    EXPECT_TRUE(window().wheel(onGraphBar(3, 90), 1.0f));
    for (size_t i = 0; i < bars.size(); ++i)
        EXPECT_NEAR(bars[i]->getValue(), i == 3 ? 0.05f : 0.0f, 1e-6) << "bar " << i;
    EXPECT_THAT(frameBrackets(), ::testing::ElementsAre("frame begin 222", "frame end 222"));
}

TEST_F(BarPaintingTest, ABarTakenOutOfTheFrameWhileItIsPaintedStillClosesItsBracket)
{
    addGraph();
    bool removed = false;
    // On its first report, bar 3 (tag 222) is taken out of the frame; removed stops this from
    // happening twice.
    listener.whenValueChanged = [&](CControl& control) {
        if (control.getTag() == 222 && !removed) {
            removed = true;
            frame->removeView(&control);  // the frame's reference goes with it
        }
    };
    // Press bar 2 (221), paint bar 3 (222), which is removed during its report, then go on to bar
    // 4 (223).
    window().mouseDown(onGraphBar(2, 90), kLButton);
    window().mouseMove(onGraphBar(3, 90), kLButton);
    window().mouseMove(onGraphBar(4, 90), kLButton);
    window().mouseUp(onGraphBar(4, 90), 0);
    ASSERT_TRUE(removed);
    // Every bar's bracket still closes, the removed bar's included, and the drag goes on to bar 4.
    EXPECT_THAT(linesStartingWith({"begin", "end"}),
                ::testing::ElementsAre("begin 221", "end 221", "begin 222", "end 222", "begin 223", "end 223"));
}

}  // namespace
