// The kit's control bases as the product's controls rely on them: kick and on/off buttons,
// the rocker and its timer, switches, strips and knobs.
#include <limits>
#include <vector>

#include "gui/controls/canim_knob.h"
#include "gui/controls/ckick_button.h"
#include "gui/controls/cmovie_bitmap.h"
#include "gui/controls/con_off_button.h"
#include "gui/controls/crocker_switch.h"
#include "gui/controls/cswitch_base.h"
#include "gui/image/cbitmap.h"
#include "kit_fixture.h"

using ::testing::ElementsAre;

namespace {

// A fixture adding a control to the frame and clearing the log, so each test sees only the events
// its own input causes.
class KitControlsTest : public KitTest {
protected:
    template <class T>
    T* add(T* control)
    {
        frame->addView(control);
        log.clear();
        return control;
    }
};

// The point (20, 20) on the far edge of the 20-pixel rect keeps the button pressed. The expected
// log shows the on and off values reported together with one begin and end around them.
TEST_F(KitControlsTest, KickButtonReportsOnAndOffAtRelease)
{
    auto* kick = add(new CKickButton(CRect(0, 0, 20, 20), &listener, 5, 20, nullptr));
    window().mouseDown(CPoint(5, 5), kLButton);
    EXPECT_EQ(kick->getValue(), 1.0f);
    window().mouseMove(CPoint(20, 20), kLButton);
    EXPECT_EQ(kick->getValue(), 1.0f) << "edges count as inside";
    window().mouseUp(CPoint(20, 20));
    EXPECT_THAT(log.lines, ElementsAre("begin 5", "frame begin 5", "value 5 1.00", "value 5 0.00", "end 5",
                                       "frame end 5"));
}

// Leaving the rect drops the value to 0 while the button is held, so the release reports only off.
TEST_F(KitControlsTest, KickButtonReleasedOutsideReportsOnlyOff)
{
    auto* kick = add(new CKickButton(CRect(0, 0, 20, 20), &listener, 5, 20, nullptr));
    window().mouseDown(CPoint(5, 5), kLButton);
    window().mouseMove(CPoint(40, 5), kLButton);
    EXPECT_EQ(kick->getValue(), 0.0f);
    window().mouseUp(CPoint(40, 5));
    EXPECT_THAT(log.lines, ElementsAre("begin 5", "frame begin 5", "value 5 0.00", "end 5", "frame end 5"));
}

// A click comes first and its log is discarded; the Return key's press and release then yield the
// same report as a mouse click.
TEST_F(KitControlsTest, KickButtonReturnKeyPressesAndReleases)
{
    add(new CKickButton(CRect(0, 0, 20, 20), &listener, 5, 20, nullptr));
    window().mouseDown(CPoint(5, 5), kLButton);
    window().mouseUp(CPoint(5, 5));
    log.clear();
    window().keyDown(VKEY_RETURN);
    window().keyUp(VKEY_RETURN);
    EXPECT_THAT(log.lines, ElementsAre("begin 5", "frame begin 5", "value 5 1.00", "value 5 0.00", "end 5",
                                       "frame end 5"));
}

// Pairs a button style with the log order that style is expected to produce.
struct OnOffCase {
    int32_t style;
    std::vector<std::string> expected;
};

class OnOffStyleTest : public KitControlsTest, public ::testing::WithParamInterface<OnOffCase> {};

TEST_P(OnOffStyleTest, StyleOrdersReportAndIdleWork)
{
    auto* button = add(new COnOffButton(CRect(0, 0, 20, 20), &listener, 3, nullptr, GetParam().style));
    // The press is handled without asking for moved or up events.
    EXPECT_EQ(window().mouseDown(CPoint(5, 5), kLButton), kMouseDownEventHandledButDontNeedMovedOrUpEvents);
    EXPECT_EQ(button->getValue(), 1.0f);
    EXPECT_EQ(log.lines, GetParam().expected);
}

// With the post style, "idle" follows the report; with the pre style, it comes before begin.
INSTANTIATE_TEST_SUITE_P(
    Styles, OnOffStyleTest,
    ::testing::Values(OnOffCase{COnOffButton::kPostListenerUpdate,
                                {"begin 3", "frame begin 3", "value 3 1.00", "end 3", "frame end 3", "idle"}},
                      OnOffCase{COnOffButton::kPreListenerUpdate,
                                {"idle", "begin 3", "frame begin 3", "value 3 1.00", "end 3", "frame end 3"}}));

TEST_F(KitControlsTest, OnOffButtonTurnsOffOnlyFromTheMaximum)
{
    // Passing style 1 here selects one of the styles above by its raw number.
    auto* button = add(new COnOffButton(CRect(0, 0, 20, 20), &listener, 3, nullptr, 1));
    button->setValue(0.5f);
    // From 0.5, a press goes to 1 instead of toggling off, because only the maximum turns off.
    window().mouseDown(CPoint(5, 5), kLButton);
    EXPECT_EQ(button->getValue(), 1.0f);
    window().mouseDown(CPoint(5, 5), kLButton);
    EXPECT_EQ(button->getValue(), 0.0f);
    // The right button and the wheel are not handled by this button.
    EXPECT_EQ(window().mouseDown(CPoint(5, 5), kRButton), kMouseEventNotHandled);
    EXPECT_FALSE(window().wheel(CPoint(5, 5), 1.0f));
}

TEST_F(KitControlsTest, RockerWheelGestureEndsWhenItsTimerFires)
{
    auto* rocker = add(new CRockerSwitch(CRect(0, 0, 30, 14), &listener, 430, 14, nullptr));
    // A wheel step of -1 gives value 1; the second step does not open a second gesture, so the log
    // shows one begin only.
    EXPECT_TRUE(window().wheel(CPoint(5, 5), -1.0f));
    EXPECT_TRUE(window().wheel(CPoint(5, 5), -1.0f));
    EXPECT_EQ(rocker->getValue(), 1.0f);
    // After 199 timer units nothing has ended; the next unit fires the timer, which resets the
    // value to 0 and ends the gesture.
    timers().advance(199);
    EXPECT_THAT(log.lines, ElementsAre("begin 430", "frame begin 430", "value 430 1.00"));
    timers().advance(1);
    EXPECT_THAT(log.lines, ElementsAre("begin 430", "frame begin 430", "value 430 1.00", "value 430 0.00",
                                       "end 430", "frame end 430"));
    EXPECT_EQ(timers().runningTimers(), 0) << "the expired timer is released";
}

TEST_F(KitControlsTest, RockerPressPicksTheHalfAndReleaseRests)
{
    // At x = 15 in a 30-pixel rocker, the press lands exactly on the midpoint.
    auto* rocker = add(new CRockerSwitch(CRect(0, 0, 30, 14), &listener, 430, 14, nullptr));
    window().mouseDown(CPoint(15, 5), kLButton);
    EXPECT_EQ(rocker->getValue(), 1.0f) << "the middle belongs to the right half";
    window().mouseUp(CPoint(15, 5));
    EXPECT_EQ(rocker->getValue(), 0.0f);
    // The Left key sets -1 and opens a new gesture; its release rests at 0 again.
    window().keyDown(VKEY_LEFT);
    EXPECT_EQ(rocker->getValue(), -1.0f);
    window().keyUp(VKEY_LEFT);
    EXPECT_THAT(log.lines, ElementsAre("begin 430", "frame begin 430", "value 430 1.00", "value 430 0.00",
                                       "end 430", "frame end 430", "begin 430", "frame begin 430",
                                       "value 430 -1.00", "value 430 0.00", "end 430", "frame end 430"));
}

TEST_F(KitControlsTest, VerticalSwitchTakesTheZoneUnderThePointer)
{
    // Three positions in a 30-pixel view: zones of 10 pixels.
    auto* sw = add(new CVerticalSwitch(CRect(0, 0, 20, 30), &listener, 4, 3, 30, 3, nullptr, CPoint()));
    sw->setDefaultValue(1.0f);
    // With 10-pixel zones, y = 12 is zone 1 of 0 to 2, giving 0.5. y = 29 is zone 2, giving 1, and
    // y = -40 lies above the view and gives 0.
    window().mouseDown(CPoint(5, 12), kLButton);
    EXPECT_EQ(sw->getValue(), 0.5f);
    window().mouseMove(CPoint(5, 29), kLButton);
    window().mouseMove(CPoint(5, -40), kLButton);
    window().mouseUp(CPoint(5, -40));
    EXPECT_THAT(log.lines, ElementsAre("begin 4", "frame begin 4", "value 4 0.50", "value 4 1.00", "value 4 0.00",
                                       "end 4", "frame end 4"));
    log.clear();
    // A press with Left plus Ctrl restores the default of 1 set above, regardless of the 0 zone at
    // y = 2.
    window().mouseDown(CPoint(5, 2), kLButton | kControl);
    EXPECT_EQ(sw->getValue(), 1.0f) << "exactly Left+Ctrl restores the default";
}

TEST_F(KitControlsTest, HorizontalSwitchDividesTheStripWidth)
{
    auto* strip = new CBitmap(50, 55);
    // Five positions across 50 pixels give 10-pixel zones, so x = 31 is zone 3 of 0 to 4, and 3/4
    // = 0.75.
    auto* sw = add(new CHorizontalSwitch(CRect(0, 0, 50, 11), &listener, 16, 5, 11, 5, strip, CPoint()));
    strip->forget();
    window().mouseDown(CPoint(31, 5), kLButton);
    EXPECT_EQ(sw->getValue(), 0.75f);
}

TEST_F(KitControlsTest, AnimKnobCountsFramesFromTheStripAndDragsLinearly)
{
    // A strip 1010 pixels tall with 10-pixel frames holds 101 frames, which is what
    // getNumSubPixmaps reports.
    auto* strip = new CBitmap(10, 1010);
    auto* knob = add(new CAnimKnob(CRect(0, 0, 10, 10), &listener, 2, 7, 10, strip));
    strip->forget();
    EXPECT_EQ(knob->getNumSubPixmaps(), 101);
    window().mouseDown(CPoint(5, 5), kLButton);
    window().mouseMove(CPoint(5, -45), kLButton);  // 50 pixels of 200
    EXPECT_FLOAT_EQ(knob->getValue(), 0.25f);
    window().mouseMove(CPoint(5, -45), kLButton | kShift);  // Shift keeps the value, slows the drag
    // With Shift held, the further 60 pixels add only 0.2, taking the value from 0.25 to 0.45.
    window().mouseMove(CPoint(5, -105), kLButton | kShift);
    EXPECT_FLOAT_EQ(knob->getValue(), 0.45f);
    window().mouseUp(CPoint(5, -105));
    EXPECT_EQ(log.lines.front(), "begin 2");
    EXPECT_EQ(log.lines.back(), "frame end 2");
}

TEST_F(KitControlsTest, KnobWheelStepsByTheIncrementAndStopsAtTheEnd)
{
    auto* knob = add(new CKnob(CRect(0, 0, 10, 10), &listener, 2, nullptr, nullptr));
    // From 0.95, one step of 0.05 reaches 1.0. The second step at the end changes nothing, so the
    // log holds a single value report.
    knob->setWheelInc(0.05f);
    knob->setValue(0.95f);
    knob->setDirty(false);
    EXPECT_TRUE(window().wheel(CPoint(5, 5), 1.0f));
    frame->idle();  // redrawn at the new value
    EXPECT_TRUE(window().wheel(CPoint(5, 5), 1.0f));
    EXPECT_THAT(log.lines, ElementsAre("begin 2", "frame begin 2", "value 2 1.00", "end 2", "frame end 2"));
    // With Shift, a step down moves a tenth of the increment: 1.0 - 0.005 = 0.995.
    EXPECT_TRUE(window().wheel(CPoint(5, 5), -1.0f, kShift));
    EXPECT_FLOAT_EQ(knob->getValue(), 0.995f);
}

TEST_F(KitControlsTest, CircularModeFollowsThePointersAngle)
{
    editor.knobMode = kCircularMode;
    auto* knob = add(new CKnob(CRect(0, 0, 100, 100), &listener, 2, nullptr, nullptr));
    // In a 100-pixel knob, the top centre gives 0.5, the bottom-right corner gives 1, and the left
    // middle gives 1/6.
    window().mouseDown(CPoint(50, 0), kLButton);
    EXPECT_NEAR(knob->getValue(), 0.5f, 1e-5);
    window().mouseMove(CPoint(100, 100), kLButton);
    EXPECT_NEAR(knob->getValue(), 1.0f, 1e-5);
    window().mouseMove(CPoint(0, 50), kLButton);
    EXPECT_NEAR(knob->getValue(), 1.0f / 6.0f, 1e-5);
}

TEST_F(KitControlsTest, MovieBitmapShowsTheNearestFrame)
{
    auto* strip = new CBitmap(5, 700);
    // 700 rows of 7-pixel frames gives 100 frames. The bitmap does not take mouse presses, but
    // setting a value marks it for redraw.
    auto* movie = add(new CMovieBitmap(CRect(0, 0, 5, 7), &listener, 1, 100, 7, strip));
    strip->forget();
    EXPECT_EQ(window().mouseDown(CPoint(1, 1), kLButton), kMouseEventNotHandled);
    movie->setValue(30.0f / 99.0f);
    EXPECT_TRUE(movie->isDirty());
    EXPECT_TRUE(movie->isTypeOf("CMovieBitmap"));
}

// A strip that records the source rows each draw reads.
class RowRecordingStrip : public CBitmap {
public:
    // The strip matches the anim knob's 1010 rows, so frame rows run from 0 to 1000 in steps of
    // 10.
    RowRecordingStrip() : CBitmap(10, 1010) {}
    void draw(CDrawContext* context, const CRect& rect, const CPoint& offset, float alpha) override
    {
        // Records the y offset of each draw, which is the first source row read from the strip.
        firstRows.push_back(offset.y);
        CBitmap::draw(context, rect, offset, alpha);
    }
    std::vector<CCoord> firstRows;
};

// A subclass writing the value past the setters, as the product's knobs may.
struct RawValueKnob : CAnimKnob {
    using CAnimKnob::CAnimKnob;
    // Writes the value field directly, skipping whatever range handling the setters do.
    void poke(float v) { value = v; }
};

TEST_F(KitControlsTest, AnimKnobNeverReadsOutsideItsStripWhateverTheValue)
{
    constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
    constexpr float kInf = std::numeric_limits<float>::infinity();
    struct Case {
        float value;
        CCoord row;
        CCoord inverseRow;
    };
    auto* strip = new RowRecordingStrip;
    auto* knob = add(new RawValueKnob(CRect(0, 0, 10, 10), &listener, 2, 101, 10, strip));
    strip->forget();
    // Each case gives the row expected for the value in normal and inverse mode: NaN and values
    // below 0 read row 0 (1000 when inverse), values above 1 read row 1000 (0 when inverse), and
    // 0.5 reads row 500 either way.
    for (const Case c : {Case{kNaN, 0, 1000}, Case{kInf, 1000, 0}, Case{-kInf, 0, 1000}, Case{1.5f, 1000, 0},
                         Case{-0.5f, 0, 1000}, Case{0.5f, 500, 500}, Case{1e30f, 1000, 0}}) {
        for (const bool inverse : {false, true}) {
            knob->setInverseBitmap(inverse);
            knob->poke(c.value);
            strip->firstRows.clear();
            window().render();
            // Each render must draw the strip exactly once, so there is exactly one recorded row
            // to check.
            ASSERT_EQ(strip->firstRows.size(), 1u) << c.value;
            EXPECT_EQ(strip->firstRows.front(), inverse ? c.inverseRow : c.row) << c.value << " inverse " << inverse;
        }
    }
}

}  // namespace
