// Values, defaults, dirty state and edit brackets of the kit's control base.
#include <cmath>
#include <functional>
#include <limits>

#include "gui/controls/cknob.h"
#include "gui/core/ccontrol.h"
#include "kit_fixture.h"

using ::testing::ElementsAre;

namespace {

// One case: the range set on a fresh control, the value written, and the value that must read
// back.
struct ClampCase {
    float min;
    float max;
    float in;
    float expected;
};

class ControlClampTest : public ::testing::TestWithParam<ClampCase> {};

TEST_P(ControlClampTest, SetValueHoldsToTheRange)
{
    const ClampCase c = GetParam();
    CControl control(CRect(0, 0, 10, 10));
    control.setMin(c.min);
    control.setMax(c.max);
    control.setValue(c.in);
    EXPECT_FLOAT_EQ(control.getValue(), c.expected);
}

// NaN reads back as the minimum, 0 for 0 to 1 and -1 for -1 to 1, and infinity clamps to the
// maximum.
INSTANTIATE_TEST_SUITE_P(Values, ControlClampTest,
                         ::testing::Values(ClampCase{0, 1, 0.3f, 0.3f}, ClampCase{0, 1, 1.7f, 1.0f},
                                           ClampCase{0, 1, -0.2f, 0.0f},
                                           ClampCase{0, 1, std::numeric_limits<float>::quiet_NaN(), 0.0f},
                                           ClampCase{-1, 1, std::numeric_limits<float>::quiet_NaN(), -1.0f},
                                           ClampCase{-1, 1, -5.0f, -1.0f},
                                           ClampCase{0, 2, std::numeric_limits<float>::infinity(), 2.0f}));

TEST(ControlTest, StartsAtZeroWithDefaultHalfAndIsClean)
{
    // The third argument is the tag; listener and bitmap-free defaults apply otherwise.
    CControl control(CRect(0, 0, 10, 10), nullptr, 7);
    EXPECT_EQ(control.getValue(), 0.0f);
    EXPECT_EQ(control.getDefaultValue(), 0.5f);
    EXPECT_EQ(control.getWheelInc(), 0.1f);
    EXPECT_EQ(control.getTag(), 7);
    EXPECT_FALSE(control.isDirty());
}

TEST(ControlTest, DirtyWhileValueDiffersFromTheOneLastDrawnOrWhenMarked)
{
    CControl control(CRect(0, 0, 10, 10));
    // The new value differs from the one last drawn, so the control turns dirty.
    control.setValue(0.4f);
    EXPECT_TRUE(control.isDirty());
    control.setDirty(false);
    EXPECT_FALSE(control.isDirty());
    control.setValue(0.4f);
    EXPECT_FALSE(control.isDirty()) << "the same value again needs no redraw";
    // Marking by hand turns it dirty without any change of value.
    control.setDirty(true);
    EXPECT_TRUE(control.isDirty());
}

TEST(ControlTest, BounceValueRepairsAValueWrittenDirectly)
{
    // Exposes the protected value so the test can write past setValue's clamp.
    struct Raw : CControl {
        using CControl::CControl;
        void poke(float v) { value = v; }
    } control(CRect(0, 0, 10, 10));
    control.poke(std::numeric_limits<float>::quiet_NaN());
    // bounceValue clamps the stored value: NaN becomes the minimum 0 and 3 becomes the maximum 1.
    control.bounceValue();
    EXPECT_EQ(control.getValue(), 0.0f);
    control.poke(3.0f);
    control.bounceValue();
    EXPECT_EQ(control.getValue(), 1.0f);
}

TEST(ControlTest, SubListenersHearOnlyWhenAsked)
{
    EventLog log;
    RecordingListener sub(log);
    CControl control(CRect(0, 0, 10, 10), nullptr, 3);
    // A listener registered on the control, apart from the one a constructor would take.
    control.registerControlListener(&sub);
    control.setValue(0.2f);
    EXPECT_TRUE(log.lines.empty());
    // The second argument asks for listeners to be told; the entry shows tag 3 and the value to
    // two decimals.
    control.setValue(0.6f, true);
    EXPECT_THAT(log.lines, ElementsAre("value 3 0.60"));
}

class ControlEditTest : public KitTest {
protected:
    // A control of tag 12 in the frame, with nothing logged yet.
    CControl* addControl()
    {
        auto* control = new CControl(CRect(0, 0, 10, 10), &listener, 12);
        frame->addView(control);
        log.clear();
        return control;
    }
};

TEST_F(ControlEditTest, BracketTellsTheListenerBeforeTheFrame)
{
    CControl* control = addControl();
    // The open goes to the control's listener first and then to the frame, and the close does the
    // same.
    control->beginEdit();
    control->endEdit();
    EXPECT_THAT(log.lines, ElementsAre("begin 12", "frame begin 12", "end 12", "frame end 12"));
}

TEST_F(ControlEditTest, OnlyTheOutermostBracketIsPassedOnAndAnEndWithoutABeginIsNot)
{
    CControl* control = addControl();
    // This end has no begin before it and is dropped without a report.
    control->endEdit();
    control->beginEdit();
    // A nested begin only deepens the count, so the inner end leaves the edit open.
    control->beginEdit();
    control->endEdit();
    EXPECT_TRUE(control->hasOpenEdit());
    control->endEdit();
    // The extra end after the bracket closed is dropped, so only one pair is logged.
    control->endEdit();
    EXPECT_THAT(log.lines, ElementsAre("begin 12", "frame begin 12", "end 12", "frame end 12"));
}

TEST_F(ControlEditTest, AControlLeavingTheFrameEndsItsOpenEditThere)
{
    CControl* control = addControl();
    control->beginEdit();
    control->beginEdit();
    log.clear();
    // An extra reference keeps the control alive after it leaves the frame; the closing forget
    // drops it.
    control->remember();
    // Removal closes the edit opened two levels deep with a single reported end.
    frame->removeView(control);
    EXPECT_FALSE(control->hasOpenEdit());
    control->endEdit();  // the press's own end, after the view has gone
    EXPECT_THAT(log.lines, ElementsAre("end 12", "frame end 12"));
    control->forget();
}

struct DefaultCase {
    int32_t buttons;
    bool restores;
};

class CheckDefaultValueTest : public KitTest, public ::testing::WithParamInterface<DefaultCase> {};

TEST_P(CheckDefaultValueTest, OnlyExactlyLeftAndCtrlRestores)
{
    auto* control = new CControl(CRect(0, 0, 10, 10), &listener, 4);
    frame->addView(control);
    control->setDefaultValue(0.25f);
    control->setValue(0.9f);
    // Value, dirty flag and log are settled first, so only checkDefaultValue's effects are seen.
    control->setDirty(false);
    log.clear();
    EXPECT_EQ(control->checkDefaultValue(GetParam().buttons), GetParam().restores);
    if (GetParam().restores) {
        EXPECT_EQ(control->getValue(), 0.25f);
        EXPECT_THAT(log.lines, ElementsAre("begin 4", "frame begin 4", "value 4 0.25", "end 4", "frame end 4"));
    } else {
        EXPECT_EQ(control->getValue(), 0.9f);
        EXPECT_TRUE(log.lines.empty());
    }
}

// Only the left button with control and nothing else restores: adding shift or double-click,
// dropping control, or using the right button all leave the value.
INSTANTIATE_TEST_SUITE_P(Buttons, CheckDefaultValueTest,
                         ::testing::Values(DefaultCase{kLButton | kControl, true}, DefaultCase{kLButton, false},
                                           DefaultCase{kLButton | kControl | kShift, false},
                                           DefaultCase{kLButton | kControl | kDoubleClick, false},
                                           DefaultCase{kRButton | kControl, false}));

TEST_F(ControlEditTest, RestoredDefaultIsHeldToTheRange)
{
    auto* control = new CControl(CRect(0, 0, 10, 10), &listener, 4);
    frame->addView(control);
    // Each default is outside the range: NaN, above the maximum, minus infinity; the restored
    // value must still land between 0 and 1.
    for (const float outside : {std::numeric_limits<float>::quiet_NaN(), 5.0f, -std::numeric_limits<float>::infinity()}) {
        // Moves away from the range each round so that the restore is a change.
        control->setValue(0.5f);
        control->setDefaultValue(outside);
        control->checkDefaultValue(kLButton | kControl);
        EXPECT_GE(control->getValue(), 0.0f) << outside;
        EXPECT_LE(control->getValue(), 1.0f) << outside;
    }
}

// A gesture through the frame that takes a knob back to the value it showed last.
struct ReturningGesture {
    const char* name;
    std::function<void(HeadlessFrame&, const CPoint&)> act;
    // Lets the test runner print the gesture's name in failure messages.
    friend void PrintTo(const ReturningGesture& gesture, std::ostream* out) { *out << gesture.name; }
};

class ValueFromElsewhereTest : public KitTest, public ::testing::WithParamInterface<ReturningGesture> {};

// The editor pushes a change made elsewhere (the host, MIDI, a preset) into the control without a
// report; until the next redraw the control still shows the old value. A gesture that ends there
// is a change all the same, and the listener must hear it, or the window and the effect part.
TEST_P(ValueFromElsewhereTest, AGestureBackToTheValueLastDrawnIsReported)
{
    auto* knob = new CKnob(CRect(0, 0, 40, 40), &listener, 6, nullptr, nullptr);
    frame->addView(knob);
    // The default equals the value that will be drawn, so a default click also returns to it.
    knob->setDefaultValue(0.5f);
    // One notch of 0.125 down from 0.625 lands exactly on 0.5, the value last drawn.
    knob->setWheelInc(0.125f);
    knob->setValue(0.5f);
    window().render();
    knob->setValue(0.625f, false);
    log.clear();
    GetParam().act(window(), CPoint(20, 20));
    EXPECT_EQ(knob->getValue(), 0.5f);
    // Only the value entry is required; the other entries depend on the gesture.
    EXPECT_THAT(log.lines, ::testing::Contains("value 6 0.50"));
}

INSTANTIATE_TEST_SUITE_P(
    Gestures, ValueFromElsewhereTest,
    ::testing::Values(ReturningGesture{"DefaultClick",
                                       [](HeadlessFrame& window, const CPoint& where) {
                                           window.mouseMove(where);
                                           // Control with the left button restores the default
                                           // 0.5.
                                           window.mouseDown(where, kLButton | kControl);
                                           window.mouseUp(where);
                                       }},
                      ReturningGesture{"WheelNotchBack",
                                       [](HeadlessFrame& window, const CPoint& where) {
                                           window.mouseMove(where);
                                           // A negative distance of one notch moves down by the
                                           // wheel step: 0.625 - 0.125 = 0.5.
                                           window.wheel(where, -1.0f);
                                       }}),
    [](const ::testing::TestParamInfo<ReturningGesture>& info) { return std::string(info.param.name); });

TEST(ControlTypeTest, ClassNamesChainUpToTheBase)
{
    CControl control(CRect(0, 0, 1, 1));
    // isTypeOf matches the class's own name and each base above it, but not a derived class name.
    EXPECT_TRUE(control.isTypeOf("CControl"));
    EXPECT_TRUE(control.isTypeOf("CView"));
    EXPECT_TRUE(control.isTypeOf("CBaseObject"));
    EXPECT_FALSE(control.isTypeOf("CKnob"));
}

}  // namespace
