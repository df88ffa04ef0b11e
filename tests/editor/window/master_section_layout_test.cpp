// The master section and reverb as the window opens: where each control sits, what it is set up
// with and which engine value it shows first.
#include <gtest/gtest.h>

#include <vector>

#include "controls/filmstrip_knobs.h"
#include "controls/kick_buttons.h"
#include "controls/on_off_buttons.h"
#include "controls/switches.h"
#include "editor/frame/product_controls.h"
#include "laid_out_window.h"
#include "model/param_tag.h"

namespace {

// The order is the frame's, not left to right: mixKnob at x 97 comes after outputGainKnob at x
// 145.
const std::vector<LaidOutControl> kMasterSection = {
    {LAID_OUT_MEMBER(powerButton), "CNewOnOffButton", kOnOff, 46, 21, 57, 57, 197, 2, 0.0f},
    {LAID_OUT_MEMBER(inputGainKnob), "CAnimKnob3", kInputGain, 45, 117, 51, 50, 196, 101, 0.5f},
    {LAID_OUT_MEMBER(outputGainKnob), "CAnimKnob3", kOutputGain, 145, 117, 50, 50, 237, 101, 0.5f},
    {LAID_OUT_MEMBER(mixKnob), "CAnimKnob3", kOutputMix, 97, 117, 48, 50, 195, 101, 0.5f},
    {LAID_OUT_MEMBER(tapPadButton), "CNewKickButton", kTapPad, 766, 21, 57, 57, 219, 2, kKitDefault},
    {LAID_OUT_MEMBER(tapTempoPadSwitch), "CNewVerticalSwitch", kTapTempoPad, 724, 44, 38, 40, 221, 2, 0.0f},
    {LAID_OUT_MEMBER(reverbVariationButton), "CNewOnOffButton", kVARiationRev, 717, 92, 35, 29, 248, 2, kKitDefault},
    {LAID_OUT_MEMBER(reverbOnButton), "CNewOnOffButton", kActiveRev, 681, 92, 36, 29, 208, 2, kKitDefault},
    {LAID_OUT_MEMBER(reverbModeSwitch), "CNewVerticalSwitch", kModeRev, 717, 124, 35, 40, 207, 2, 0.0f},
    {LAID_OUT_MEMBER(reverbTypeSwitch), "CNewVerticalSwitch", kTypeRev, 679, 124, 38, 40, 209, 2, 0.0f},
    {LAID_OUT_MEMBER(reverbDampKnob), "CAnimKnob3", kDampRev, 753, 125, 38, 41, 205, 101, 0.125f},
    {LAID_OUT_MEMBER(reverbAmountKnob), "CAnimKnob3", kAmtRev, 790, 125, 40, 39, 206, 101, 0.5f},
};

using MasterSectionLayout = LaidOutWindow;

// The second round shows a reopen rebuilds all twelve controls in the same places and order.
TEST_F(MasterSectionLayout, EveryOpenPlacesTheTwelveControlsInTheirOrder)
{
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        openAndDraw();
        expectLaidOut(kMasterSection);
        closeWindow();
    }
}

TEST_F(MasterSectionLayout, SwitchesHaveTwoPositionsAndButtonsReportFirst)
{
    openAndDraw();
    for (const CNewVerticalSwitch* control :
         {controls().tapTempoPadSwitch, controls().reverbModeSwitch, controls().reverbTypeSwitch}) {
        // Each switch has two positions, and one position is 40 pixels, the switch's own height.
        EXPECT_EQ(control->getMaxPositions(), 2);
        EXPECT_EQ(control->getHeightOfOneImage(), 40);
    }
    // The power, variation and reverb-on buttons all report style 1.
    for (const CNewOnOffButton* control :
         {controls().powerButton, controls().reverbVariationButton, controls().reverbOnButton})
        EXPECT_EQ(control->getStyle(), 1);
    // The pad rests on its first frame; the tap handling lights it later.
    EXPECT_EQ(controls().tapPadButton->getHeightOfOneImage(), 57);
    // The pad opens at value 0, and picture 219 is drawn from its first frame at (0, 0).
    EXPECT_EQ(controls().tapPadButton->getValue(), 0.0f);
    EXPECT_EQ(pictures.picture(219).lastOffset, CPoint(0, 0));
}

// Two presets that differ in every control, each value unlike its neighbours', so that a control
// reading a neighbour's tag shows the wrong one.
const std::vector<FirstValuesCase> kMasterCases = {
    {"power off, reverb legacy and off",
     {{kOnOff, 0.0f, 0.0f},
      {kInputGain, 0.3f, 0.3f},
      {kOutputGain, 0.7f, 0.7f},
      {kOutputMix, 0.2f, 0.2f},
      {kTapTempoPad, 1.0f, 1.0f},
      {kVARiationRev, 1.0f, 1.0f},
      {kActiveRev, 0.0f, 0.0f},
      {kModeRev, 1.0f, 1.0f},
      {kTypeRev, 0.0f, 0.0f},
      {kDampRev, 0.8f, 0.8f},
      {kAmtRev, 0.35f, 0.35f}}},
    {"power on, reverb refined and on",
     {{kOnOff, 1.0f, 1.0f},
      {kInputGain, 0.9f, 0.9f},
      {kOutputGain, 0.1f, 0.1f},
      {kOutputMix, 0.6f, 0.6f},
      {kTapTempoPad, 0.0f, 0.0f},
      {kVARiationRev, 0.0f, 0.0f},
      {kActiveRev, 1.0f, 1.0f},
      {kModeRev, 0.0f, 0.0f},
      {kTypeRev, 1.0f, 1.0f},
      {kDampRev, 0.05f, 0.05f},
      {kAmtRev, 0.95f, 0.95f}}},
};

TEST_F(MasterSectionLayout, FirstValuesAreTheEnginesAndOpeningTellsTheHostNothing)
{
    for (const FirstValuesCase& preset : kMasterCases) {
        // Besides the values, this checks that opening sent the host neither audioMasterAutomate
        // nor audioMasterBeginEdit.
        expectFirstValues(kMasterSection, preset);
        // expectFirstValues leaves the window open, so it is closed before the next case.
        closeWindow();
    }
}

}  // namespace
