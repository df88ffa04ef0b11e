// The central display's furniture as the window's open makes it: every control where the layout
// table puts it, its first value from the engine's own tag, its set-up calls, and which controls
// the group leaves to the display's text view.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "control_row.h"
#include "controls/invisible_knob.h"
#include "controls/kick_buttons.h"
#include "controls/movie_bitmaps.h"
#include "controls/on_off_buttons.h"
#include "controls/switches.h"
#include "direct_layout_fixture.h"
#include "editor_window_fixture.h"
#include "model/param_tag.h"

namespace {

using ControlOf = std::function<CControl*(const ProductControls&)>;

// One expected row: a name for the failure trace, an accessor that picks the control out of the
// product's controls, and the ControlRow the control must match in everything but its value.
struct TableRow {
    const char* name;
    ControlOf control;
    ControlRow expected;
};

// Typed from the layout table: (left, top, left + width, top + height). Buttons and the drag areas
// show no frame count; their rectangle's height is that of one frame.
const std::vector<TableRow>& displayTable()
{
    // Built once, on the first call, and shared by the window test and the group test's count.
    // Each row finds its control through its own accessor, so the rows may stand in any order.
    // Several rows share a tag or a picture: the four tempo digits and the tempo drag area all
    // carry tag 5, and picture 427 backs the caption, the dB scale, both bar edges and the value
    // scale.
    static const std::vector<TableRow> rows = {
        {"caption", [](auto& c) { return c.displayBackground; }, {"CNewMovieBitmap", 427, CRect(222, 37, 538, 148), 170, 1}},
        {"MIDI lamp", [](auto& c) { return c.midiLamp; }, {"CNewMovieBitmap", 426, CRect(225, 110, 251, 121), 171, 2}},
        {"LEARN", [](auto& c) { return c.learnButton; }, {"CNewOnOffButton", 333, CRect(252, 110, 285, 121), 172, 0}},
        {"map reset", [](auto& c) { return c.resetMapButton; }, {"CNewKickButton", 334, CRect(317, 110, 330, 121), 174, 0}},
        {"map load", [](auto& c) { return c.loadMapButton; }, {"CNewKickButton", 335, CRect(287, 110, 300, 121), 173, 0}},
        {"map save", [](auto& c) { return c.saveMapButton; }, {"CNewKickButton", 336, CRect(302, 110, 315, 121), 175, 0}},
        {"timing", [](auto& c) { return c.timingModeSwitch; }, {"CNewHorizontalSwitch", 4, CRect(351, 110, 434, 121), 188, 3}},
        {"tempo minus", [](auto& c) { return c.tempoDownButton; }, {"CQuickKickButton", 312, CRect(379, 134, 390, 145), 176, 0}},
        {"tempo plus", [](auto& c) { return c.tempoUpButton; }, {"CQuickKickButton", 311, CRect(423, 134, 434, 145), 177, 0}},
        {"tempo hundreds", [](auto& c) { return c.tempoDigits[0]; }, {"CNewMovieBitmap", 5, CRect(394, 125, 399, 132), 185, 100}},
        {"tempo tens", [](auto& c) { return c.tempoDigits[1]; }, {"CNewMovieBitmap", 5, CRect(400, 125, 405, 132), 185, 100}},
        {"tempo units", [](auto& c) { return c.tempoDigits[2]; }, {"CNewMovieBitmap", 5, CRect(406, 125, 411, 132), 185, 100}},
        {"tempo tenths", [](auto& c) { return c.tempoDigits[3]; }, {"CNewMovieBitmap", 5, CRect(414, 125, 419, 132), 185, 100}},
        {"tempo drag", [](auto& c) { return c.tempoDragArea; }, {"CInvisableKnob", 5, CRect(390, 126, 422, 144), 0, 0}},
        {"note minus", [](auto& c) { return c.noteDownButton; }, {"CQuickKickButton", 309, CRect(325, 134, 336, 145), 176, 0}},
        {"note plus", [](auto& c) { return c.noteUpButton; }, {"CQuickKickButton", 310, CRect(363, 134, 374, 145), 177, 0}},
        {"note leftmost", [](auto& c) { return c.noteDigits[3]; }, {"CNewMovieBitmap", 6, CRect(338, 125, 343, 132), 185, 100}},
        {"note 2", [](auto& c) { return c.noteDigits[2]; }, {"CNewMovieBitmap", 6, CRect(344, 125, 349, 132), 185, 100}},
        {"note 1", [](auto& c) { return c.noteDigits[1]; }, {"CNewMovieBitmap", 6, CRect(350, 125, 355, 132), 185, 100}},
        {"note rightmost", [](auto& c) { return c.noteDigits[0]; }, {"CNewMovieBitmap", 6, CRect(356, 125, 361, 132), 185, 100}},
        {"note drag", [](auto& c) { return c.noteDragArea; }, {"CInvisableKnob", 6, CRect(336, 125, 363, 145), 0, 0}},
        {"lower meter", [](auto& c) { return c.meterRight; }, {"CNewMovieBitmap", 425, CRect(246, 64, 391, 75), 192, 73}},
        {"upper meter", [](auto& c) { return c.meterLeft; }, {"CNewMovieBitmap", 424, CRect(246, 40, 391, 51), 192, 73}},
        {"meter mode", [](auto& c) { return c.meterModeSwitch; }, {"CNewVerticalSwitch", 329, CRect(413, 40, 434, 75), 163, 3}},
        {"lower clip", [](auto& c) { return c.clipLampRight; }, {"CNewMovieBitmap", 329, CRect(392, 64, 395, 75), 178, 2}},
        {"upper clip", [](auto& c) { return c.clipLampLeft; }, {"CNewMovieBitmap", 329, CRect(392, 40, 395, 51), 178, 2}},
        {"letter R", [](auto& c) { return c.meterModeLamps[1]; }, {"CNewMovieBitmap", 329, CRect(399, 64, 407, 75), 166, 2}},
        {"letter L", [](auto& c) { return c.meterModeLamps[0]; }, {"CNewMovieBitmap", 329, CRect(399, 40, 407, 51), 165, 2}},
        {"upper label", [](auto& c) { return c.meterModeLamps[2]; }, {"CNewMovieBitmap", 329, CRect(225, 42, 242, 49), 164, 2}},
        {"lower label", [](auto& c) { return c.meterModeLamps[3]; }, {"CNewMovieBitmap", 329, CRect(225, 66, 242, 73), 164, 2}},
        {"dB scale", [](auto& c) { return c.meterScale; }, {"CNewMovieBitmap", 427, CRect(237, 52, 402, 63), 190, 2}},
        {"left edge", [](auto& c) { return c.barBorderLeft; }, {"CNewMovieBitmap", 427, CRect(447, 51, 452, 132), 153, 1}},
        {"right edge", [](auto& c) { return c.barBorderRight; }, {"CNewMovieBitmap", 427, CRect(531, 51, 536, 132), 153, 1}},
        {"value scale", [](auto& c) { return c.pageScale; }, {"CNewMovieBitmap", 427, CRect(538, 40, 555, 135), 161, 22}},
        {"page left", [](auto& c) { return c.pageLeftButton; }, {"CNewKickButton", 330, CRect(448, 134, 459, 145), 167, 0}},
        {"page right", [](auto& c) { return c.pageRightButton; }, {"CNewKickButton", 331, CRect(524, 134, 535, 145), 168, 0}},
        {"page name", [](auto& c) { return c.editPageStrip; }, {"CNewMovieBitmap", 332, CRect(462, 136, 521, 143), 179, 11}},
    };
    // A reference to the function's static, valid for the rest of the program.
    return rows;
}

// The product is built in the constructor, so a test only sets parameters and then opens.
// controls() is only filled once openWindow has succeeded. engine() reads the value the effect's
// engine holds for a tag.
class CentralDisplayWindow : public ::testing::Test, protected EditorWindowFixture {
protected:
    CentralDisplayWindow() { build(); }
    const ProductControls& controls() { return productEditor().productControls(); }
    float engine(int32_t tag) { return effect->getEngineValue(tag); }
};

TEST_F(CentralDisplayWindow, EveryControlIsWhereTheTableSays)
{
    // ASSERT ends the test if the open fails, before any accessor can hand out a null control.
    ASSERT_TRUE(openWindow());
    for (const TableRow& row : displayTable()) {
        SCOPED_TRACE(row.name);
        const CControl* control = row.control(controls());
        // Asserted inside the loop: a missing control stops the test here, before describeControl
        // reads through the pointer.
        ASSERT_NE(control, nullptr);
        const ControlRow shown = describeControl(control);
        // sameLayout leaves out the value, which the next test checks. On a mismatch, both rows
        // are printed through operator<< so the differing field can be seen.
        EXPECT_TRUE(shown.sameLayout(row.expected)) << shown << "\nexpected " << row.expected;
    }
    // The two IN / OUT labels each hold a bitmap of their own.
    EXPECT_NE(controls().meterModeLamps[2]->getBackground(), controls().meterModeLamps[3]->getBackground());
}

TEST_F(CentralDisplayWindow, FirstValuesComeFromTheEngineOrTheTable)
{
    // Set before the open, so the controls can only show these values if the open reads them from
    // the engine.
    effect->setParameter(kTimeTempoSync, 0.5f);
    effect->setParameter(kCurrentTempo, 0.75f);
    effect->setParameter(kCurrentNote, 0.3f);
    // The meter mode goes through applyParameter, not setParameter; the line below confirms that
    // the engine then holds exactly 1.0.
    effect->applyParameter(kMeterMode, 1.0f);
    ASSERT_TRUE(openWindow());
    // Distinct settings, so a control reading a neighbour's tag shows the wrong one.
    EXPECT_EQ(engine(kTimeTempoSync), 0.5f);
    EXPECT_EQ(engine(kMeterMode), 1.0f);
    // If tempo and note held the same value, a drag area wired to the other's tag would still
    // pass.
    EXPECT_NE(engine(kCurrentTempo), engine(kCurrentNote));

    struct FirstValue {
        const char* name;
        ControlOf control;
        float expected;
    };
    // The four tag-driven controls expect whatever the engine reports after the open, so the test
    // holds however setParameter maps its input. The other rows have fixed first values: 0 for the
    // lamps, meters, page name and value scale, 1 for the dB scale and both bar edges.
    const FirstValue cases[] = {
        {"timing", [](auto& c) { return c.timingModeSwitch; }, engine(kTimeTempoSync)},
        {"tempo drag", [](auto& c) { return c.tempoDragArea; }, engine(kCurrentTempo)},
        {"note drag", [](auto& c) { return c.noteDragArea; }, engine(kCurrentNote)},
        {"meter mode", [](auto& c) { return c.meterModeSwitch; }, engine(kMeterMode)},
        {"caption", [](auto& c) { return c.displayBackground; }, 0.0f},
        {"MIDI lamp", [](auto& c) { return c.midiLamp; }, 0.0f},
        {"lower meter", [](auto& c) { return c.meterRight; }, 0.0f},
        {"upper meter", [](auto& c) { return c.meterLeft; }, 0.0f},
        {"lower clip", [](auto& c) { return c.clipLampRight; }, 0.0f},
        {"upper clip", [](auto& c) { return c.clipLampLeft; }, 0.0f},
        {"dB scale", [](auto& c) { return c.meterScale; }, 1.0f},
        {"left edge", [](auto& c) { return c.barBorderLeft; }, 1.0f},
        {"right edge", [](auto& c) { return c.barBorderRight; }, 1.0f},
        {"page name", [](auto& c) { return c.editPageStrip; }, 0.0f},
        {"value scale", [](auto& c) { return c.pageScale; }, 0.0f},
    };
    for (const FirstValue& check : cases) {
        SCOPED_TRACE(check.name);
        // FLOAT_EQ allows a few units of float rounding between the engine value and the control's
        // value.
        EXPECT_FLOAT_EQ(check.control(controls())->getValue(), check.expected);
    }
}

// Lays out one group by itself into an empty headless frame, with no window open.
class CentralDisplayGroup : public DirectLayoutFixture {};

// What the group itself puts into the frame, in drawing order: the fields' drag areas after their
// digits, so they take the mouse. The rest waits for the display's text view.
TEST_F(CentralDisplayGroup, AddsOnlyTheControlsOfBothViewsAndKeepsTheRest)
{
    // Page 0 and graph mode 0, the fixture's defaults.
    layOut(layoutCentralDisplay);
    const ProductControls& c = controls;
    // The exact contents of the frame, in drawing order: 19 of the table's 37 controls. Each drag
    // area follows its four digits.
    const std::vector<const CView*> added = {
        c.displayBackground, c.tempoDownButton, c.tempoUpButton, c.tempoDigits[0], c.tempoDigits[1],
        c.tempoDigits[2], c.tempoDigits[3], c.tempoDragArea, c.noteDownButton, c.noteUpButton, c.noteDigits[3],
        c.noteDigits[2], c.noteDigits[1], c.noteDigits[0], c.noteDragArea, c.pageScale, c.pageLeftButton,
        c.pageRightButton, c.editPageStrip};
    std::vector<const CView*> inFrame;
    // Collected by index, which is the frame's drawing order.
    for (int32_t i = 0; i < frame->getNbViews(); ++i)
        inFrame.push_back(frame->getView(i));
    // Vector equality checks both membership and order. A missing or extra view fails it, and so
    // does a drag area drawn before its digits.
    EXPECT_EQ(inFrame, added);
    // Every control of the table is kept, in the frame or not.
    EXPECT_EQ(views.size(), displayTable().size());
}

// The value scale shows the page's scale for the view; the page name shows the page.
TEST_F(CentralDisplayGroup, PageScaleAndNameFollowThePageAndTheView)
{
    struct Case {
        int8_t page;
        float graphMode;
        int32_t scaleFrame;
    };
    // The page strip counts frames 0 to 10 and the value scale 0 to 21. In text view the scale
    // frame equals the page (3 gives 3). In graph view it is 11 plus the page: page 3 gives 14 and
    // page 7 gives 18. A mode of 0.5 (page 10 gives 21) and a NaN mode (page 7 gives 18) are also
    // expected to pick the graph frames.
    const Case cases[] = {
        {0, 0.0f, 0},
        {3, 0.0f, 3},
        {10, 0.0f, 10},
        {3, 1.0f, 14},
        {7, 1.0f, 18},
        {10, 0.5f, 21},
        {7, std::numeric_limits<float>::quiet_NaN(), 18},
    };
    for (const Case& check : cases) {
        SCOPED_TRACE(::testing::Message() << "page " << int{check.page} << " view " << check.graphMode);
        // Takes the previous case's views back out of the frame and clears the controls, so this
        // case's layOut starts from nothing and the checks below read only its own controls.
        views.releaseAll(frame);
        controls = ProductControls{};
        layOut(layoutCentralDisplay, check.page, check.graphMode);
        const CNewMovieBitmap* scale = controls.pageScale;
        const CNewMovieBitmap* name = controls.editPageStrip;
        // frameForNormalized turns the shown value back into a strip frame, so whole frame numbers
        // are compared rather than floats.
        EXPECT_EQ(scale->frameForNormalized(scale->getValue()), check.scaleFrame);
        EXPECT_EQ(name->frameForNormalized(name->getValue()), check.page);
    }
}

TEST_F(CentralDisplayGroup, SetUpGivesDefaultsAndWheelSteps)
{
    layOut(layoutCentralDisplay);
    EXPECT_EQ(controls.learnButton->getDefaultValue(), 0.0f);
    EXPECT_EQ(controls.timingModeSwitch->getDefaultValue(), 0.0f);
    EXPECT_EQ(controls.meterModeSwitch->getDefaultValue(), 0.5f);
    // 120 BPM; the note area keeps the kit's middle.
    EXPECT_EQ(controls.tempoDragArea->getDefaultValue(), 0.28125f);
    EXPECT_EQ(controls.noteDragArea->getDefaultValue(), 0.5f);

    struct Wheel {
        const char* name;
        CInvisableKnob* area;
        float step;
    };
    // The expected change is the step times the area's own wheel increment: 0.0025 per increment
    // for tempo and 0.6 for note.
    for (const Wheel& wheel : {Wheel{"tempo", controls.tempoDragArea, 0.0025f}, Wheel{"note", controls.noteDragArea, 0.6f}}) {
        SCOPED_TRACE(wheel.name);
        // A known starting value, so the expected result is simply 0.2 plus the step.
        wheel.area->setValue(0.2f);
        // The point lies one pixel inside the area's top-left corner, so it falls within the area.
        // A distance of 1.0 is one notch.
        wheel.area->onWheel(CPoint(wheel.area->getViewSize().left + 1, wheel.area->getViewSize().top + 1), 1.0f,
                            CButtonState());
        // The 1e-6 margin absorbs float rounding in the step times the increment.
        EXPECT_NEAR(wheel.area->getValue(), 0.2f + wheel.step * wheel.area->getWheelInc(), 1e-6f);
    }
}

}  // namespace
