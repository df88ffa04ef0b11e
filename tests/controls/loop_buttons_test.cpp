// The loop buttons through the headless frame: the step each press takes and wraps to, the value
// reported inside its bracket, the frame shown, and the step updateValue derives without a report.
#include <limits>

#include "controls/loop_buttons.h"
#include "controls_fixture.h"
#include "model/param_tag.h"
#include "special_floats.h"

using ::testing::ElementsAre;

namespace {

// Each state's image in the strip is this tall, so shownStep turns a vertical read offset into a
// step: an offset of 54 is step 2. It matches the height of kModeButtonRect, 487 to 514.
constexpr CCoord kFrameHeight = 27;
const CRect kModeButtonRect(52, 487, 120, 514);

class LoopButtonTest : public ControlsTest {
protected:
    // The frame is large enough that kModeButtonRect and the press point (80, 500) lie inside it.
    LoopButtonTest() : ControlsTest(CRect(0, 0, 870, 583)) {}

    // The feedback-mode button or the plain three-state button, on a strip that records its reads.
    CLoopButton* addButton(bool modeButton, CNewControlListener* owner)
    {
        // Each call makes a fresh recording strip, so strip always belongs to the latest button.
        strip = new OffsetRecordingStrip(242);
        // The mode button is built without a state count; the plain button is given three states,
        // so its steps 0, 1 and 2 stand for the values 0, 0.5 and 1.
        CLoopButton* button = modeButton ? new CLoopButtonFB(kModeButtonRect, owner, kModeFB, strip)
                                         : new CLoopButton(kModeButtonRect, owner, kModeFB, strip, 3);
        // Only the test's own reference is dropped here; the tests go on reading strip while the
        // button draws with it.
        strip->forget();
        return add(button);
    }
    // The state the strip shows now.
    int32_t shownStep()
    {
        // Clearing first makes the last read one from this render; the step is that read's
        // vertical offset over kFrameHeight.
        strip->reads.clear();
        window().render();
        return static_cast<int32_t>(strip->reads.back().offset.y / kFrameHeight);
    }

    OffsetRecordingStrip* strip = nullptr;
};

struct LoopPressCase {
    const char* name;
    bool modeButton;
    int32_t startStep;
    int32_t buttons;
    int32_t stepAfter;
    // The value text of the report; empty when the press is not the button's.
    const char* reported;
};

// Lets googletest print a case by its name in failure output.
void PrintTo(const LoopPressCase& c, std::ostream* out)
{
    *out << c.name;
}

class LoopButtonPressTest : public LoopButtonTest, public ::testing::WithParamInterface<LoopPressCase> {};

TEST_P(LoopButtonPressTest, StepsWrapAndAreReportedInsideABracketBeforeTheIdleWork)
{
    const LoopPressCase& c = GetParam();
    CLoopButton* button = addButton(c.modeButton, &listener);
    // The mode button takes the raw step as its value, the three-state button the step over two:
    // startStep 1 becomes 1.0 for the one and 0.5 for the other.
    button->updateValue(c.modeButton ? static_cast<float>(c.startStep) : c.startStep / 2.0f);
    // The step is checked whether or not the press was taken, so an ignored press must leave it
    // unchanged.
    const CMouseEventResult result = window().mouseDown(CPoint(80, 500), c.buttons);
    EXPECT_EQ(shownStep(), c.stepAfter);
    if (*c.reported == 0) {
        EXPECT_EQ(result, kMouseEventNotHandled);
        EXPECT_TRUE(log.lines.empty());
        return;
    }
    // The press acts on the down alone and asks for no moves or release.
    EXPECT_EQ(result, kMouseDownEventHandledButDontNeedMovedOrUpEvents);
    const std::string tag = std::to_string(kModeFB);
    // The listener's begin comes before the frame's and its end before the frame's end, with the
    // one value report between; the idle work is logged only after both have closed.
    EXPECT_THAT(log.lines, ElementsAre("begin " + tag, "frame begin " + tag, "value " + tag + " " + c.reported,
                                       "end " + tag, "frame end " + tag, "idle"));
}

// A plain or Alt press steps forward, Ctrl alone steps back, and Ctrl with Shift or with a double
// click counts as plain; both wrap at the ends. The mode button reports its step as is, the
// three-state button the step over two, so step 1 reads 0.50. Presses without the left button are
// ignored.
INSTANTIATE_TEST_SUITE_P(
    Presses, LoopButtonPressTest,
    ::testing::Values(LoopPressCase{"ModeCtrlClickFromPolyrepeatGivesMultiFB", true, 0, kLButton | kControl, 2, "2.00"},
                      LoopPressCase{"ModeClickFromPolyrepeatGivesMultiTap", true, 0, kLButton, 1, "1.00"},
                      LoopPressCase{"ModeClickFromMultiFBWrapsToPolyrepeat", true, 2, kLButton, 0, "0.00"},
                      LoopPressCase{"ModeCtrlClickStepsBack", true, 2, kLButton | kControl, 1, "1.00"},
                      LoopPressCase{"CtrlWithShiftIsAPlainClick", true, 0, kLButton | kControl | kShift, 1, "1.00"},
                      LoopPressCase{"CtrlDoubleClickIsAPlainClick", true, 1, kLButton | kControl | kDoubleClick, 2, "2.00"},
                      LoopPressCase{"AltClickStepsForward", true, 1, kLButton | kAlt, 2, "2.00"},
                      LoopPressCase{"RightButtonIsNotTheButtons", true, 1, kRButton, 1, ""},
                      LoopPressCase{"CtrlWithoutTheLeftButtonIsNotTheButtons", true, 1, kRButton | kControl, 1, ""},
                      LoopPressCase{"ThreeStatesReportAHalf", false, 0, kLButton, 1, "0.50"},
                      LoopPressCase{"ThreeStatesReportTheTop", false, 1, kLButton, 2, "1.00"},
                      LoopPressCase{"ThreeStatesWrapToTheBottom", false, 2, kLButton, 0, "0.00"},
                      LoopPressCase{"ThreeStatesCtrlClickWrapsToTheTop", false, 0, kLButton | kControl, 2, "1.00"}),
    [](const ::testing::TestParamInfo<LoopPressCase>& info) { return std::string(info.param.name); });

TEST_F(LoopButtonTest, UpdateValueDerivesTheStepWithoutAReportOrARedrawRequest)
{
    struct Case {
        bool modeButton;
        float in;
        int32_t step;
        float stored;
    };
    // The three-state button clamps to 0..1 and rounds twice the value half up: 0.74 gives 1.48
    // and step 1, 0.75 gives 1.5 and step 2. The mode button clamps to 0..2 and takes the ceiling:
    // 0.3 and 1.0 both show step 1, 1.7 shows 2. NaN stores 0 in both.
    for (const Case c : {Case{false, 0.74f, 1, 0.74f}, Case{false, 0.75f, 2, 0.75f}, Case{false, 0.24f, 0, 0.24f},
                         Case{false, 0.25f, 1, 0.25f}, Case{false, 0.3f, 1, 0.3f}, Case{false, 1.7f, 2, 1.0f},
                         Case{false, kNaN, 0, 0.0f}, Case{false, kInf, 2, 1.0f}, Case{false, -kInf, 0, 0.0f},
                         Case{true, 0.5f, 1, 0.5f}, Case{true, 1.5f, 2, 1.5f}, Case{true, 1.0f, 1, 1.0f},
                         Case{true, 2.0f, 2, 2.0f}, Case{true, 0.3f, 1, 0.3f}, Case{true, 1.7f, 2, 1.7f},
                         Case{true, -1.0f, 0, 0.0f}, Case{true, kNaN, 0, 0.0f}, Case{true, kInf, 2, 2.0f},
                         Case{true, -kInf, 0, 0.0f}}) {
        CLoopButton* button = addButton(c.modeButton, &listener);
        // Painting first empties the pending area, so the check below sees only what updateValue
        // asked for.
        window().paint();
        button->updateValue(c.in);
        EXPECT_EQ(button->getValue(), c.stored) << c.modeButton << " " << c.in;
        EXPECT_TRUE(window().pendingArea().isEmpty()) << "redrawn by the idle's dirty test only";
        EXPECT_EQ(shownStep(), c.step) << c.modeButton << " " << c.in;
        EXPECT_TRUE(log.lines.empty()) << "no report, no bracket";
        // Removing the button lets the next case add its own at the same place.
        frame->removeView(button);
    }
}

TEST_F(LoopButtonTest, ModeButtonStepsThroughAllModesAndBackToTheFirst)
{
    addButton(true, &listener);
    // Three presses from step 0 reach 2 and wrap to 0; the fourth steps on to 1.
    for (const int32_t expected : {1, 2, 0, 1}) {
        window().mouseDown(CPoint(80, 500), kLButton);
        EXPECT_EQ(shownStep(), expected);
    }
    // The wrap back to the first mode reports 0.00; 192 is kModeFB as the log writes it.
    EXPECT_THAT(log.lines, ::testing::Contains("value 192 0.00"));
}

TEST_F(LoopButtonTest, WithoutAListenerAPressStepsAndOnlyTheFrameHearsTheBracket)
{
    CLoopButton* button = addButton(true, nullptr);
    // With no listener only the frame's bracket and the idle work are logged, yet the value still
    // moves from 0 to 1.
    window().mouseDown(CPoint(80, 500), kLButton);
    EXPECT_EQ(button->getValue(), 1.0f);
    EXPECT_THAT(log.lines, ElementsAre("frame begin 192", "frame end 192", "idle"));
}

TEST_F(LoopButtonTest, ACopyOfTheModeButtonKeepsReportingRawModes)
{
    CLoopButton* button = addButton(true, &listener);
    // The value is set before copying, so the copy starts at mode 1 and one press takes it to 2,
    // reported raw as 2.00 rather than halved.
    button->updateValue(1.0f);
    auto* copy = dynamic_cast<CLoopButton*>(button->newCopy());
    ASSERT_NE(copy, nullptr);
    // The original goes first so the press at (80, 500) reaches the copy.
    frame->removeView(button);
    add(copy);
    window().mouseDown(CPoint(80, 500), kLButton);
    EXPECT_EQ(copy->getValue(), 2.0f);
    EXPECT_THAT(log.lines, ::testing::Contains("value 192 2.00"));
}

TEST_F(LoopButtonTest, WithoutAStripNothingIsDrawn)
{
    // No strip is given, so the button has nothing to draw with.
    add(new CLoopButtonFB(kModeButtonRect, &listener, kModeFB, nullptr));
    const PixelImage before = window().render();
    window().mouseDown(CPoint(80, 500), kLButton);
    // The press is still handled, but the pixels match those rendered before it.
    EXPECT_EQ(window().render().rgba, before.rgba);
}

}  // namespace
