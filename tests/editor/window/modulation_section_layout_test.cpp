// The modulation section as the open window shows it: each control where the background labels
// it, with its picture, the engine's value of its own tag, and the defaults and steps its gestures
// rely on.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "controls/horizontal_bar_knob.h"
#include "controls/invisible_knob.h"
#include "controls/kick_buttons.h"
#include "controls/loop_selector.h"
#include "controls/movie_bitmaps.h"
#include "controls/on_off_buttons.h"
#include "controls/switches.h"
#include "editor_window_fixture.h"
#include "layout_table_row.h"
#include "model/param_tag.h"

namespace {

// Builds the effect and its editor in the constructor, so each test only has to open the window;
// controls() reaches the editor's table of product controls.
class ModulationSectionLayout : public ::testing::Test, protected EditorWindowFixture {
protected:
    ModulationSectionLayout() { build(); }
    const ProductControls& controls() { return productEditor().productControls(); }
};

// Each row names a control, gives an accessor that picks it out of ProductControls, and lists its
// expected class, tag, rectangle, picture and frame count for expectLayoutRows to compare. The
// drag area is invisible, so it expects picture 0 and 0 frames.
TEST_F(ModulationSectionLayout, EveryControlHasItsPlaceTagAndPicture)
{
    ASSERT_TRUE(openWindow());
    // The frequency digits run against their index: modFreqDigits[3] is leftmost at x 592 and
    // modFreqDigits[0] is rightmost at x 612. All four digits and the drag area share kFreqMod, so
    // one value drives every digit.
    const std::vector<LayoutTableRow> rows = {
        {"module switch", [](const ProductControls& c) { return c.lfoOnButton; },
         {"CNewOnOffButton", kActiveMod, CRect(565, 40, 605, 51), 169, 2}},
        {"song position lock", [](const ProductControls& c) { return c.lfoSyncButton; },
         {"CNewOnOffButton", kSynchroMod, CRect(617, 40, 644, 51), 187, 2}},
        {"waveform", [](const ProductControls& c) { return c.lfoWaveSwitch; },
         {"CNewHorizontalSwitch", kWaveMod, CRect(565, 53, 644, 64), 191, 5}},
        {"numerator", [](const ProductControls& c) { return c.lfoNumeratorButton; },
         {"CNewKickButton", kNumMod, CRect(565, 75, 576, 86), 158, 2}},
        {"denominator", [](const ProductControls& c) { return c.lfoDenominatorButton; },
         {"CNewKickButton", kDenomMod, CRect(633, 75, 644, 86), 189, 2}},
        {"tens digit", [](const ProductControls& c) { return c.modFreqDigits[3]; },
         {"CNewMovieBitmap", kFreqMod, CRect(592, 67, 597, 74), 185, 100}},
        {"units digit", [](const ProductControls& c) { return c.modFreqDigits[2]; },
         {"CNewMovieBitmap", kFreqMod, CRect(598, 67, 603, 74), 185, 100}},
        {"tenths digit", [](const ProductControls& c) { return c.modFreqDigits[1]; },
         {"CNewMovieBitmap", kFreqMod, CRect(606, 67, 611, 74), 185, 100}},
        {"hundredths digit", [](const ProductControls& c) { return c.modFreqDigits[0]; },
         {"CNewMovieBitmap", kFreqMod, CRect(612, 67, 617, 74), 185, 100}},
        {"frequency drag area", [](const ProductControls& c) { return c.modFreqDragArea; },
         {"CInvisableKnob", kFreqMod, CRect(576, 67, 633, 86), 0, 0}},
        {"phase bar", [](const ProductControls& c) { return c.lfoPhaseBar; },
         {"CBarHorizintalKnob", kPhaseMod, CRect(568, 96, 641, 108), 182, 37}},
        {"envelope speed bar", [](const ProductControls& c) { return c.envelopeSpeedBar; },
         {"CBarHorizintalKnob", kSpeedMod, CRect(568, 119, 641, 131), 183, 37}},
        {"envelope source", [](const ProductControls& c) { return c.envelopeSourceSelector; },
         {"CZeqNimbarLoopSelector", kSourceMod, CRect(615, 134, 642, 145), 186, 10}},
    };
    expectLayoutRows(controls(), rows);

    // Both views of the display show the whole section, in the order it was made.
    int previous = -1;
    // The index search below stops only when it meets the view, so it relies on the ASSERT before
    // it having proved the view is in the frame.
    for (const LayoutTableRow& row : rows) {
        const CView* view = row.control(controls());
        ASSERT_TRUE(frame()->isChild(view)) << row.what;
        int index = 0;
        while (frame()->getView(index) != view)
            ++index;
        // With previous starting at -1, the first row passes at any index. After that, each
        // control must lie at a strictly higher index than the row before it, which follows the
        // table's order.
        EXPECT_GT(index, previous) << row.what << " out of order";
        previous = index;
    }
}

// The values are set before the window opens, so each control's first value must come from the
// engine at open time and not from a later change.
TEST_F(ModulationSectionLayout, FirstValuesComeFromEachControlsOwnTag)
{
    // Values apart from the defaults and from each other, so a control reading a neighbour's tag
    // shows. The song position lock holds only in the LFO's note mode, which sets the rate.
    const struct {
        int32_t tag;
        float value;
    } settings[] = {{kNumMod, 0.5f},    {kDenomMod, 0.5f},  {kSyncMod, 1.0f},   {kSynchroMod, 1.0f},
                    {kActiveMod, 1.0f}, {kWaveMod, 0.75f},  {kPhaseMod, 0.2f},  {kSpeedMod, 0.85f},
                    {kSourceMod, 0.45f}};
    // kSyncMod is set to 1 with the others, because the song position lock only holds in note
    // mode. Without it, kSynchroMod would not keep its 1.
    for (const auto& setting : settings)
        effect->setParameter(setting.tag, setting.value);
    ASSERT_TRUE(openWindow());

    const struct {
        const char* what;
        const CControl* control;
        int32_t tag;
    } cases[] = {
        {"module switch", controls().lfoOnButton, kActiveMod},
        {"song position lock", controls().lfoSyncButton, kSynchroMod},
        {"waveform", controls().lfoWaveSwitch, kWaveMod},
        {"frequency drag area", controls().modFreqDragArea, kFreqMod},
        {"phase bar", controls().lfoPhaseBar, kPhaseMod},
        {"envelope speed bar", controls().envelopeSpeedBar, kSpeedMod},
        {"envelope source", controls().envelopeSourceSelector, kSourceMod},
    };
    // The first check makes sure the engine kept a value that differs from the control's default.
    // Otherwise a control that never read its tag could still pass by showing its default.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NE(c.control, nullptr);
        EXPECT_NE(effect->getEngineValue(c.tag), c.control->getDefaultValue()) << "the setting did not take";
        EXPECT_FLOAT_EQ(c.control->getValue(), effect->getEngineValue(c.tag));
    }
    // The note buttons only step the note; they show their released frame whatever the note is.
    EXPECT_EQ(controls().lfoNumeratorButton->getValue(), 0.0f);
    EXPECT_EQ(controls().lfoDenominatorButton->getValue(), 0.0f);
}

TEST_F(ModulationSectionLayout, ResetsZoomsAndWheelStepAreSetUp)
{
    ASSERT_TRUE(openWindow());
    const struct {
        const char* what;
        const CControl* control;
        float defaultValue;
    } defaults[] = {
        {"module switch", controls().lfoOnButton, 0.0f},
        {"song position lock", controls().lfoSyncButton, 0.0f},
        {"waveform", controls().lfoWaveSwitch, 0.0f},
        {"frequency drag area (3 Hz)", controls().modFreqDragArea, 0.5f},
        {"phase bar (no offset)", controls().lfoPhaseBar, 0.5f},
        {"envelope speed bar", controls().envelopeSpeedBar, 0.5f},
        {"envelope source (In)", controls().envelopeSourceSelector, 0.0f},
    };
    // These are the values a reset gesture restores. Exact float equality is used, so a default
    // computed with rounding error would fail here.
    for (const auto& d : defaults)
        EXPECT_EQ(d.control->getDefaultValue(), d.defaultValue) << d.what;

    // The bars drag ten times finer under zoom, the two on/off buttons use style 1, and the
    // waveform switch's five positions match its five picture frames in the layout test.
    EXPECT_EQ(controls().lfoPhaseBar->getZoomFactor(), 10.0f);
    EXPECT_EQ(controls().envelopeSpeedBar->getZoomFactor(), 10.0f);
    EXPECT_EQ(controls().lfoOnButton->getStyle(), 1);
    EXPECT_EQ(controls().lfoSyncButton->getStyle(), 1);
    EXPECT_EQ(controls().lfoWaveSwitch->getMaxPositions(), 5);

    // The wheel point (600, 75) lies inside the drag area's rectangle (576–633 by 67–86). One
    // notch of distance 1 must move the value by 0.025 times the knob's wheel increment, within
    // 1e-6.
    CInvisableKnob* dragArea = productEditor().productControls().modFreqDragArea;
    const float before = dragArea->getValue();
    dragArea->onWheel(CPoint(600, 75), 1.0f, CButtonState());
    EXPECT_NEAR(dragArea->getValue() - before, 0.025f * dragArea->getWheelInc(), 1e-6f) << "one wheel notch";
}

}  // namespace
