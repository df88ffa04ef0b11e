// What every product control shares: the hover report, updateValue without a report back, the
// wheel left to the frame, the class names and copies, and strip frames that stay inside the
// picture whatever the value.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include "controls_fixture.h"
#include "special_floats.h"

namespace {


class EveryControlTest : public ControlsTest, public ::testing::WithParamInterface<ControlKind> {
protected:
    // The control's middle, where every one of them takes the mouse.
    static CPoint middleOf(const CControl& control)
    {
        const CRect& r = control.getViewSize();
        return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    }
};

// The listener's tag starts at 7 so that a kind that does not hover is seen to leave it alone. A
// hovering kind puts its own tag 176 there on entering and -1 on leaving. Calling onMouseEntered
// directly must be handled both by kinds that hover through the listener and by kinds that hover
// privately; any other kind answers kMouseEventNotImplemented.
TEST_P(EveryControlTest, HoverPutsTheTagIntoTheListenerAndLeavingClearsIt)
{
    const ControlKind& kind = GetParam();
    CControl* control = add(kind, 176, CPoint(20, 20));
    listener.hoverTag = 7;
    window().mouseMove(middleOf(*control));
    EXPECT_EQ(listener.hoverTag, kind.hovers ? 176 : 7);
    // A point taken to lie away from the control placed at (20, 20), so this move is an exit.
    window().mouseMove(CPoint(390, 190));
    EXPECT_EQ(listener.hoverTag, kind.hovers ? -1 : 7);
    CPoint where = middleOf(*control);
    EXPECT_EQ(control->onMouseEntered(where, 0),
              kind.hovers || kind.hoversPrivately ? kMouseEventHandled : kMouseEventNotImplemented);
    // Hovering must add no begin, value or end entry to the shared log.
    EXPECT_TRUE(log.lines.empty()) << "hovering reports nothing";
}

// Each kind must answer every name in its type list. Its copy must keep the tag, listener,
// rectangle and the same background bitmap, and must take exactly one more reference on that
// bitmap while it lives.
TEST_P(EveryControlTest, AnswersItsClassNamesAndCopiesWithItsOwnBitmapReference)
{
    const ControlKind& kind = GetParam();
    CControl* control = add(kind, 33, CPoint(20, 20));
    for (const std::string& name : kind.typeNames)
        EXPECT_TRUE(control->isTypeOf(name.c_str())) << name;
    // When the first answered name differs from the catalogue name (CNewOnOffButton answers
    // COnOffButton), the class must not also claim its own name.
    if (kind.typeNames.front() != kind.name) {
        EXPECT_FALSE(control->isTypeOf(kind.name.c_str())) << "answers the kit base's names only";
    }
    CBitmap* strip = control->getBackground();
    // Invisible controls have no background, so their reference count is taken as 0 and the count
    // checks are skipped for them.
    const int32_t references = strip ? strip->getNbReference() : 0;
    // newCopy is cast back to CControl; a null result fails the test before any member is read.
    auto* copy = dynamic_cast<CControl*>(control->newCopy());
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->isTypeOf(kind.typeNames.front().c_str()));
    EXPECT_EQ(copy->getTag(), 33);
    EXPECT_EQ(copy->getListener(), &listener);
    EXPECT_EQ(copy->getViewSize(), control->getViewSize());
    EXPECT_EQ(copy->getBackground(), strip);
    if (strip) {
        EXPECT_EQ(strip->getNbReference(), references + 1);
    }
    // Releasing the copy must give back the one reference it took, leaving the count where it
    // started.
    copy->forget();
    if (strip) {
        EXPECT_EQ(strip->getNbReference(), references);
    }
}

// Every catalogue kind runs these tests, and each instance is named by its class.
INSTANTIATE_TEST_SUITE_P(Classes, EveryControlTest, ::testing::ValuesIn(controlKinds()), kindName);

class WheelLeftToTheFrameTest : public EveryControlTest {};

// For kinds that leave the wheel alone, both axes, with and without shift and with either sign,
// must return false so the frame gets the event. The value must stay put and nothing may be
// reported.
TEST_P(WheelLeftToTheFrameTest, WheelChangesNothingAndGoesOnToTheFrame)
{
    CControl* control = add(GetParam(), 12, CPoint(20, 20));
    // Kinds with updateValue start from 0.5, away from both ends, so clamping at an end could not
    // hide a change.
    if (GetParam().updateValue)
        GetParam().updateValue(*control, 0.5f);
    const float before = control->getValue();
    for (const CMouseWheelAxis axis : {kMouseWheelAxisY, kMouseWheelAxisX}) {
        EXPECT_FALSE(window().wheel(middleOf(*control), 1.0f, 0, axis));
        EXPECT_FALSE(window().wheel(middleOf(*control), -3.0f, kShift, axis));
    }
    EXPECT_EQ(control->getValue(), before);
    EXPECT_TRUE(log.lines.empty());
}

// Only kinds with no wheel step, no item wheel and no wheel gesture run here.
INSTANTIATE_TEST_SUITE_P(Classes, WheelLeftToTheFrameTest, ::testing::ValuesIn(kindsWhere([](const ControlKind& k) {
                             return k.wheelStep == 0.0f && k.wheelItems == 0 && !k.wheelGesture;
                         })),
                         kindName);

class WheelTakingTest : public EveryControlTest {};

// One notch up adds wheelStep and a shifted notch down subtracts shiftWheelStep; both are reported
// in a bracket. A notch past either end holds the value and reports nothing. A NaN distance lands
// on 0 and is reported. For CAnimKnob3, whose step is 1/24, 0.5 goes to about 0.5417.
TEST_P(WheelTakingTest, EachNotchMovesOneStepInsideABracketAndTheEndsHoldIt)
{
    const ControlKind& kind = GetParam();
    CControl* control = add(kind, 12, CPoint(20, 20));
    const std::string tag = std::to_string(12);
    struct Case {
        float start;
        float distance;
        int32_t buttons;
        float after;
        bool reported;
    };
    for (const CMouseWheelAxis axis : {kMouseWheelAxisY, kMouseWheelAxisX}) {
        for (const Case c : {Case{0.5f, 1.0f, 0, 0.5f + kind.wheelStep, true},
                             Case{0.5f, -1.0f, kShift, 0.5f - kind.shiftWheelStep, true},
                             Case{1.0f, 1.0f, 0, 1.0f, false}, Case{0.0f, -1.0f, kShift, 0.0f, false},
                             Case{0.5f, kNaN, 0, 0.0f, true}}) {
            // setValue, a render and then clearing the log make the start the value last drawn,
            // and drop any entries the setup made.
            control->setValue(c.start);
            window().render();  // the start is the value last drawn
            log.clear();
            // The kit turns the horizontal wheel's distance round.
            const float sent = axis == kMouseWheelAxisX ? -c.distance : c.distance;
            EXPECT_TRUE(window().wheel(middleOf(*control), sent, c.buttons, axis));
            // A tolerance is used because start plus a float step is compared with a separately
            // rounded float sum.
            EXPECT_NEAR(control->getValue(), c.after, 1e-6) << c.start << " " << c.distance;
            std::vector<std::string> lines = log.lines;
            // Kinds flagged wheelRunsIdle end the log with an "idle" entry, after any report. It
            // is checked and popped so the bracket checks below see only the report.
            if (kind.wheelRunsIdle) {
                ASSERT_FALSE(lines.empty());
                EXPECT_EQ(lines.back(), "idle") << "after the report, if any";
                lines.pop_back();
            }
            if (c.reported) {
                // A reported step is five entries: begin, frame begin, value, end and frame end,
                // as spelled out in the always-reporting test.
                ASSERT_EQ(lines.size(), 5u) << c.start << " " << c.distance;
                EXPECT_EQ(lines.front(), "begin " + tag);
                // rfind at position 0 is a prefix test, because the formatted value follows the
                // tag.
                EXPECT_EQ(lines[2].rfind("value " + tag, 0), 0u);
                EXPECT_EQ(lines.back(), "frame end " + tag);
            } else {
                EXPECT_TRUE(lines.empty()) << c.start << " " << c.distance;
            }
        }
    }
}

// Kinds with a continuous wheel step, apart from those that report on every event.
INSTANTIATE_TEST_SUITE_P(Classes, WheelTakingTest, ::testing::ValuesIn(kindsWhere([](const ControlKind& k) {
                             return k.wheelStep != 0.0f && !k.wheelAlwaysReports;
                         })),
                         kindName);

class WheelAlwaysReportingTest : public EveryControlTest {};

// Each event moves exactly one wheelStep whatever its size; infinities count as one notch, and
// both ends hold. NaN and a small 0.05 turn at the top leave the value unchanged. Every event,
// changed or not, logs the same five-entry bracket. With the name field's step of 1.0, 0 goes to 1
// and 1 goes to 0.
TEST_P(WheelAlwaysReportingTest, EveryEventStepsOnTheGridAndReportsOnceInABracket)
{
    const ControlKind& kind = GetParam();
    CControl* control = add(kind, 12, CPoint(20, 20));
    struct Case {
        float start;
        float distance;
        float after;
    };
    for (const CMouseWheelAxis axis : {kMouseWheelAxisY, kMouseWheelAxisX}) {
        for (const Case c : {Case{0.0f, 1.0f, kind.wheelStep}, Case{1.0f, -1.0f, 1.0f - kind.wheelStep},
                             Case{1.0f, 1.0f, 1.0f}, Case{0.0f, -1.0f, 0.0f}, Case{0.0f, kInf, kind.wheelStep},
                             Case{1.0f, -kInf, 1.0f - kind.wheelStep}, Case{0.0f, kNaN, 0.0f},
                             Case{1.0f, 0.05f, 1.0f}}) {
            control->setValue(c.start);
            window().render();
            log.clear();
            const float sent = axis == kMouseWheelAxisX ? -c.distance : c.distance;
            EXPECT_TRUE(window().wheel(middleOf(*control), sent, 0, axis));
            // Exact equality holds because each expected value is 0, 1 or one step from an end.
            EXPECT_EQ(control->getValue(), c.after) << c.start << " " << c.distance;
            char value[16];
            // The expected value entry uses two decimals, such as "value 12 1.00". It is 13
            // characters, so it fits the 16-byte buffer with its terminator.
            std::snprintf(value, sizeof value, "value 12 %.2f", c.after);
            EXPECT_EQ(log.lines, (std::vector<std::string>{"begin 12", "frame begin 12", value, "end 12",
                                                           "frame end 12"}))
                << c.start << " " << c.distance;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Classes, WheelAlwaysReportingTest,
                         ::testing::ValuesIn(kindsWhere([](const ControlKind& k) { return k.wheelAlwaysReports; })),
                         kindName);

class ItemWheelTest : public EveryControlTest {};

// The value is the item index over the last index. For the loop selector with 10 items, last is 9,
// so item 1 is 1/9 and one notch up gives 2/9. A shifted turn of -3 from item 1 stops at item 0.
// Turns at an end, a 0.1 turn smaller than a notch, and NaN all keep the item.
TEST_P(ItemWheelTest, EachNotchMovesOneItemAndEveryTurnIsBracketed)
{
    const ControlKind& kind = GetParam();
    CControl* control = add(kind, 12, CPoint(20, 20));
    const std::string tag = std::to_string(12);
    const auto last = static_cast<float>(kind.wheelItems - 1);
    struct Case {
        float startItem;
        float distance;
        int32_t buttons;
        float afterItem;
        bool reported;
    };
    for (const CMouseWheelAxis axis : {kMouseWheelAxisY, kMouseWheelAxisX}) {
        for (const Case c : {Case{1, 1.0f, 0, 2, true}, Case{1, -3.0f, kShift, 0, true}, Case{last, 1.0f, 0, last, false},
                             Case{0, -1.0f, 0, 0, false}, Case{1, 0.1f, 0, 1, false}, Case{1, kNaN, 0, 1, false}}) {
            control->setValue(c.startItem / last);
            window().render();  // the start is the value last drawn
            log.clear();
            const float sent = axis == kMouseWheelAxisX ? -c.distance : c.distance;
            EXPECT_TRUE(window().wheel(middleOf(*control), sent, c.buttons, axis));
            // Compared exactly: the control is expected to store the very float that item over
            // last gives here.
            EXPECT_EQ(control->getValue(), c.afterItem / last) << c.startItem << " " << c.distance;
            // Even a turn that changes nothing opens and closes a bracket.
            ASSERT_EQ(log.lines.size(), c.reported ? 5u : 4u) << c.startItem << " " << c.distance;
            EXPECT_EQ(log.lines.front(), "begin " + tag);
            EXPECT_EQ(log.lines.back(), "frame end " + tag);
            if (c.reported) {
                EXPECT_EQ(log.lines[2].rfind("value " + tag, 0), 0u);
            }
        }
    }
}

// Only kinds that step by items run this test.
INSTANTIATE_TEST_SUITE_P(Classes, ItemWheelTest,
                         ::testing::ValuesIn(kindsWhere([](const ControlKind& k) { return k.wheelItems != 0; })),
                         kindName);

class UpdateValueTest : public ControlsTest, public ::testing::WithParamInterface<ControlKind> {};

// updateValue must clamp into getMin..getMax and must never report. NaN and negative input go to
// 0, +inf goes to the top, and 1.7 stays 1.7 only where the top is 2 (the feedback-mode button).
TEST_P(UpdateValueTest, HoldsTheValueToTheRangeAndNeverReports)
{
    struct Case {
        float in;
        float stored;
    };
    CControl* control = add(GetParam(), 40, CPoint(20, 20));
    // The top of the range is 1 but for the feedback-mode button, whose value is the mode 0..2.
    const float top = control->getMax();
    for (const Case c : {Case{1.7f, std::min(1.7f, top)}, Case{0.3f, 0.3f}, Case{0.999f, 0.999f}, Case{kNaN, 0.0f},
                         Case{kInf, top}, Case{-kInf, 0.0f}, Case{-0.5f, 0.0f}}) {
        GetParam().updateValue(*control, c.in);
        EXPECT_EQ(control->getValue(), c.stored) << c.in;
    }
    EXPECT_TRUE(log.lines.empty()) << "no report, no bracket";
}

// The first idle and paint flush the initial drawing. Repeating the shown value must leave the
// control clean, so that paint reports nothing drawn. A real change to 1.0 must repaint.
TEST_P(UpdateValueTest, TheValueAlreadyShownCausesNoRedraw)
{
    CControl* control = add(GetParam(), 40, CPoint(20, 20));
    GetParam().updateValue(*control, 0.5f);
    frame->idle();
    window().paint();
    GetParam().updateValue(*control, 0.5f);
    EXPECT_FALSE(control->isDirty());
    frame->idle();
    EXPECT_FALSE(window().paint()) << "nothing to repaint";
    GetParam().updateValue(*control, 1.0f);
    frame->idle();
    EXPECT_TRUE(window().paint());
}

// Only kinds with an updateValue run these tests.
INSTANTIATE_TEST_SUITE_P(Classes, UpdateValueTest, ::testing::ValuesIn(kindsWhere([](const ControlKind& k) { return bool(k.updateValue); })), kindName);

class FrameIndexTest : public ControlsTest, public ::testing::WithParamInterface<ControlKind> {};

// For any value, including NaN, infinities and values far out of range, reached through the
// setter, through updateValue or by writing the field directly, a render must read exactly one
// whole frame inside the strip. For CAnimKnob3 (frame height 34) the y offset must be a multiple
// of 34, and the frame plus its height must lie within the strip.
TEST_P(FrameIndexTest, NoValueReadsOutsideTheStrip)
{
    OffsetRecordingStrip* strip = nullptr;
    // Every bitmap the control asks for becomes a recording strip, but only the one whose id is
    // the kind's stripId is checked; hover and current overlays are ignored.
    const StripMaker recording = [&](int32_t id) {
        auto* made = new OffsetRecordingStrip(id);
        if (id == GetParam().stripId)  // not an overlay
            strip = made;
        return made;
    };
    CControl* control = add(GetParam(), 41, CPoint(20, 20), recording);
    ASSERT_NE(strip, nullptr);
    // Taking the member pointer through a derived class reaches CControl's protected value, so it
    // can be written without the setters' clamping.
    struct Raw : CControl {
        static void poke(CControl& c, float v) { c.*(&Raw::value) = v; }
    };
    for (const float v : {kNaN, kInf, -kInf, -0.5f, 1.5f, 1e30f, 0.0f, 0.5f, 0.999f, 1.0f}) {
        enum class Path { setter, updateValue, raw };
        for (const Path path : {Path::setter, Path::updateValue, Path::raw}) {
            // For a kind without updateValue the updateValue path falls through to the raw write,
            // so that value is then written raw twice.
            if (path == Path::setter)
                control->setValue(v);
            else if (path == Path::updateValue && GetParam().updateValue)
                GetParam().updateValue(*control, v);  // the loop buttons' step follows only this one
            else
                Raw::poke(*control, v);  // as a subclass may write it
            // Kinds whose strip follows another setter (the delay graph) also get the value
            // through showValue before drawing.
            if (GetParam().showValue)
                GetParam().showValue(*control, v);
            // Reads from earlier renders are dropped so the count covers only this render.
            strip->reads.clear();
            window().render();
            ASSERT_EQ(strip->reads.size(), 1u) << v;
            const OffsetRecordingStrip::Read read = strip->reads.front();
            EXPECT_GE(read.offset.y, 0.0) << v;
            EXPECT_LE(read.offset.y + read.height, strip->getHeight()) << v;
            EXPECT_EQ(std::fmod(read.offset.y, GetParam().frameHeight), 0.0) << "a whole frame, value " << v;
            // The filter types lie side by side.
            EXPECT_GE(read.offset.x, 0.0) << v;
            EXPECT_LE(read.offset.x + read.width, strip->getWidth()) << v;
            EXPECT_EQ(std::fmod(read.offset.x, GetParam().frameWidth), 0.0) << "a whole frame, value " << v;
        }
    }
}

// Restoring a default through checkDefaultValue with left button and control must clamp too: a NaN
// default ends at getMin and 4.0 ends at getMax.
TEST_P(FrameIndexTest, ARestoredDefaultOutsideTheRangeStaysOnTheStrip)
{
    CControl* control = add(GetParam(), 41, CPoint(20, 20));
    control->setDefaultValue(kNaN);
    control->checkDefaultValue(kLButton | kControl);
    EXPECT_EQ(control->getValue(), control->getMin());
    control->setDefaultValue(4.0f);
    control->checkDefaultValue(kLButton | kControl);
    EXPECT_EQ(control->getValue(), control->getMax());
}

// The strips chosen by value or shown beside values; the invisible controls have none, the text
// lines choose by text.
INSTANTIATE_TEST_SUITE_P(Classes, FrameIndexTest, ::testing::ValuesIn(kindsWhere([](const ControlKind& k) {
                             // Kinds with a main strip that is chosen either by value or by a
                             // showValue setter.
                             return k.stripId != 0 && (k.framesByValue || k.showValue);
                         })),
                         kindName);

// Index 1 of the catalogue is the 36-wide CNewOnOffButton, so the second copy at x = 36 touches
// the first. The move from 10 to 40 crosses between them in one step: the exit's -1 must come
// before the entry's 177.
TEST_F(ControlsTest, MovingStraightFromOneControlToAnotherLeavesTheSecondsTag)
{
    const ControlKind& onOff = controlKinds()[1];
    add(onOff, 176, CPoint(0, 0));
    add(onOff, 177, CPoint(36, 0));
    window().mouseMove(CPoint(10, 10));
    window().mouseMove(CPoint(40, 10));
    EXPECT_EQ(listener.hoverTag, 177) << "the first control's exit comes before the second's enter";
}

// A control removed while hovered sends no exit, so 176 stays. A fresh control in its place must
// still set and then clear the tag normally.
TEST_F(ControlsTest, AControlRemovedUnderTheMouseLeavesItsTag)
{
    CControl* control = add(controlKinds()[1], 176, CPoint(0, 0));
    window().mouseMove(CPoint(10, 10));
    frame->removeView(control);
    window().mouseMove(CPoint(12, 12));
    EXPECT_EQ(listener.hoverTag, 176);
    add(controlKinds()[1], 180, CPoint(0, 0));
    window().mouseMove(CPoint(10, 10));
    window().mouseMove(CPoint(300, 150));
    EXPECT_EQ(listener.hoverTag, -1);
}

// A listener that is not the product listener still gets value reports. The fixture listener's
// hover tag is expected to stay at -1. A click on the on/off button reports 1.00 into the log that
// both listeners share.
TEST_F(ControlsTest, AListenerOfAnotherKindHearsReportsButNoHover)
{
    RecordingListener plain(log);
    auto* control = add(controlKinds()[1].make(nullptr, 5, CPoint(0, 0), loadStrip));
    control->setListener(&plain);
    window().mouseMove(CPoint(10, 10));
    window().mouseDown(CPoint(10, 10), kLButton);
    EXPECT_EQ(listener.hoverTag, -1);
    EXPECT_THAT(log.lines, ::testing::Contains("value 5 1.00"));
}

}  // namespace
