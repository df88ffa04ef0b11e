// The preset strip's buttons and rocker driven through the headless frame: which presses each
// takes and what it reports, the rocker's gestures ended by its timer on the test clock, keys,
// and the picture shown while a file dialog runs inside the report.
#include <functional>

#include "controls/on_off_buttons.h"
#include "preset_strip_fixture.h"

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using Lines = std::vector<std::string>;

namespace {

// A bracket opens in the log as two lines for the tag, the plain "begin" before the "frame begin";
// every expectation built from this relies on that order.
Lines begins(int32_t tag)
{
    return {"begin " + std::to_string(tag), "frame begin " + std::to_string(tag)};
}

// Closes a bracket the same way: the "end" line, then the "frame end" line.
Lines ends(int32_t tag)
{
    return {"end " + std::to_string(tag), "frame end " + std::to_string(tag)};
}

// Concatenates the parts in order, so an expected log can be assembled from brackets and single
// reports.
Lines joined(std::initializer_list<Lines> parts)
{
    Lines all;
    for (const Lines& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

// ---- load and save buttons ----

struct SaveLoadCase {
    const char* name;
    // The mouse button and modifier flags passed to mouseDown.
    int32_t buttons;
    // A press that is taken asks for no move or up events, because its report runs inside the
    // press itself.
    CMouseEventResult result;
    // The value text of the report; empty when the press is not taken.
    const char* reported;
};

class SaveLoadButtonTest : public PresetStripTest, public ::testing::WithParamInterface<SaveLoadCase> {};

TEST_P(SaveLoadButtonTest, ReportsOnceWithoutBracketAndShowsPressedOnlyWhileTheListenerRuns)
{
    const SaveLoadCase& c = GetParam();
    CSaveLoadButton* button = addLoadBank(&listener);
    // Hovering first means that once the report is over, the button must return to the hover frame
    // at 14 rather than to rest.
    window().mouseMove(middleOf(*button));
    std::vector<std::string> shownDuringReport;
    // A file dialog's own message loop repaints the window while the report runs.
    listener.whenValueChanged = [&](CControl&) { shownDuringReport = readsOfLastStrip(); };
    log.clear();
    EXPECT_EQ(window().mouseDown(middleOf(*button), c.buttons), c.result);
    // The value is back to 0 once mouseDown returns, whether or not the press was taken.
    EXPECT_EQ(button->getValue(), 0.0f);
    if (*c.reported == 0) {
        EXPECT_TRUE(log.lines.empty());
        return;
    }
    // A single report with no begin or end around it: a plain right press reports 0.50, and right
    // with Shift, Control or double click falls back to the left's 1.00.
    EXPECT_THAT(log.lines, ElementsAre(report(kLoadBank, c.reported)));
    EXPECT_THAT(shownDuringReport, ElementsAre(sourceAt(0, 28))) << "pressed";
    EXPECT_THAT(readsOfLastStrip(), ElementsAre(sourceAt(0, 14))) << "hovered again";
}

INSTANTIATE_TEST_SUITE_P(
    Presses, SaveLoadButtonTest,
    ::testing::Values(
        SaveLoadCase{"LeftButton", kLButton, kMouseDownEventHandledButDontNeedMovedOrUpEvents, "1.00"},
        SaveLoadCase{"RightButtonAsksForTheOtherByteOrder", kRButton, kMouseDownEventHandledButDontNeedMovedOrUpEvents,
                     "0.50"},
        SaveLoadCase{"ShiftRightIsAPlainPress", kRButton | kShift, kMouseDownEventHandledButDontNeedMovedOrUpEvents,
                     "1.00"},
        SaveLoadCase{"CtrlRightIsAPlainPress", kRButton | kControl, kMouseDownEventHandledButDontNeedMovedOrUpEvents,
                     "1.00"},
        SaveLoadCase{"RightDoubleClickIsAPlainPress", kRButton | kDoubleClick,
                     kMouseDownEventHandledButDontNeedMovedOrUpEvents, "1.00"},
        SaveLoadCase{"LeftDoubleClick", kLButton | kDoubleClick, kMouseDownEventHandledButDontNeedMovedOrUpEvents,
                     "1.00"},
        SaveLoadCase{"MiddleButtonIsNotTaken", kMButton, kMouseEventNotHandled, ""}),
    [](const ::testing::TestParamInfo<SaveLoadCase>& info) { return std::string(info.param.name); });

TEST_F(PresetStripTest, SaveLoadButtonWithoutListenerTakesNoPress)
{
    // Without a listener the button declines even a left press, and its value stays 0.
    CSaveLoadButton* button = addLoadBank(nullptr);
    EXPECT_EQ(window().mouseDown(middleOf(*button), kLButton), kMouseEventNotHandled);
    EXPECT_EQ(button->getValue(), 0.0f);
}

TEST_F(PresetStripTest, SaveLoadButtonSurvivesTheWindowDroppingItDuringItsReport)
{
    CSaveLoadButton* button = addLoadBank(&listener);
    // The host may close the editor while the file dialog runs.
    listener.whenValueChanged = [&](CControl& control) { frame->removeView(&control); };
    // The press must still return its normal taken result after the button has been removed.
    EXPECT_EQ(window().mouseDown(middleOf(*button), kLButton), kMouseDownEventHandledButDontNeedMovedOrUpEvents);
    EXPECT_EQ(frame->getNbViews(), 0);
    EXPECT_THAT(log.lines, ElementsAre(report(kLoadBank, "1.00")));
}

TEST_F(PresetStripTest, SaveLoadButtonIgnoresKeys)
{
    CSaveLoadButton* button = addLoadBank(&listener);
    // The press gives the button the key focus, so the keys below are offered to it.
    window().mouseDown(middleOf(*button), kLButton);
    log.clear();
    EXPECT_EQ(frame->getFocusView(), button);
    // Return is declined both down and up, and nothing is reported.
    EXPECT_FALSE(window().keyDown(VKEY_RETURN));
    EXPECT_FALSE(window().keyUp(VKEY_RETURN));
    EXPECT_TRUE(log.lines.empty());
}

// ---- one-shot buttons ----

struct KickPressCase {
    const char* name;
    bool defaultButton;
    int32_t buttons;
    // Taken presses return kMouseEventHandled so the release still comes back to the button;
    // swallowed presses ask for no further events.
    CMouseEventResult result;
    // The value text of the report; empty when the press is swallowed.
    const char* reported;
};

class StripKickButtonTest : public PresetStripTest, public ::testing::WithParamInterface<KickPressCase> {};

TEST_P(StripKickButtonTest, TakesItsPressesAndSwallowsTheOthers)
{
    const KickPressCase& c = GetParam();
    // A view below the button shows whether a press went on past it.
    add(new ProbeView(CRect(0, 540, 870, 583), nullptr, &log, "below"));
    CZqKickButton* button = c.defaultButton ? addDefaultBank() : addSaveMemoA();
    const int32_t tag = button->getTag();
    EXPECT_EQ(window().mouseDown(middleOf(*button), c.buttons), c.result);
    // A swallowed press leaves no log line at all, not even the probe's, and the button neither
    // shows pressed nor changes value.
    if (*c.reported == 0) {
        EXPECT_TRUE(log.lines.empty());
        EXPECT_FALSE(button->pressed);
        EXPECT_EQ(button->getValue(), 0.0f);
        return;
    }
    // A taken press holds the pressed flag until the release, which clears it and reports nothing.
    EXPECT_TRUE(button->pressed);
    window().mouseUp(middleOf(*button));
    EXPECT_FALSE(button->pressed);
    EXPECT_EQ(button->getValue(), 0.0f);
    EXPECT_THAT(log.lines, ElementsAre(report(tag, c.reported))) << "the release reports nothing";
}

// Memo A takes every left press, with modifiers or double click; the default bank takes only a
// left double click, reporting 0.50 with Control and 1.00 without; a right press is swallowed by
// either.
INSTANTIATE_TEST_SUITE_P(
    Presses, StripKickButtonTest,
    ::testing::Values(
        KickPressCase{"MemoLeftPress", false, kLButton, kMouseEventHandled, "1.00"},
        KickPressCase{"MemoDoubleClick", false, kLButton | kDoubleClick, kMouseEventHandled, "1.00"},
        KickPressCase{"MemoCtrlPressIsPlain", false, kLButton | kControl, kMouseEventHandled, "1.00"},
        KickPressCase{"MemoRightPressIsSwallowed", false, kRButton, kMouseDownEventHandledButDontNeedMovedOrUpEvents, ""},
        KickPressCase{"DefaultSingleClickIsSwallowed", true, kLButton, kMouseDownEventHandledButDontNeedMovedOrUpEvents,
                      ""},
        KickPressCase{"DefaultDoubleClickStores", true, kLButton | kDoubleClick, kMouseEventHandled, "1.00"},
        KickPressCase{"DefaultCtrlDoubleClickAsksToDelete", true, kLButton | kDoubleClick | kControl, kMouseEventHandled,
                      "0.50"},
        KickPressCase{"DefaultRightDoubleClickIsSwallowed", true, kRButton | kDoubleClick,
                      kMouseDownEventHandledButDontNeedMovedOrUpEvents, ""}),
    [](const ::testing::TestParamInfo<KickPressCase>& info) { return std::string(info.param.name); });

TEST_F(PresetStripTest, DefaultButtonActsOnlyOnTheSecondPressOfADoubleClick)
{
    CZqKickButton* button = addDefaultBank();
    // The first press of a double click carries no double-click flag, so it is swallowed; only the
    // second press, flagged kDoubleClick, reports.
    window().mouseDown(middleOf(*button), kLButton);
    window().mouseUp(middleOf(*button));
    EXPECT_TRUE(log.lines.empty());
    window().mouseDown(middleOf(*button), kLButton | kDoubleClick);
    window().mouseUp(middleOf(*button));
    EXPECT_THAT(log.lines, ElementsAre(report(kDefaultBank, "1.00")));
}

TEST_F(PresetStripTest, KickButtonDraggedOutStaysPressedAndReportsOnlyThePress)
{
    CZqKickButton* button = addSaveMemoA();
    window().mouseDown(middleOf(*button), kLButton);
    // Dragging with the button held to (600,500), well outside the button's rectangle.
    window().mouseMove(CPoint(600, 500), kLButton);
    EXPECT_EQ(button->getValue(), 0.0f) << "the kit's value follows the pointer";
    EXPECT_THAT(readsOfLastStrip(), ElementsAre(sourceAt(0, 28))) << "the picture does not";
    // Released away from the button, it still reports only once, the press's 1.00, and then goes
    // back to rest at 0.
    window().mouseUp(CPoint(600, 500));
    EXPECT_THAT(log.lines, ElementsAre(report(kSaveMemoA, "1.00")));
    EXPECT_THAT(readsOfLastStrip(), ElementsAre(sourceAt(0, 0)));
}

TEST_F(PresetStripTest, KeysOnAFocusedDefaultButtonNeverReportADelete)
{
    CZqKickButton* button = addDefaultBank();
    // A real double click gives the button the focus; clearing the log drops the report it made.
    window().mouseDown(middleOf(*button), kLButton | kDoubleClick);
    window().mouseUp(middleOf(*button));
    log.clear();
    ASSERT_EQ(frame->getFocusView(), button);
    // Return, Enter and Space are each declined on down and up, so no key produces a report, the
    // 0.50 delete included.
    for (const uint8_t key : {VKEY_RETURN, VKEY_ENTER, VKEY_SPACE}) {
        EXPECT_FALSE(window().keyDown(key));
        EXPECT_FALSE(window().keyUp(key));
    }
    EXPECT_TRUE(log.lines.empty());
}

// ---- hints switch ----

struct HintsPressCase {
    const char* name;
    // The value set before the press.
    float start;
    int32_t buttons;
    CMouseEventResult result;
    // The value expected once the press has been handled.
    float after;
    const char* reported;
};

class HintsButtonTest : public PresetStripTest, public ::testing::WithParamInterface<HintsPressCase> {};

TEST_P(HintsButtonTest, LeftPressTogglesAndReportsWithoutBracket)
{
    const HintsPressCase& c = GetParam();
    CZqOnOffButton* button = addHints();
    button->setValue(c.start);
    // A taken left press toggles and reports on the press itself and needs no further events, so
    // the report has no begin or end around it.
    EXPECT_EQ(window().mouseDown(middleOf(*button), c.buttons), c.result);
    EXPECT_EQ(button->getValue(), c.after);
    if (*c.reported == 0)
        EXPECT_TRUE(log.lines.empty());
    else
        EXPECT_THAT(log.lines, ElementsAre(report(kHintsOnOff, c.reported)));
}

// Control and double-click flags do not stop a left press from toggling; a right press is declined
// and leaves the value as it was.
INSTANTIATE_TEST_SUITE_P(
    Presses, HintsButtonTest,
    ::testing::Values(
        HintsPressCase{"OffTurnsOn", 0.0f, kLButton, kMouseDownEventHandledButDontNeedMovedOrUpEvents, 1.0f, "1.00"},
        HintsPressCase{"OnTurnsOff", 1.0f, kLButton, kMouseDownEventHandledButDontNeedMovedOrUpEvents, 0.0f, "0.00"},
        HintsPressCase{"ModifiersStillToggle", 1.0f, kLButton | kControl | kDoubleClick,
                       kMouseDownEventHandledButDontNeedMovedOrUpEvents, 0.0f, "0.00"},
        HintsPressCase{"RightButtonIsNotTaken", 0.0f, kRButton, kMouseEventNotHandled, 0.0f, ""}),
    [](const ::testing::TestParamInfo<HintsPressCase>& info) { return std::string(info.param.name); });

TEST_F(PresetStripTest, ReturnOnTheHintsSwitchTogglesInsideABracketAndItsReleaseIsNotTaken)
{
    CZqOnOffButton* button = addHints();
    // The press turns the switch on and gives it the focus; clearing the log keeps only the key's
    // lines.
    window().mouseDown(middleOf(*button), kLButton);
    log.clear();
    ASSERT_EQ(frame->getFocusView(), button);
    // Return toggles the switch back to 0 and reports 0.00 inside a single begin/end bracket; its
    // release is declined and reports nothing.
    EXPECT_TRUE(window().keyDown(VKEY_RETURN));
    EXPECT_FALSE(window().keyUp(VKEY_RETURN));
    EXPECT_EQ(button->getValue(), 0.0f);
    EXPECT_THAT(log.lines, ElementsAreArray(joined({begins(kHintsOnOff), {report(kHintsOnOff, "0.00")}, ends(kHintsOnOff)})));
}

TEST_F(PresetStripTest, StripControlsLeaveTheHoverTagAlone)
{
    CBitmap* onOffStrip = loadStrip(208);
    auto* product = add(new CNewOnOffButton(CRect(300, 500, 336, 529), &listener, kOnOffTap0, onOffStrip, 1));
    // The control has taken its own reference to the strip, so this one is given up.
    onOffStrip->forget();
    const std::vector<CControl*> strip = {addRocker(), addLoadBank(&listener), addDefaultBank(), addHints()};
    for (CControl* control : strip) {
        // Moving onto the product control sets the hover tag; checking it on every pass ties a
        // failure to the strip control under test.
        window().mouseMove(middleOf(*product));
        ASSERT_EQ(listener.hoverTag, kOnOffTap0);
        window().mouseMove(middleOf(*control));
        // The -1 comes from the product control's exit; the strip control sets no hover tag of its
        // own.
        EXPECT_EQ(listener.hoverTag, -1) << control->getTag() << ": the product control's exit, nothing of its own";
    }
}

// ---- rocker ----

constexpr CCoord kLeftOfMiddle = 405;
// The two x values sit on either side of the rocker's middle at 413.5: 405 in the left half, 420
// in the right.
constexpr CCoord kRightOfMiddle = 420;

TEST_F(PresetStripTest, TwoPressesSixtyMillisecondsApartMakeOneGestureEndedAHundredAfterTheSecond)
{
    addRocker();
    const CPoint right(kRightOfMiddle, 574);
    // On the test clock: first press at 0, release at 20, second press and release at 60; the
    // gesture ends 100 ms after the last press, at 160.
    window().mouseDown(right, kLButton);
    clock().advance(20);
    window().mouseUp(right);
    clock().advance(40);
    window().mouseDown(right, kLButton);
    window().mouseUp(right);
    // 20 + 40 + 99 = 159 ms, one short of the end.
    clock().advance(99);
    // Both presses report 1.00 inside one bracket; the second press opens no new one.
    const Lines pressed = joined({begins(kPresetPrevNext), {report(kPresetPrevNext, "1.00"), report(kPresetPrevNext, "1.00")}});
    EXPECT_THAT(log.lines, ElementsAreArray(pressed)) << "still open at 159 ms";
    // At 160 ms the timer reports 0.00 and then closes the bracket.
    clock().advance(1);
    EXPECT_THAT(log.lines, ElementsAreArray(joined({pressed, {report(kPresetPrevNext, "0.00")}, ends(kPresetPrevNext)})))
        << "ended at 160 ms";
    EXPECT_EQ(clock().runningTimers(), 0);
    clock().advance(500);
    // Two begin lines, two press reports, the zero and two end lines make 7; another 500 ms adds
    // none.
    EXPECT_EQ(log.lines.size(), 7u) << "the timer does not repeat";
}

TEST_F(PresetStripTest, RockerHalvesMeetAtTheMiddleWhichBelongsToTheRight)
{
    addRocker();
    struct Case {
        CCoord x;
        const char* reported;
    };
    // The rocker spans 398..429; its middle is 413.5.
    for (const Case c : {Case{398, "-1.00"}, Case{413.4, "-1.00"}, Case{413.5, "1.00"}, Case{428.9, "1.00"}}) {
        log.clear();
        window().mouseDown(CPoint(c.x, 574), kLButton);
        window().mouseUp(CPoint(c.x, 574));
        // 100 ms closes each case's gesture before the next, so every case has a bracket of its
        // own.
        clock().advance(100);
        // Two begin lines, the press report, 0.00 and two end lines make six, with the press
        // report at index 2.
        ASSERT_EQ(log.lines.size(), 6u) << c.x;
        EXPECT_EQ(log.lines[2], report(kPresetPrevNext, c.reported)) << c.x;
    }
}

TEST_F(PresetStripTest, HoldingTheRockerReportsNothingAfterTheGestureEnds)
{
    CZqRockerSwitch* rocker = addRocker();
    const CPoint left(kLeftOfMiddle, 574);
    window().mouseMove(left);
    // The press at 0 reports -1.00 and opens a gesture that ends at 100 ms; the held moves come at
    // 150, 300 and 450, all after that end.
    window().mouseDown(left, kLButton);
    for (const CCoord x : {kLeftOfMiddle, kRightOfMiddle, CCoord(600)}) {
        clock().advance(150);
        window().mouseMove(CPoint(x, 574), kLButton);
    }
    // The value is back to 0 while the button is still held, and moves across to the right half or
    // outside report nothing.
    EXPECT_EQ(rocker->getValue(), 0.0f);
    EXPECT_THAT(readsOfLastStrip(), ElementsAre(sourceAt(0, 14))) << "rest, hovered left, although still held";
    // Neither the release nor another 500 ms adds a line, so the log holds only the press's -1.00
    // and the timer's 0.00.
    window().mouseUp(CPoint(600, 574));
    clock().advance(500);
    EXPECT_THAT(log.lines, ElementsAreArray(joined({begins(kPresetPrevNext), {report(kPresetPrevNext, "-1.00"),
                                                    report(kPresetPrevNext, "0.00")}, ends(kPresetPrevNext)})));
}

TEST_F(PresetStripTest, RockerTakesOnlyTheLeftButton)
{
    CZqRockerSwitch* rocker = addRocker();
    // A right press is declined, starts no timer and reports nothing.
    EXPECT_EQ(window().mouseDown(CPoint(kRightOfMiddle, 574), kRButton), kMouseEventNotHandled);
    EXPECT_EQ(rocker->getValue(), 0.0f);
    EXPECT_EQ(clock().runningTimers(), 0);
    EXPECT_TRUE(log.lines.empty());
}

struct StripWheelCase {
    const char* name;
    float distance;
    CMouseWheelAxis axis;
    const char* reported;
};

class RockerWheelTest : public PresetStripTest, public ::testing::WithParamInterface<StripWheelCase> {};

TEST_P(RockerWheelTest, ContinuousTurningTakesOneNotchPerFiftyMillisecondsEachEndedByZero)
{
    const StripWheelCase& c = GetParam();
    addRocker();
    // Logging the clock at every value change pins when each notch and each return to zero lands.
    listener.whenValueChanged = [&](CControl&) { log.add("at " + std::to_string(clock().now())); };
    // A notch every 10 ms from 0 to 120 ms.
    for (int notch = 0; notch <= 12; ++notch) {
        EXPECT_TRUE(window().wheel(CPoint(kLeftOfMiddle, 574), c.distance, 0, c.axis)) << "swallowed or taken";
        clock().advance(10);
    }
    // The last 100 ms let the gesture started at 100 end at 150.
    clock().advance(100);
    Lines expected;
    // Only the notches at 0, 50 and 100 are taken: each reports, returns to 0.00 at its start plus
    // 50 and closes its bracket, and the notch in that same millisecond opens the next; the
    // notches between are swallowed without moving the end.
    for (const int start : {0, 50, 100}) {
        expected = joined({expected, begins(kPresetPrevNext),
                           {report(kPresetPrevNext, c.reported), "at " + std::to_string(start),
                            report(kPresetPrevNext, "0.00"), "at " + std::to_string(start + 50)},
                           ends(kPresetPrevNext)});
    }
    EXPECT_THAT(log.lines, ElementsAreArray(expected));
}

// The size of the distance is ignored (-2 reports -1.00), zero counts as up, and a horizontal turn
// reports the sign opposite to the same distance on the vertical axis.
INSTANTIATE_TEST_SUITE_P(Directions, RockerWheelTest,
                         ::testing::Values(StripWheelCase{"Up", 1.0f, kMouseWheelAxisY, "1.00"},
                                           StripWheelCase{"Down", -2.0f, kMouseWheelAxisY, "-1.00"},
                                           StripWheelCase{"ZeroCountsAsUp", 0.0f, kMouseWheelAxisY, "1.00"},
                                           StripWheelCase{"HorizontalIsTurnedRound", 1.0f, kMouseWheelAxisX, "-1.00"}),
                         [](const ::testing::TestParamInfo<StripWheelCase>& info) { return std::string(info.param.name); });

TEST_F(PresetStripTest, WheelDuringAPressGestureIsSwallowedAndDoesNotPushItsEnd)
{
    addRocker();
    const CPoint right(kRightOfMiddle, 574);
    // The press at 0 reports 1.00 and opens a gesture that ends at 100 ms.
    window().mouseDown(right, kLButton);
    window().mouseUp(right);
    clock().advance(50);
    // The notch at 50 is swallowed: it reports nothing, and the end stays at 100 ms instead of
    // moving to 150.
    EXPECT_TRUE(window().wheel(right, -1.0f));
    clock().advance(50);
    EXPECT_THAT(log.lines, ElementsAreArray(joined({begins(kPresetPrevNext), {report(kPresetPrevNext, "1.00"),
                                                    report(kPresetPrevNext, "0.00")}, ends(kPresetPrevNext)})));
}

TEST_F(PresetStripTest, PressAfterANotchStaysInItsGestureAndEndsAHundredMillisecondsLater)
{
    addRocker();
    const CPoint left(kLeftOfMiddle, 574);
    // The notch up at 0 reports 1.00 and opens the gesture.
    window().wheel(left, 1.0f);
    clock().advance(30);
    // The left press at 30 reports -1.00 in the same bracket and moves the end to 130 ms.
    window().mouseDown(left, kLButton);
    window().mouseUp(left);
    // 30 + 99 = 129 ms, still open; the next millisecond closes the bracket.
    clock().advance(99);
    const Lines open = joined({begins(kPresetPrevNext), {report(kPresetPrevNext, "1.00"), report(kPresetPrevNext, "-1.00")}});
    EXPECT_THAT(log.lines, ElementsAreArray(open));
    clock().advance(1);
    EXPECT_THAT(log.lines, ElementsAreArray(joined({open, {report(kPresetPrevNext, "0.00")}, ends(kPresetPrevNext)})));
}

TEST_F(PresetStripTest, RockerWithMouseDisabledLeavesTheWheelToOthers)
{
    CZqRockerSwitch* rocker = addRocker();
    rocker->setMouseEnabled(false);
    // Called directly, onWheel returns false so the wheel is left to other views; no timer is
    // started and nothing is reported.
    EXPECT_FALSE(rocker->onWheel(CPoint(kLeftOfMiddle, 574), 1.0f, 0));
    EXPECT_EQ(clock().runningTimers(), 0);
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(PresetStripTest, HeldArrowKeyReportsEveryRepeatInsideOneBracket)
{
    CZqRockerSwitch* rocker = addRocker();
    // The click gives the rocker the focus, and 100 ms let its own gesture end before the keys.
    window().mouseDown(CPoint(kRightOfMiddle, 574), kLButton);
    window().mouseUp(CPoint(kRightOfMiddle, 574));
    clock().advance(100);
    ASSERT_EQ(frame->getFocusView(), rocker) << "a click gives the rocker the keys";
    log.clear();
    // Each repeat of the held key reports -1.00, and the value stays at -1 until the release.
    for (int repeat = 0; repeat < 3; ++repeat)
        EXPECT_TRUE(window().keyDown(VKEY_LEFT));
    EXPECT_EQ(rocker->getValue(), -1.0f);
    // The release reports 0.00 and closes the bracket that the first key down opened.
    EXPECT_TRUE(window().keyUp(VKEY_LEFT));
    EXPECT_EQ(rocker->getValue(), 0.0f);
    // Shift with an arrow key is declined and reports nothing.
    EXPECT_FALSE(window().keyDown(VKEY_RIGHT, MODIFIER_SHIFT)) << "arrows with modifiers are not the rocker's";
    EXPECT_EQ(clock().runningTimers(), 0) << "the timer takes no part";
    EXPECT_THAT(log.lines, ElementsAreArray(joined({begins(kPresetPrevNext),
                                                    {report(kPresetPrevNext, "-1.00"), report(kPresetPrevNext, "-1.00"),
                                                     report(kPresetPrevNext, "-1.00"), report(kPresetPrevNext, "0.00")},
                                                    ends(kPresetPrevNext)})));
    log.clear();
    // A key up with no key down before it still reports 0.00, but without a begin or end around
    // it.
    EXPECT_TRUE(window().keyUp(VKEY_RIGHT));
    EXPECT_THAT(log.lines, ElementsAre(report(kPresetPrevNext, "0.00"))) << "a release without a press closes nothing";
}

struct OpenGestureCase {
    const char* name;
    // Drives the window or the rocker into an open gesture.
    std::function<void(HeadlessFrame&, CZqRockerSwitch&)> open;
    const char* reported;
};

class RockerClosedMidGestureTest : public PresetStripTest, public ::testing::WithParamInterface<OpenGestureCase> {};

TEST_P(RockerClosedMidGestureTest, ClosingTheWindowEndsTheOpenBracketOnce)
{
    CZqRockerSwitch* rocker = addRocker();
    GetParam().open(window(), *rocker);
    // At 20 ms none of the gestures has ended (a notch ends at 50, a press at 100), so the bracket
    // is still open.
    clock().advance(20);
    EXPECT_THAT(log.lines, ElementsAreArray(joined({begins(kPresetPrevNext), {report(kPresetPrevNext, GetParam().reported)}})));
    log.clear();
    // Closing the frame closes the open bracket with its two end lines and no 0.00 report.
    frame->close();
    frame = nullptr;
    // Another 500 ms add nothing, and no timer is left running.
    clock().advance(500);
    EXPECT_THAT(log.lines, ElementsAreArray(ends(kPresetPrevNext))) << "no report into a closing editor";
    EXPECT_EQ(clock().runningTimers(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Gestures, RockerClosedMidGestureTest,
    ::testing::Values(OpenGestureCase{"Press",
                                      [](HeadlessFrame& window, CZqRockerSwitch&) {
                                          window.mouseDown(CPoint(kRightOfMiddle, 574), kLButton);
                                      },
                                      "1.00"},
                      OpenGestureCase{"Notch",
                                      [](HeadlessFrame& window, CZqRockerSwitch&) {
                                          window.wheel(CPoint(kRightOfMiddle, 574), -1.0f);
                                      },
                                      "-1.00"},
                      OpenGestureCase{"HeldKey",
                                      [](HeadlessFrame& window, CZqRockerSwitch& rocker) {
                                          // The focus is set directly instead of by a click, since
                                          // a click would open a press gesture of its own before
                                          // the key.
                                          rocker.getFrame()->setFocusView(&rocker);
                                          window.keyDown(VKEY_RIGHT);
                                      },
                                      "1.00"}),
    [](const ::testing::TestParamInfo<OpenGestureCase>& info) { return std::string(info.param.name); });

}  // namespace
