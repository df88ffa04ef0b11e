// The rotary knobs and the drag area driven through the headless frame: drag distances and
// speeds, Shift mid-drag, the restoring clicks, the frames shown and the edit brackets.
#include <algorithm>
#include <cstdio>
#include <limits>

#include "controls/filmstrip_knobs.h"
#include "controls/invisible_knob.h"
#include "controls_fixture.h"
#include "model/param_tag.h"

namespace {

// The log shows this tag in lines like "begin 7" and "value 7 0.25".
constexpr int32_t kKnobTag = 7;
// Lies inside the 35 by 34 knob rectangle used by every knob test here.
const CPoint kPress(20, 20);

// One pointer event of a drag: the position relative to the press, repeated in equal steps.
struct Move {
    // Offsets from the press in absolute drags, or from the previous event in relative ones.
    CCoord dx;
    CCoord dy;
    int32_t buttons;
    // The value expected after the last of the repeated steps, not after each one.
    float expected;
    int32_t steps = 1;
};

// Holds the value set before the press, the press buttons, the value expected right after the
// press, and the moves in order.
struct DragCase {
    const char* name;
    float start;
    int32_t pressButtons;
    float afterPress;
    std::vector<Move> moves;
};

// Failures name the case, not its bytes.
void PrintTo(const DragCase& c, std::ostream* out)
{
    *out << c.name;
}

std::string caseName(const ::testing::TestParamInfo<DragCase>& info)
{
    return info.param.name;
}

// The drag opens one bracket at the press and closes it at the release, whatever it reports.
void expectOneBracket(const std::vector<std::string>& lines, int32_t controlTag)
{
    const std::string tag = std::to_string(controlTag);
    // Stops the test before lines[size - 2] can be read from a log too short to hold both
    // brackets.
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines[0], "begin " + tag);
    EXPECT_EQ(lines[1], "frame begin " + tag);
    EXPECT_EQ(lines[lines.size() - 2], "end " + tag);
    EXPECT_EQ(lines.back(), "frame end " + tag);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "begin " + tag), 1);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "end " + tag), 1);
}

// Runs a drag whose moves are relative to the press, or each to the previous event.
void runDrag(HeadlessFrame& window, CControl& control, const DragCase& c, const CPoint& press, bool relativeSteps)
{
    CPoint at = press;
    window.mouseDown(press, c.pressButtons);
    EXPECT_NEAR(control.getValue(), c.afterPress, 1e-6) << "at the press";
    for (const Move& m : c.moves) {
        for (int32_t i = 0; i < m.steps; ++i) {
            at = relativeSteps ? CPoint(at.x + m.dx, at.y + m.dy) : CPoint(press.x + m.dx, press.y + m.dy);
            window.mouseMove(at, m.buttons);
        }
        // The value is checked once per Move, after all of its steps.
        EXPECT_NEAR(control.getValue(), m.expected, 1e-6) << "after the move to " << at.x << ", " << at.y;
    }
    // Releases at the last pointer position with no buttons, which closes the bracket.
    window.mouseUp(at, 0);
}

class RotaryDragTest : public ControlsTest, public ::testing::WithParamInterface<DragCase> {};

// Both knob classes must meet the same numbers. From the cases, a full range takes 250 pixels,
// counted from the press. Up counts like right and down like left, so 125 right and 125 down
// cancel. With Shift a pixel counts a tenth: 100 px gives 0.4, then 250 more with Shift add 0.1 to
// reach 0.5. The value is start plus distance over 250, held to 0..1. So 0.9 at +20 gives 0.98 and
// at -220 gives 0.02.
TEST_P(RotaryDragTest, TheValueFollowsTheDistanceFromThePressInOneBracket)
{
    for (const bool widthKnob : {false, true}) {
        CBitmap* strip = loadStrip(131);
        auto* knob = widthKnob ? new CAnimKnob3_5(CRect(0, 0, 35, 34), &listener, kKnobTag, 101, 34, strip)
                               : new CAnimKnob3(CRect(0, 0, 35, 34), &listener, kKnobTag, 101, 34, strip);
        strip->forget();
        add(knob);
        knob->setValue(GetParam().start);
        // Drawing the start value first means a press with no movement has nothing new to report.
        window().render();
        log.clear();
        runDrag(window(), *knob, GetParam(), kPress, false);
        EXPECT_FALSE(knob->isTracking());
        expectOneBracket(log.lines, kKnobTag);
        // Removes the first knob so that the second class is driven alone.
        frame->removeView(knob);
    }
}

constexpr int32_t L = kLButton;
constexpr int32_t LS = kLButton | kShift;

INSTANTIATE_TEST_SUITE_P(
    Drags, RotaryDragTest,
    ::testing::Values(DragCase{"RightTheWholeRange", 0.0f, L, 0.0f, {{125, 0, L, 0.5f}, {250, 0, L, 1.0f}}},
                      DragCase{"UpTheWholeRange", 0.0f, L, 0.0f, {{0, -250, L, 1.0f}}},
                      DragCase{"RightAndDownCancel", 0.5f, L, 0.5f, {{125, 125, L, 0.5f}}},
                      DragCase{"LeftAndDownLower", 0.5f, L, 0.5f, {{-25, 25, L, 0.3f}}},
                      DragCase{"ShiftMidDragKeepsTheValueAndSlows",
                               0.0f,
                               L,
                               0.0f,
                               {{100, 0, L, 0.4f}, {100, 0, LS, 0.4f}, {350, 0, LS, 0.5f}, {350, 0, L, 0.5f},
                                {375, 0, L, 0.6f}}},
                      DragCase{"ShiftAtThePressIsTenTimesFiner", 0.2f, LS, 0.2f, {{250, 0, LS, 0.3f}}},
                      DragCase{"PinnedBeyondTheEndUntilThePointerComesBack",
                               0.9f,
                               L,
                               0.9f,
                               {{50, 0, L, 1.0f}, {30, 0, L, 1.0f}, {20, 0, L, 0.98f}, {-300, 0, L, 0.0f},
                                {-220, 0, L, 0.02f}}},
                      DragCase{"MovesWithoutTheLeftButtonAreIgnored", 0.5f, L, 0.5f, {{100, 0, 0, 0.5f}}}),
    caseName);

// The first press comes after the value was drawn, so it logs only the brackets. The second press
// finds 0.25 set but not drawn and reports it.
TEST_F(ControlsTest, AStillPressReportsOnlyAValueNotYetDrawn)
{
    CBitmap* strip = loadStrip(131);
    auto* knob = add(new CAnimKnob3(CRect(0, 0, 35, 34), &listener, kKnobTag, 101, 34, strip));
    strip->forget();
    knob->setValue(0.5f);
    window().render();
    log.clear();
    window().mouseDown(kPress, kLButton);
    EXPECT_TRUE(knob->isTracking());
    window().mouseUp(kPress, 0);
    EXPECT_THAT(log.lines, ::testing::ElementsAre("begin 7", "frame begin 7", "end 7", "frame end 7"));
    knob->setValue(0.25f);  // pushed in by the editor, not drawn yet
    log.clear();
    window().mouseDown(kPress, kLButton);
    window().mouseUp(kPress, 0);
    EXPECT_THAT(log.lines, ::testing::Contains("value 7 0.25"));
    EXPECT_EQ(knob->getValue(), 0.25f);
}

// clicks and values are parallel: values[i] is the knob's value right after clicks[i].
struct RestoreCase {
    const char* name;
    bool widthKnob;
    bool storeValues;
    float defaultValue;
    std::vector<int32_t> clicks;
    std::vector<float> values;
};

void PrintTo(const RestoreCase& c, std::ostream* out)
{
    *out << c.name;
}

class RestoringClickTest : public ControlsTest, public ::testing::WithParamInterface<RestoreCase> {};

// A restoring click returns at the press, so the later move must not drag the knob. A value line
// is expected only when the new value differs from the one drawn before the click. For example,
// the second Ctrl click restores 0.3 over an already drawn 0.3 and logs only brackets.
TEST_P(RestoringClickTest, EachClickSetsItsValueAndEndsTheGestureAtOnce)
{
    const RestoreCase& c = GetParam();
    CBitmap* strip = loadStrip(131);
    CAnimKnob3* knob = nullptr;
    if (c.widthKnob) {
        auto* width = new CAnimKnob3_5(CRect(0, 0, 35, 34), &listener, kKnobTag, 101, 34, strip);
        if (c.storeValues) {
            // Stores values in slots 0 to 2; the case expects clicks starting from 0.8 to give
            // 0.5, 0.875, 0.125, then 0.5 again.
            width->setCycleValue(0.125f, 0);
            width->setCycleValue(0.5f, 1);
            width->setCycleValue(0.875f, 2);
            width->setCycleValue(0.7f, 5);  // outside the five slots: ignored
        }
        knob = width;
    } else {
        knob = new CAnimKnob3(CRect(0, 0, 35, 34), &listener, kKnobTag, 101, 34, strip);
    }
    strip->forget();
    add(knob);
    knob->setDefaultValue(c.defaultValue);
    // Drawn at 0.8, so the first click reports only if its value is not 0.8.
    knob->setValue(0.8f);
    window().render();
    for (size_t i = 0; i < c.clicks.size(); ++i) {
        log.clear();
        EXPECT_EQ(window().mouseDown(kPress, c.clicks[i]), kMouseDownEventHandledButDontNeedMovedOrUpEvents);
        window().mouseMove(CPoint(kPress.x + 100, kPress.y), c.clicks[i]);  // not the knob's any more
        EXPECT_FLOAT_EQ(knob->getValue(), c.values[i]) << "click " << i;
        EXPECT_FALSE(knob->isTracking());
        window().mouseUp(CPoint(kPress.x + 100, kPress.y), 0);
        const float shown = i == 0 ? 0.8f : c.values[i - 1];
        std::vector<std::string> expected{"begin 7", "frame begin 7"};
        if (c.values[i] != shown) {
            char text[32];
            // Formats the value with two decimals, as the listener writes it in the log.
            std::snprintf(text, sizeof text, "value 7 %.2f", c.values[i]);
            expected.emplace_back(text);
        }
        expected.insert(expected.end(), {"end 7", "frame end 7"});
        EXPECT_EQ(log.lines, expected) << "click " << i;
        // Draws the restored value so the next click is compared against it.
        window().render();
    }
}

constexpr int32_t LD = kLButton | kDoubleClick;

// Restored defaults are held to the range: 4.0 gives 1.0, and a NaN default gives 0.
INSTANTIATE_TEST_SUITE_P(
    Clicks, RestoringClickTest,
    ::testing::Values(RestoreCase{"CtrlRestoresTheDefault", false, false, 0.3f, {LC, LC}, {0.3f, 0.3f}},
                      RestoreCase{"CtrlShiftRestoresTheDefault", false, false, 0.3f, {LC | kShift}, {0.3f}},
                      RestoreCase{"DoubleClickRestoresTheDefault", false, false, 0.3f, {LD | kShift}, {0.3f}},
                      RestoreCase{"ADefaultAboveTheRangeIsHeldToIt", false, false, 4.0f, {LC}, {1.0f}},
                      RestoreCase{"ANaNDefaultGivesTheMinimum", false, false, std::numeric_limits<float>::quiet_NaN(), {LD}, {0.0f}},
                      RestoreCase{"WidthKnobCyclesTheStoredValues",
                                  true,
                                  true,
                                  0.3f,
                                  {LC, LD, LC | kShift, LC},
                                  {0.5f, 0.875f, 0.125f, 0.5f}},
                      RestoreCase{"WidthKnobWithNothingStoredGivesZero", true, false, 0.3f, {LC, LD, LC}, {0.0f, 0.0f, 0.0f}}),
    [](const ::testing::TestParamInfo<RestoreCase>& info) { return std::string(info.param.name); });

// The knob has 101 frames of height 34, and the frame drawn is the value times 100, rounded to the
// nearest. So 0.004 shows frame 0, 0.005 frame 1, 0.995 frame 100. The frame's top is frame × 34
// pixels down the strip.
TEST_F(ControlsTest, RotaryKnobShowsTheNearestOfItsFrames)
{
    // Records the source offset of every draw, so each render can be checked for exactly one read.
    OffsetRecordingStrip* strip = new OffsetRecordingStrip(131);
    auto* knob = add(new CAnimKnob3(CRect(0, 0, 35, 34), &listener, kKnobTag, 101, 34, strip));
    strip->forget();
    struct Case {
        float value;
        int32_t frame;
    };
    for (const Case c : {Case{0.0f, 0}, Case{0.004f, 0}, Case{0.005f, 1}, Case{0.5f, 50}, Case{0.994f, 99},
                         Case{0.995f, 100}, Case{1.0f, 100}}) {
        knob->setValue(c.value);
        strip->reads.clear();
        window().render();
        ASSERT_EQ(strip->reads.size(), 1u);
        EXPECT_EQ(strip->reads.front().offset, CPoint(0, c.frame * 34)) << c.value;
        EXPECT_EQ(knob->getValue(), c.value) << "the value itself is not rounded";
    }
}

TEST_F(ControlsTest, RotaryKnobQuantizesToItsFramesOrTheFineGrid)
{
    CBitmap* strip = loadStrip(131);
    auto* knob = add(new CAnimKnob3(CRect(0, 0, 35, 34), &listener, kKnobTag, 101, 34, strip));
    strip->forget();
    struct Case {
        float value;
        bool fine;
        float quantized;
    };
    // Normally the value is rounded to hundredths, one per step between the 101 frames, with 0.125
    // going up to 0.13. Fine mode keeps thousandths, so 0.1234 gives 0.123.
    for (const Case c : {Case{0.123f, false, 0.12f}, Case{0.125f, false, 0.13f}, Case{0.1234f, true, 0.123f},
                         Case{1.0f, false, 1.0f}, Case{0.0f, true, 0.0f}}) {
        knob->setValue(c.value);
        knob->setFineMode(c.fine);
        EXPECT_NEAR(knob->getQuantizedValue(), c.quantized, 1e-6) << c.value;
    }
}

TEST_F(ControlsTest, RotaryKnobWithoutAListenerIgnoresPressesButItsWheelStillMoves)
{
    CBitmap* strip = loadStrip(131);
    auto* knob = add(new CAnimKnob3(CRect(0, 0, 35, 34), nullptr, kKnobTag, 101, 34, strip));
    strip->forget();
    knob->setValue(0.5f);
    // onMouseDown takes a non-const point, hence the cast on the shared constant.
    EXPECT_EQ(knob->onMouseDown(const_cast<CPoint&>(kPress), kLButton), kMouseEventNotHandled);
    CPoint where = kPress;
    EXPECT_EQ(knob->onMouseDown(where, kRButton), kMouseEventNotHandled);
    EXPECT_TRUE(knob->onWheel(where, 1.0f, 0));
    // One wheel notch moves the knob 1/24 of its range, even with no listener.
    EXPECT_NEAR(knob->getValue(), 0.5f + 1.0f / 24.0f, 1e-6);
    EXPECT_FALSE(knob->isTracking());
    // Nothing is logged, since there is no listener to report to.
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(ControlsTest, RotaryKnobWheelCountsSmallDistancesAsTheyAre)
{
    CBitmap* strip = loadStrip(131);
    auto* knob = add(new CAnimKnob3(CRect(0, 0, 35, 34), &listener, kKnobTag, 101, 34, strip));
    strip->forget();
    struct Case {
        float distance;
        float change;
    };
    // Distances under one notch count in proportion, while larger ones are held to one notch each
    // way: 3.0 moves +1/24 and -7.0 moves -1/24.
    for (const Case c : {Case{0.05f, 0.05f / 24.0f}, Case{-0.1f, -0.1f / 24.0f}, Case{3.0f, 1.0f / 24.0f},
                         Case{-7.0f, -1.0f / 24.0f}}) {
        knob->setValue(0.5f);
        EXPECT_TRUE(window().wheel(kPress, c.distance));
        EXPECT_NEAR(knob->getValue(), 0.5f + c.change, 1e-7) << c.distance;
    }
}

// The tempo area of the editor, pressed at x = 400.
class DragAreaTest : public ControlsTest, public ::testing::WithParamInterface<DragCase> {
protected:
    // Uses a frame large enough to hold the area at its editor position, x 390 to 422.
    DragAreaTest() : ControlsTest(CRect(0, 0, 870, 583)) {}
};

TEST_P(DragAreaTest, AcceleratedMovesAddUpFromThePressInOneBracket)
{
    auto* area = add(new CInvisableKnob(CRect(390, 126, 422, 144), &listener, kCurrentTempo));
    area->setValue(GetParam().start);
    window().render();
    log.clear();
    // Moves are relative, so repeated steps add up: twenty 1-pixel moves give 0.51, a unit of
    // 0.0005 per pixel. A single 20-pixel move gives 0.533, more than twenty single pixels. One
    // pixel up adds two units and one pixel down takes three. With Shift at the press, each pixel
    // adds 1/8000.
    runDrag(window(), *area, GetParam(), CPoint(400, 135), true);
    expectOneBracket(log.lines, kCurrentTempo);
}

INSTANTIATE_TEST_SUITE_P(
    Drags, DragAreaTest,
    ::testing::Values(
        DragCase{"TwentyOnePixelMovesRight", 0.5f, L, 0.5f, {{1, 0, L, 0.51f, 20}}},
        DragCase{"OneTwentyPixelMoveRight", 0.5f, L, 0.5f, {{20, 0, L, 0.533f}}},
        DragCase{"OnePixelUpCountsTwoUnits", 0.5f, L, 0.5f, {{0, -1, L, 0.501f}}},
        DragCase{"OnePixelDownLosesThreeUnits", 0.5f, L, 0.5f, {{0, 1, L, 0.4985f}}},
        DragCase{"RightAndDownInOneEvent", 0.5f, L, 0.5f, {{1, 1, L, 0.4995f}}},
        DragCase{"ShiftAtThePress", 0.5f, LS, 0.5f, {{1, 0, LS, 0.5f + 8.0f / 8000.0f, 8}}},
        DragCase{"ShiftMidDragKeepsTheValueAndSlows",
                 0.5f,
                 L,
                 0.5f,
                 {{1, 0, L, 0.51f, 20}, {0, 0, LS, 0.51f}, {1, 0, LS, 0.511f, 10}, {0, 0, L, 0.511f},
                  {1, 0, L, 0.512f, 2}}},
        DragCase{"HeldAtTheEnds", 0.99f, L, 0.99f, {{40, 0, L, 1.0f}, {-100, 100, L, 0.0f}}}),
    caseName);

TEST_F(ControlsTest, DragAreaCtrlClickRestoresTheDefaultAndCtrlShiftDrags)
{
    auto* area = add(new CInvisableKnob(CRect(0, 0, 32, 18), &listener, kCurrentTempo));
    area->setDefaultValue(0.28125f);
    area->setValue(0.6f);
    window().render();
    log.clear();
    // Ctrl with the left button restores the default at the press; the log shows this area's tag
    // as 5. The report reads 0.28 because of the two-decimal log format.
    EXPECT_EQ(window().mouseDown(CPoint(10, 10), kLButton | kControl), kMouseDownEventHandledButDontNeedMovedOrUpEvents);
    EXPECT_EQ(area->getValue(), 0.28125f);
    EXPECT_THAT(log.lines, ::testing::Contains("value 5 0.28"));
    EXPECT_EQ(log.lines.back(), "frame end 5");
    // However many brackets the restore opens, each one is closed.
    EXPECT_EQ(std::count(log.lines.begin(), log.lines.end(), "begin 5"),
              std::count(log.lines.begin(), log.lines.end(), "end 5"));
    window().mouseUp(CPoint(10, 10), 0);
    // Adding Shift turns the click into a fine drag, 1/8000 per pixel, that wants the moves and
    // the release.
    EXPECT_EQ(window().mouseDown(CPoint(10, 10), kLButton | kControl | kShift), kMouseEventHandled);
    window().mouseMove(CPoint(11, 10), kLButton | kControl | kShift);
    EXPECT_NEAR(area->getValue(), 0.28125f + 1.0f / 8000.0f, 1e-6);
    window().mouseUp(CPoint(11, 10), 0);
}

TEST_F(ControlsTest, DragAreaWheelStepsByItsStepTimesTheKitIncrement)
{
    struct Case {
        float wheelStep;
        float start;
        float distance;
        int32_t buttons;
        float after;
    };
    auto* area = add(new CInvisableKnob(CRect(0, 0, 32, 18), &listener, kCurrentNote));
    // In each case the change is distance × wheel step × 0.1. For example, 1 × 0.6 × 0.1 = 0.06
    // takes 0.5 to 0.56, and -2 × 0.025 × 0.1 = -0.005. With 0.03 - 0.06 the value is held at 0.
    for (const Case c : {Case{0.6f, 0.5f, 1.0f, 0, 0.56f}, Case{0.0025f, 0.5f, 1.0f, kShift, 0.50025f},
                         Case{0.025f, 0.5f, -2.0f, 0, 0.495f}, Case{0.6f, 0.03f, -1.0f, 0, 0.0f}}) {
        area->setWheelStep(c.wheelStep);
        area->setValue(c.start);
        EXPECT_TRUE(window().wheel(CPoint(10, 10), c.distance, c.buttons));
        EXPECT_NEAR(area->getValue(), c.after, 1e-6) << c.wheelStep << " " << c.start;
    }
    window().render();  // drawn at 0: a further notch down changes and reports nothing
    log.clear();
    EXPECT_TRUE(window().wheel(CPoint(10, 10), -1.0f));
    EXPECT_TRUE(log.lines.empty());
    // A disabled area no longer takes the wheel, so the frame reports the event as not used.
    area->setMouseEnabled(false);
    EXPECT_FALSE(window().wheel(CPoint(10, 10), 1.0f));
}

}  // namespace
