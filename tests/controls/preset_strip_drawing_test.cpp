// Which frame of its strip each preset-strip control shows for its value, hover and press,
// read where the strip is read, and all their states on the real pictures against a reference.
#include <functional>

#include "preset_strip_fixture.h"
#include "reference_image.h"

using ::testing::ElementsAre;

namespace {

// A point outside every control on the strip, so moving there takes the hover off whichever
// control had it.
const CPoint kAway(600, 300);

// One row of the hints table: the value to set, whether the pointer rests on the switch, and the
// read expected as "x,y".
struct HintsFrameCase {
    float value;
    bool hovered;
    const char* source;
};

// Hover changes the switch's picture only while it is off: value 1 reads at row 32 whether or not
// the pointer is over it.
TEST_F(PresetStripTest, HintsSwitchShowsOnWhateverTheHoverAndHoverOnlyWhileOff)
{
    CZqOnOffButton* button = addHints();
    // Three frames of 16 rows in a 48-row picture.
    for (const HintsFrameCase c : {HintsFrameCase{0.0f, false, "0,0"}, HintsFrameCase{0.0f, true, "0,16"},
                                   HintsFrameCase{1.0f, false, "0,32"}, HintsFrameCase{1.0f, true, "0,32"}}) {
        button->setValue(c.value);
        // Each case moves the pointer itself, because the case before may have left it over the
        // switch.
        window().mouseMove(c.hovered ? middleOf(*button) : kAway);
        EXPECT_THAT(readsOfLastStrip(), ElementsAre(c.source)) << c.value << (c.hovered ? " hovered" : "");
    }
}

// A rocker state, named for the generated test name, with the steps that drive the window into it
// and the read it must show.
struct RockerFrameCase {
    const char* name;
    std::function<void(HeadlessFrame&)> act;
    const char* source;
};

class RockerFrameTest : public PresetStripTest, public ::testing::WithParamInterface<RockerFrameCase> {};

// The rocker's strip has five frames, each a fifth of the strip's height; the reads step by 14: 0
// at rest, 14 hovered left, 28 hovered right, 42 pressed left, 56 pressed right. With the offset
// applied, rest would read at 5,7 instead of 0,0.
TEST_P(RockerFrameTest, ShowsTheFrameOfItsStateFromTheTopOfTheStrip)
{
    // An offset given to the rocker is not applied to its strip.
    addRocker(CPoint(5, 7));
    GetParam().act(window());
    EXPECT_THAT(readsOfLastStrip(), ElementsAre(GetParam().source));
}

// The rocker spans x 398..429, with its middle at 413.5, so 402 lies in its left half and 425 in
// its right; y 574 is inside its rows 567..581.
const CPoint kLeftHalf(402, 574);
const CPoint kRightHalf(425, 574);

INSTANTIATE_TEST_SUITE_P(
    States, RockerFrameTest,
    ::testing::Values(
        RockerFrameCase{"Rest", [](HeadlessFrame&) {}, "0,0"},
        RockerFrameCase{"HoverLeft", [](HeadlessFrame& w) { w.mouseMove(kLeftHalf); }, "0,14"},
        RockerFrameCase{"HoverRight", [](HeadlessFrame& w) { w.mouseMove(kRightHalf); }, "0,28"},
        RockerFrameCase{"HoverFollowsThePointerAcrossTheMiddle",
                        [](HeadlessFrame& w) {
                            w.mouseMove(kRightHalf);
                            // The final move decides the frame: the left hover at 14 is expected,
                            // not the right's 28.
                            w.mouseMove(kLeftHalf);
                        },
                        "0,14"},
        RockerFrameCase{"PressedLeft",
                        [](HeadlessFrame& w) {
                            w.mouseMove(kLeftHalf);
                            // Pressing the left half shows the fourth frame, 3 × 14 = 42.
                            w.mouseDown(kLeftHalf, kLButton);
                        },
                        "0,42"},
        RockerFrameCase{"PressedRight",
                        [](HeadlessFrame& w) {
                            w.mouseMove(kRightHalf);
                            w.mouseDown(kRightHalf, kLButton);
                        },
                        "0,56"},
        RockerFrameCase{"ReleasedStillOverIt",
                        [](HeadlessFrame& w) {
                            w.mouseMove(kRightHalf);
                            w.mouseDown(kRightHalf, kLButton);
                            // Once released over the right half, the picture goes back to the
                            // right hover frame 28 rather than to rest.
                            w.mouseUp(kRightHalf);
                        },
                        "0,28"},
        RockerFrameCase{"LeftAgain",
                        [](HeadlessFrame& w) {
                            w.mouseMove(kRightHalf);
                            // Leaving after a hover returns the rocker to the rest frame at 0.
                            w.mouseMove(kAway);
                        },
                        "0,0"},
        RockerFrameCase{"NotchDown", [](HeadlessFrame& w) { w.wheel(kLeftHalf, -1.0f); }, "0,42"}),
    [](const ::testing::TestParamInfo<RockerFrameCase>& info) { return std::string(info.param.name); });

// After a wheel notch, the value change and the return to rest must both reach the screen through
// the frame's idle.
TEST_F(PresetStripTest, RockerNotchIsRedrawnByTheFramesIdle)
{
    addRocker();
    // Rendering first leaves nothing to paint, so each later paint can succeed only if the idle
    // has found the rocker dirty.
    window().render();
    window().wheel(kRightHalf, 1.0f);
    frame->idle();
    EXPECT_TRUE(window().paint()) << "the changed value makes the rocker dirty";
    // A notch gesture ends 50 ms after it starts, so advancing the test clock by 50 fires the
    // rocker's timer, which sets the value back to 0.
    factory.timers().advance(50);
    frame->idle();
    EXPECT_TRUE(window().paint()) << "and so does the return to rest";
}

TEST_F(PresetStripTest, KickButtonShowsPressOverHoverAtItsOffset)
{
    // The default bank button has three 10-row frames; the offset (2,0) moves every read 2 to the
    // right: rest 2,0, hover 2,10, pressed 2,20.
    CZqKickButton* button = addDefaultBank(CPoint(2, 0));
    EXPECT_THAT(readsOfLastStrip(), ElementsAre("2,0"));
    window().mouseMove(middleOf(*button));
    EXPECT_THAT(readsOfLastStrip(), ElementsAre("2,10"));
    // The default bank button takes only double clicks, so the flag is needed to reach its pressed
    // frame.
    window().mouseDown(middleOf(*button), kLButton | kDoubleClick);
    EXPECT_THAT(readsOfLastStrip(), ElementsAre("2,20"));
    // A release over the button goes back to the hover frame, not to rest.
    window().mouseUp(middleOf(*button));
    EXPECT_THAT(readsOfLastStrip(), ElementsAre("2,10"));
}

TEST_F(PresetStripTest, KickButtonClearedByItsOwnerIsRedrawnByTheIdle)
{
    CZqKickButton* button = addSaveMemoA();
    window().mouseDown(middleOf(*button), kLButton);
    // Rendering while pressed means the rest frame checked below can only come from the idle's
    // repaint.
    window().render();
    // As the strip does when the manual's message box took the release.
    button->pressed = false;
    // Clearing the flag alone does not repaint; marking the button dirty is what lets the idle
    // draw the rest frame.
    button->setDirty(true);
    frame->idle();
    EXPECT_TRUE(window().paint());
    EXPECT_THAT(readsOfLastStrip(), ElementsAre("0,0"));
}

TEST_F(PresetStripTest, SaveLoadButtonShowsHoverOnlyAtRest)
{
    // The load bank strip has three 14-row frames: rest at 0, hover at 14, and pressed at 28 while
    // the value is 1.
    CSaveLoadButton* button = addLoadBank(&listener);
    EXPECT_THAT(readsOfLastStrip(), ElementsAre("0,0"));
    window().mouseMove(middleOf(*button));
    EXPECT_THAT(readsOfLastStrip(), ElementsAre("0,14"));
    // With value 1 the pressed frame is shown even though the pointer is still over the button.
    button->setValue(1.0f);
    EXPECT_THAT(readsOfLastStrip(), ElementsAre("0,28"));
    // The pointer leaves before the value is cleared, so the button returns to rest rather than to
    // hover.
    window().mouseMove(kAway);
    button->setValue(0.0f);
    EXPECT_THAT(readsOfLastStrip(), ElementsAre("0,0"));
}

// Every state of every class, a row each, on the real pictures.
TEST_F(PresetStripTest, AllStatesMatchTheReferencePicture)
{
    // A 184 by 84 frame of its own, apart from the test window, so the sheet can be rendered and
    // compared on its own.
    auto* sheet = new CFrame(CRect(0, 0, 184, 84), nullptr, &editor);
    sheet->setBackgroundColor(CColor{52, 58, 64, 255});
    // Makes a control of every kind whose name matches, at the given corner with its real strip,
    // adds it to the sheet and only then puts it into its state, so the control is already on the
    // sheet when its state is set.
    auto place = [&](const char* kindName, const CPoint& at, const std::function<void(CControl&)>& dress) {
        for (const ControlKind& kind : controlKinds()) {
            if (kind.name != kindName)
                continue;
            CControl* control = kind.make(&listener, 1, at, loadStrip);
            sheet->addView(control);
            dress(*control);
        }
    };
    // Enters the control one row below its top and dx from its left edge by calling onMouseEntered
    // directly, since no pointer is moved over the sheet.
    auto hoverAt = [](CCoord dx) {
        return [dx](CControl& c) {
            CPoint where(c.getViewSize().left + dx, c.getViewSize().top + 1);
            c.onMouseEntered(where, 0);
        };
    };
    const auto nothing = [](CControl&) {};
    // Sets the kick button's pressed flag without a mouse press; the cast holds because this is
    // used only where a CZqKickButton is placed.
    const auto pressedKick = [](CControl& c) { dynamic_cast<CZqKickButton&>(c).pressed = true; };
    const auto valued = [](float v) { return [v](CControl& c) { c.setValue(v); }; };
    place("CZqKickButton", CPoint(4, 4), nothing);
    place("CZqKickButton", CPoint(45, 4), hoverAt(1));
    place("CZqKickButton", CPoint(86, 4), pressedKick);
    place("CSaveLoadButton", CPoint(4, 20), nothing);
    place("CSaveLoadButton", CPoint(20, 20), hoverAt(1));
    place("CSaveLoadButton", CPoint(36, 20), valued(1.0f));
    place("CZqOnOffButton", CPoint(4, 40), nothing);
    place("CZqOnOffButton", CPoint(23, 40), hoverAt(1));
    place("CZqOnOffButton", CPoint(42, 40), valued(1.0f));
    place("CZqRockerSwitch", CPoint(4, 62), nothing);
    // The two rocker hovers enter at 2 and 29 from its left edge, so the picture holds the rocker
    // hovered on each side.
    place("CZqRockerSwitch", CPoint(39, 62), hoverAt(2));
    place("CZqRockerSwitch", CPoint(74, 62), hoverAt(29));
    // Values -1 and 1 give the pressed-left and pressed-right frames, as a notch down does in the
    // rocker's frame table.
    place("CZqRockerSwitch", CPoint(109, 62), valued(-1.0f));
    place("CZqRockerSwitch", CPoint(144, 62), valued(1.0f));
    // 3 + 3 + 3 + 5 = 14, so this also fails if a kind name matched no entry or more than one.
    EXPECT_EQ(sheet->getNbViews(), 14);
    // Renders the sheet headlessly and compares its pixels with the stored reference picture.
    EXPECT_TRUE(matchesReferenceImage(HeadlessFrame::of(sheet)->render(), "PresetStrip.png"));
    sheet->close();
}

}  // namespace
