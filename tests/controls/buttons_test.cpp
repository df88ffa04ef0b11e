// The buttons, display strips and switches driven by the mouse (and the keyboard) through the
// headless frame; every report is checked with its edit bracket as the frame passes it on.
#include "controls/invisible_kick_button.h"
#include "controls/kick_buttons.h"
#include "controls/movie_bitmaps.h"
#include "controls/on_off_buttons.h"
#include "controls/switches.h"
#include "controls_fixture.h"
#include "model/param_tag.h"

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using Lines = std::vector<std::string>;

namespace {

// A report inside its bracket, as listener and frame hear it.
Lines bracketed(int32_t tag, const Lines& reports)
{
    // For example, bracketed(7, {r}) gives "begin 7", "frame begin 7", r, "end 7", "frame end 7":
    // the listener opens before the frame and also closes before it.
    const std::string t = std::to_string(tag);
    Lines lines{"begin " + t, "frame begin " + t};
    lines.insert(lines.end(), reports.begin(), reports.end());
    lines.insert(lines.end(), {"end " + t, "frame end " + t});
    return lines;
}

// Takes first by value and appends second to it, so neither argument changes.
Lines then(Lines first, const Lines& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

struct OnOffCase {
    const char* name;
    // Picks COnOffButtonRight over CNewOnOffButton.
    bool tapButton;
    // Decides whether "idle" follows the bracket (style 1) or comes before it (any other style).
    int32_t style;
    float start;
    int32_t buttons;
    float after;
    // The value text of the report; empty when the press is not the button's.
    const char* reported;
};

class OnOffButtonTest : public ControlsTest, public ::testing::WithParamInterface<OnOffCase> {};

TEST_P(OnOffButtonTest, PressTogglesByTheIntegerPartAndReportsInStyleOrder)
{
    const OnOffCase c = GetParam();
    CBitmap* strip = loadStrip(c.tapButton ? 211 : 208);
    CNewOnOffButton* button =
        c.tapButton ? new COnOffButtonRight(CRect(10, 10, 39, 41), &listener, kOnOffTap0, strip, c.style)
                    : new CNewOnOffButton(CRect(10, 10, 39, 41), &listener, kOnOffTap0, strip, c.style);
    strip->forget();
    add(button);
    // Set directly, so nothing is logged before the press.
    button->updateValue(c.start);
    const CMouseEventResult result = window().mouseDown(CPoint(20, 20), c.buttons);
    EXPECT_EQ(button->getValue(), c.after);
    // An empty report text marks a press the button does not take: it is not handled, nothing is
    // logged and the value is left as it was.
    if (*c.reported == 0) {
        EXPECT_EQ(result, kMouseEventNotHandled);
        EXPECT_TRUE(log.lines.empty());
        return;
    }
    EXPECT_EQ(result, kMouseDownEventHandledButDontNeedMovedOrUpEvents);
    const Lines reportLines = bracketed(kOnOffTap0, {report(kOnOffTap0, c.reported)});
    // Style 1 reports first and idles after; the other style idles first.
    EXPECT_THAT(log.lines, ElementsAreArray(c.style == 1 ? then(reportLines, {"idle"}) : then({"idle"}, reportLines)));
}

INSTANTIATE_TEST_SUITE_P(
    Presses, OnOffButtonTest,
    ::testing::Values(OnOffCase{"AlmostOnTurnsOn", false, 1, 0.999f, kLButton, 1.0f, "1.00"},
                      OnOffCase{"OnTurnsOffBeforeTheIdleWork", false, 1, 1.0f, kLButton, 0.0f, "0.00"},
                      OnOffCase{"APartValueTurnsOn", false, 1, 0.3f, kLButton, 1.0f, "1.00"},
                      OnOffCase{"CtrlClickToggles", false, 1, 0.0f, kLButton | kControl, 1.0f, "1.00"},
                      OnOffCase{"ModifiersAndDoubleClickToggle", false, 1, 0.0f,
                                kLButton | kShift | kAlt | kDoubleClick, 1.0f, "1.00"},
                      OnOffCase{"StyleZeroReportsAfterTheIdleWork", false, 0, 0.0f, kLButton, 1.0f, "1.00"},
                      OnOffCase{"RightButtonIsNotThePlainButtons", false, 1, 0.0f, kRButton, 0.0f, ""},
                      OnOffCase{"TapButtonTogglesOnTheRightButton", true, 1, 0.0f, kRButton, 1.0f, "1.00"},
                      OnOffCase{"TapButtonTogglesOnTheLeftButton", true, 1, 1.0f, kLButton, 0.0f, "0.00"},
                      OnOffCase{"TapButtonIgnoresModifiers", true, 1, 0.0f, kRButton | kControl | kAlt, 1.0f,
                                "1.00"},
                      OnOffCase{"TapButtonKeepsItsOwnStyleZero", true, 0, 0.0f, kRButton, 1.0f, "1.00"},
                      OnOffCase{"TapButtonIgnoresTheMiddleButton", true, 1, 0.0f, kMButton, 0.0f, ""}),
    [](const ::testing::TestParamInfo<OnOffCase>& info) { return std::string(info.param.name); });

TEST_F(ControlsTest, OnOffButtonWithoutListenerTogglesAndReportsNothing)
{
    // No listener and no strip; the press still toggles 0 to 1.
    auto* button = add(new CNewOnOffButton(CRect(10, 10, 46, 39), nullptr, kActiveRev, nullptr, 1));
    window().mouseDown(CPoint(20, 20), kLButton);
    EXPECT_EQ(button->getValue(), 1.0f);
    EXPECT_THAT(log.lines, ElementsAre("idle")) << "no bracket either";
}

TEST_F(ControlsTest, ResetAreaReportsTheValueItHoldsInsideABracket)
{
    auto* area = add(new CInvisableKickButton(CRect(10, 10, 40, 30), &listener, kResetOnOffKick));
    // Set before the press; the press reports this value and leaves it unchanged.
    area->setValue(0.4f);
    EXPECT_EQ(window().mouseDown(CPoint(20, 20), kRButton), kMouseEventNotHandled);
    EXPECT_TRUE(log.lines.empty());
    EXPECT_EQ(window().mouseDown(CPoint(20, 20), kLButton), kMouseDownEventHandledButDontNeedMovedOrUpEvents);
    EXPECT_EQ(area->getValue(), 0.4f);
    EXPECT_THAT(log.lines, ElementsAreArray(bracketed(kResetOnOffKick, {report(kResetOnOffKick, "0.40")})));
}

struct KickCase {
    const char* name;
    // Picks CQuickKickButton over CNewKickButton.
    bool quick;
    // Where the pointer goes while held; the last one is where it is released.
    std::vector<CPoint> path;
    // The value shown at each point of the path.
    std::vector<float> shown;
    Lines reports;
};

class KickButtonTest : public ControlsTest, public ::testing::WithParamInterface<KickCase> {};

TEST_P(KickButtonTest, PressDragAndReleaseReportInsideOneBracket)
{
    const KickCase& c = GetParam();
    CBitmap* strip = loadStrip(138);
    CNewKickButton* kick =
        c.quick ? new CQuickKickButton(CRect(10, 10, 25, 43), &listener, kCurrentTempoUp, 33, strip, CPoint())
                : new CNewKickButton(CRect(10, 10, 25, 43), &listener, kCurrentTempoUp, 33, strip, CPoint());
    strip->forget();
    add(kick);
    // Handled with moves and release still wanted, unlike the one-shot presses.
    EXPECT_EQ(window().mouseDown(CPoint(15, 15), kLButton), kMouseEventHandled);
    for (size_t i = 0; i < c.path.size(); ++i) {
        window().mouseMove(c.path[i], kLButton);
        // The shown value is 1 while the pointer is inside and 0 outside; (25, 43), the rect's far
        // corner, already counts as outside.
        EXPECT_EQ(kick->getValue(), c.shown[i]) << "at point " << i;
    }
    window().mouseUp(c.path.back());
    // Released anywhere, the button goes back to 0.
    EXPECT_EQ(kick->getValue(), 0.0f);
    EXPECT_THAT(log.lines, ElementsAreArray(bracketed(kCurrentTempoUp, c.reports)));
}

// The arrow reports 1.00 and then 0.00 wherever it is released, and leaving and re-entering shows
// 0 and then 1 without extra reports. The plain button reports both when released inside; released
// outside, only 0.00 is reported.
INSTANTIATE_TEST_SUITE_P(
    Gestures, KickButtonTest,
    ::testing::Values(
        KickCase{"ArrowReleasedInside", true, {CPoint(20, 30)}, {1.0f}, {report(kCurrentTempoUp, "1.00"), report(kCurrentTempoUp, "0.00")}},
        KickCase{"ArrowDraggedOutAndReleasedOutside",
                 true,
                 {CPoint(25, 43), CPoint(60, 30)},
                 {1.0f, 0.0f},
                 {report(kCurrentTempoUp, "1.00"), report(kCurrentTempoUp, "0.00")}},
        KickCase{"ArrowDraggedOutAndBackIn",
                 true,
                 {CPoint(60, 30), CPoint(12, 12)},
                 {0.0f, 1.0f},
                 {report(kCurrentTempoUp, "1.00"), report(kCurrentTempoUp, "0.00")}},
        KickCase{"ButtonReleasedInside", false, {CPoint(20, 30)}, {1.0f}, {report(kCurrentTempoUp, "1.00"), report(kCurrentTempoUp, "0.00")}},
        KickCase{"ButtonReleasedOutsideReportsOnlyOff", false, {CPoint(60, 30)}, {0.0f}, {report(kCurrentTempoUp, "0.00")}}),
    [](const ::testing::TestParamInfo<KickCase>& info) { return std::string(info.param.name); });

TEST_F(ControlsTest, ArrowTakesOnlyTheLeftButton)
{
    auto* arrow = add(new CQuickKickButton(CRect(10, 10, 25, 43), &listener, kCurrentTempoUp, 33, nullptr, CPoint()));
    EXPECT_EQ(window().mouseDown(CPoint(15, 15), kRButton), kMouseEventNotHandled);
    EXPECT_EQ(arrow->getValue(), 0.0f);
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(ControlsTest, ReturnOnAFocusedArrowPressesAndReleasesLikeTheMouse)
{
    auto* arrow = add(new CQuickKickButton(CRect(10, 10, 25, 43), &listener, kCurrentTempoUp, 33, nullptr, CPoint()));
    // Focus routes the keys to the arrow.
    frame->setFocusView(arrow);
    // KeyDown shows 1 and keyUp shows 0, with the same two reports in one bracket as a mouse press
    // and release inside.
    EXPECT_TRUE(window().keyDown(VKEY_RETURN));
    EXPECT_EQ(arrow->getValue(), 1.0f);
    EXPECT_TRUE(window().keyUp(VKEY_RETURN));
    EXPECT_EQ(arrow->getValue(), 0.0f);
    EXPECT_THAT(log.lines, ElementsAreArray(bracketed(kCurrentTempoUp, {report(kCurrentTempoUp, "1.00"), report(kCurrentTempoUp, "0.00")})));
}

TEST_F(ControlsTest, RangeDisplayClickReportsZeroAndShowsWhatTheEditorSetsAgain)
{
    CBitmap* strip = loadStrip(157);
    auto* display = add(new CMovieBitmapButton(CRect(10, 10, 58, 30), &listener, kZoomDelay, 19, 20, strip, CPoint()));
    strip->forget();
    // Stands for the value the editor sets; the listener puts it back after each report.
    const float shown = 9.0f / 18.0f;
    display->updateValue(shown);
    // On any report the display is set back to shown.
    listener.whenValueChanged = [&](CControl&) { display->updateValue(shown); };
    EXPECT_EQ(window().mouseDown(CPoint(20, 20), kLButton), kMouseDownEventHandledButDontNeedMovedOrUpEvents);
    // The click reports 0.00, yet the display shows 9/18 again because the listener reset it.
    EXPECT_THAT(log.lines, ElementsAreArray(bracketed(kZoomDelay, {report(kZoomDelay, "0.00")})));
    EXPECT_EQ(display->getValue(), shown);
    log.clear();
    // The right button is not taken by the display.
    EXPECT_EQ(window().mouseDown(CPoint(20, 20), kRButton), kMouseEventNotHandled);
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(ControlsTest, DisplayStripIgnoresPresses)
{
    // Built without a strip; a left press on it is not handled and its value stays.
    auto* strip = add(new CNewMovieBitmap(CRect(10, 10, 155, 21), &listener, kMeterMode, 73, 11, nullptr, CPoint()));
    strip->updateValue(0.5f);
    EXPECT_EQ(window().mouseDown(CPoint(20, 15), kLButton), kMouseEventNotHandled);
    EXPECT_EQ(strip->getValue(), 0.5f);
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(ControlsTest, VerticalSwitchFollowsTheZoneUnderThePointerAndHoldsAtTheEnds)
{
    CBitmap* strip = loadStrip(163);
    // Three zones over the 35 pixels that start at y 10.
    auto* sw = add(new CNewVerticalSwitch(CRect(10, 10, 31, 45), &listener, kMeterMode, 3, 35, 3, strip, CPoint()));
    strip->forget();
    // Y 22 is 12 pixels in; 12 / (35 / 3) ≈ 1.03 gives zone 1, value 1 / 2 = 0.5.
    window().mouseDown(CPoint(15, 22), kLButton);  // zones of 35 / 3 pixels: the second
    // Y 44 is 34 pixels in, which is zone 2, value 1.0.
    window().mouseMove(CPoint(15, 44), kLButton);
    // Far outside the rect the zone clamps, to 0 above and 1 below, and each change is reported.
    window().mouseMove(CPoint(15, -1e12), kLButton);
    window().mouseMove(CPoint(15, 1e12), kLButton);
    // Released where the value is already 1; the release adds no report.
    window().mouseUp(CPoint(15, 1e12));
    EXPECT_EQ(sw->getValue(), 1.0f);
    EXPECT_THAT(log.lines, ElementsAreArray(bracketed(kMeterMode, {report(kMeterMode, "0.50"), report(kMeterMode, "1.00"),
                                                                   report(kMeterMode, "0.00"),
                                                                   report(kMeterMode, "1.00")})));
}

TEST_F(ControlsTest, SwitchCtrlClickRestoresTheDefaultInOneBracket)
{
    CBitmap* strip = loadStrip(188);
    // Three zones across the 83 pixels that start at x 10.
    auto* sw = add(
        new CNewHorizontalSwitch(CRect(10, 10, 93, 21), &listener, kTimeTempoSync, 3, 11, 3, strip, CPoint()));
    strip->forget();
    sw->setDefaultValue(0.5f);
    // Ctrl with the left button alone restores the default 0.5 and asks for no further events.
    EXPECT_EQ(window().mouseDown(CPoint(85, 15), kLButton | kControl), kMouseDownEventHandledButDontNeedMovedOrUpEvents);
    EXPECT_EQ(sw->getValue(), 0.5f) << "the default, not the zone under the pointer";
    EXPECT_THAT(log.lines,
                ElementsAreArray(bracketed(kTimeTempoSync, {report(kTimeTempoSync, "0.50")})));
    log.clear();
    // X 85 is 75 pixels in; 75 / (83 / 3) ≈ 2.7 gives zone 2, value 1.0.
    window().mouseDown(CPoint(85, 15), kLButton | kControl | kShift);
    window().mouseUp(CPoint(85, 15));
    EXPECT_EQ(sw->getValue(), 1.0f) << "any further modifier makes it a plain press: the third zone of the strip";
}

}  // namespace
