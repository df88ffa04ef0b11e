// The master feedback row and PANIC as the window opens: where each control sits, what it is set
// up with, and which engine value and picture frame it shows first.
#include <gtest/gtest.h>

#include <vector>

#include "controls/filmstrip_knobs.h"
#include "controls/kick_buttons.h"
#include "controls/loop_buttons.h"
#include "controls/loop_selector.h"
#include "controls/loop_selector_with_list.h"
#include "controls/on_off_buttons.h"
#include "editor/frame/product_controls.h"
#include "laid_out_window.h"
#include "model/param_tag.h"
#include "vst/opcodes.h"

namespace {

// The filter type strip holds its six items side by side: one frame high, one item wide.
const std::vector<LaidOutControl> kFeedbackRow = {
    {LAID_OUT_MEMBER(feedbackOnButton), "CNewOnOffButton", kActiveFB, 27, 485, 21, 30, 210, 2, kKitDefault},
    {LAID_OUT_MEMBER(feedbackModeButton), "CLoopButtonFB", kModeFB, 52, 487, 68, 27, 242, 3, 0.0f},
    {LAID_OUT_MEMBER(feedbackSelector), "CZeqNimbarLoopSelector", kSelectFB, 120, 487, 19, 27, 241, 9, 0.0f},
    {LAID_OUT_MEMBER(feedbackGainKnob), "CAnimKnob3", kGainFB, 159, 483, 37, 36, 134, 101, 0.0f},
    {LAID_OUT_MEMBER(feedbackPanLeftKnob), "CAnimKnob3", kPanLFB, 195, 483, 36, 35, 132, 101, 0.0f},
    {LAID_OUT_MEMBER(feedbackPanRightKnob), "CAnimKnob3", kPanRFB, 245, 483, 41, 35, 231, 101, 1.0f},
    {LAID_OUT_MEMBER(feedbackPanLinkButton), "CNewOnOffButton", kLinkPanFB, 231, 485, 12, 13, 193, 2, kKitDefault},
    {LAID_OUT_MEMBER(feedbackFilterOnButton), "CNewOnOffButton", kActiveFilterFB, 490, 485, 21, 30, 201, 2,
     kKitDefault},
    {LAID_OUT_MEMBER(feedbackFilterTypeSelector), "CZeqNimbarLoopSelectorWithList", kTypeFilterFB, 513, 485, 27, 30,
     144, 1, 0.0f},
    {LAID_OUT_MEMBER(feedbackCutKnob), "CAnimKnob3", kCutFilterFB, 543, 483, 37, 34, 232, 101, 0.5f},
    {LAID_OUT_MEMBER(feedbackResoKnob), "CAnimKnob3", kResoBandFilterFB, 580, 483, 37, 34, 233, 101, 0.125f},
    {LAID_OUT_MEMBER(feedbackModSourceKnob), "CAnimKnob3", kSourceFilterFB, 647, 483, 39, 34, 234, 101, 0.5f},
    {LAID_OUT_MEMBER(feedbackModDepthKnob), "CAnimKnob3", kDepthFilterFB, 690, 483, 39, 34, 235, 101, 0.5f},
    {LAID_OUT_MEMBER(panicButton), "CNewKickButton", kPanic, 795, 484, 50, 33, 243, 2, kKitDefault},
    {LAID_OUT_MEMBER(feedbackDriveOnButton), "CNewOnOffButton", kActiveDrvFB, 729, 485, 21, 30, 199, 2, kKitDefault},
    {LAID_OUT_MEMBER(feedbackDriveKnob), "CAnimKnob3", kSaturationDrvFB, 750, 483, 39, 34, 236, 101, 0.5f},
};

using FeedbackRowLayout = LaidOutWindow;

// Each round opens, draws and checks all sixteen rows; the second round shows a reopen rebuilds
// the same row.
TEST_F(FeedbackRowLayout, EveryOpenPlacesTheSixteenControlsInTheirOrder)
{
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        openAndDraw();
        expectLaidOut(kFeedbackRow);
        closeWindow();
    }
}

TEST_F(FeedbackRowLayout, ButtonsReportFirstAndPanicRestsOnItsFirstFrame)
{
    openAndDraw();
    // The row's four on/off buttons all report style 1.
    for (const CNewOnOffButton* control :
         {controls().feedbackOnButton, controls().feedbackPanLinkButton, controls().feedbackFilterOnButton,
          controls().feedbackDriveOnButton})
        EXPECT_EQ(control->getStyle(), 1);
    // One frame of PANIC is 33 pixels, the control's own height, so its two frames sit one above
    // the other.
    EXPECT_EQ(controls().panicButton->getHeightOfOneImage(), 33);
    EXPECT_EQ(controls().panicButton->getValue(), 0.0f);
    // Picture 243 is PANIC's strip; an offset of (0, 0) means it was drawn from its first frame.
    EXPECT_EQ(pictures.picture(243).lastOffset, CPoint(0, 0));
}

// Values unlike their neighbours', so that a control reading a neighbour's tag (the pans' tags run
// right before left) shows the wrong one.
const std::vector<FirstValuesCase> kKnobsAndButtons = {
    {"filter and link on, drive off",
     {{kGainFB, 0.35f, 0.35f},
      {kPanLFB, 0.2f, 0.2f},
      {kPanRFB, 0.7f, 0.7f},
      {kLinkPanFB, 1.0f, 1.0f},
      {kActiveFilterFB, 1.0f, 1.0f},
      {kCutFilterFB, 0.6f, 0.6f},
      {kResoBandFilterFB, 0.3f, 0.3f},
      {kSourceFilterFB, 0.15f, 0.15f},
      {kDepthFilterFB, 0.85f, 0.85f},
      {kActiveDrvFB, 0.0f, 0.0f},
      {kSaturationDrvFB, 0.65f, 0.65f}}},
    {"filter and link off, drive on",
     {{kGainFB, 0.9f, 0.9f},
      {kPanLFB, 0.75f, 0.75f},
      {kPanRFB, 0.05f, 0.05f},
      {kLinkPanFB, 0.0f, 0.0f},
      {kActiveFilterFB, 0.0f, 0.0f},
      {kCutFilterFB, 0.1f, 0.1f},
      {kResoBandFilterFB, 0.95f, 0.95f},
      {kSourceFilterFB, 0.55f, 0.55f},
      {kDepthFilterFB, 0.25f, 0.25f},
      {kActiveDrvFB, 1.0f, 1.0f},
      {kSaturationDrvFB, 0.4f, 0.4f}}},
};

TEST_F(FeedbackRowLayout, KnobsAndButtonsShowTheEnginesValues)
{
    // expectFirstValues leaves the window open, so each case closes it before the next case opens.
    for (const FirstValuesCase& preset : kKnobsAndButtons) {
        expectFirstValues(kFeedbackRow, preset);
        closeWindow();
    }
}

// The mode, the source tap and the filter type: the frame each opens on. The effect holds the
// feedback off in MultiFB and the source on no tap in MultiTap, on tap 1 at least otherwise.
struct ShownFrames {
    // The parameters to set, each with the value its control must show.
    FirstValuesCase values;
    // Index of the frame in the mode strip, whose frames sit one above the other.
    int32_t modeFrame;
    // Index of the item in the source strip; 0 is the dash.
    int32_t sourceItem;
    // Index of the filter type among its six items side by side.
    int32_t filterTypeItem;
};

// The first case sets kActiveFB to 1 but expects 0, because kModeFB is set after it; in the third
// case a source of 0.0 reads back as 0.125 and shows item 1.
const std::vector<ShownFrames> kShownFrames = {
    {{"MultiFB, tap 7 by a cut 0.99, BQLP by a rounded 0.5",
      {{kActiveFB, 1.0f, 0.0f}, {kModeFB, 2.0f, 2.0f}, {kSelectFB, 0.99f, 0.99f}, {kTypeFilterFB, 0.5f, 0.5f}}},
     2, 7, 3},
    {{"Polyrepeat, tap 8, SVHP by a rounded 0.45",
      {{kModeFB, 0.0f, 0.0f}, {kActiveFB, 1.0f, 1.0f}, {kSelectFB, 1.0f, 1.0f}, {kTypeFilterFB, 0.45f, 0.45f}}},
     0, 8, 2},
    {{"Polyrepeat, no tap chosen reads tap 1",
      {{kModeFB, 0.0f, 0.0f}, {kSelectFB, 0.0f, 0.125f}, {kTypeFilterFB, 1.0f, 1.0f}}},
     0, 1, 5},
    {{"MultiTap shows the dash", {{kModeFB, 1.0f, 1.0f}, {kSelectFB, 0.5f, 0.0f}, {kTypeFilterFB, 0.0f, 0.0f}}},
     1, 0, 0},
};

TEST_F(FeedbackRowLayout, ModeSourceAndFilterTypeOpenOnTheirFrames)
{
    // 27 pixels is the height of one mode frame and one source frame, and the width of one filter
    // type item.
    constexpr CCoord kItem = 27;
    for (const ShownFrames& preset : kShownFrames) {
        expectFirstValues(kFeedbackRow, preset.values);
        // Placed after expectFirstValues, which traces the case's name itself.
        SCOPED_TRACE(preset.values.name);
        // For example, mode frame 2 gives the offset (0, 54).
        EXPECT_EQ(pictures.picture(242).lastOffset, CPoint(0, kItem * preset.modeFrame));
        EXPECT_EQ(pictures.picture(241).lastOffset, CPoint(0, kItem * preset.sourceItem));
        // The filter type's items sit side by side, so its offset moves along x: item 3 gives (81,
        // 0).
        EXPECT_EQ(pictures.picture(144).lastOffset, CPoint(kItem * preset.filterTypeItem, 0));
        closeWindow();
    }
}

TEST_F(FeedbackRowLayout, TheFilterTypeOpensIntoTheRowOfSixMarkingHoverWhiteAndCurrentRed)
{
    // Set before the open; 0.4 puts the current item at 2.
    effect->setParameter(kTypeFilterFB, 0.4f);
    openAndDraw();
    CZeqNimbarLoopSelectorWithList* selector = controls().feedbackFilterTypeSelector;
    // (526, 500) lies inside the closed control's cell, 513..540 by 485..515.
    window().mouseDown(CPoint(526, 500), kLButton);
    window().mouseUp(CPoint(526, 500), kLButton);
    ASSERT_TRUE(selector->isListOpen());
    // Item 2 of six 27-pixel cells stays under the closed control at 513.
    constexpr CCoord kRowLeft = 513 - 2 * 27;
    EXPECT_EQ(selector->getViewSize(), CRect(kRowLeft, 485, kRowLeft + 162, 515));

    // The middle of item 4: 459 + 108 + 13 = 580.
    window().mouseMove(CPoint(kRowLeft + 4 * 27 + 13, 500));
    window().render();
    // Picture 251 marks the hovered cell, 567..594.
    EXPECT_EQ(pictures.picture(251).lastRect, CRect(kRowLeft + 4 * 27, 485, kRowLeft + 5 * 27, 515));
    // Picture 252 stays on the current item's cell, where the closed control was.
    EXPECT_EQ(pictures.picture(252).lastRect, CRect(513, 485, 540, 515));
}

}  // namespace
