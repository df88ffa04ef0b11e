// The modulation section: the LFO and the envelope follower, right of the edit-page bars. Both
// views of the central display show it, so every control goes into the frame at once. The window's
// close empties every pointer, so each open makes the controls anew.
#include "control_placement.h"
#include "controls/horizontal_bar_knob.h"
#include "controls/invisible_knob.h"
#include "controls/kick_buttons.h"
#include "controls/loop_selector.h"
#include "controls/movie_bitmaps.h"
#include "controls/on_off_buttons.h"
#include "controls/switches.h"
#include "editor/display/digit_displays.h"
#include "layout_context.h"
#include "model/param_tag.h"

namespace {

constexpr int32_t kWaveforms = 5;
constexpr int32_t kBarFrames = 37;
constexpr float kBarZoom = 10.0f;
constexpr int32_t kEnvelopeSources = 10;
constexpr float kFreqWheelStep = 0.025f;

void addOnOffButton(LayoutContext& c, CNewOnOffButton*& button, CCoord left, int32_t tag, int32_t picture)
{
    button = makeOnPicture<CNewOnOffButton>(c, {left, 40, picture, 2}, tag, kOnOffReportsFirst);
    button->setDefaultValue(0.0f);
    button->updateValue(c.engineValue(tag));
    c.added(button);
}

// The note buttons only step; they show their released frame.
void addNoteButton(LayoutContext& c, CNewKickButton*& button, CCoord left, int32_t tag, int32_t picture)
{
    button = makeOnPicture<CNewKickButton>(c, {left, 75, picture, 2}, tag);
    c.added(button);
}

// The LFO rate's four digits, two before the point and two after; the background draws the point
// in the gap between the runs. Index 0 is the rightmost digit; they are made left to right and
// stay blank until the rate is written into them.
void addFrequencyDigits(LayoutContext& c)
{
    const CCoord lefts[kDigits] = {612, 606, 598, 592};
    for (int32_t i = kDigits - 1; i >= 0; --i) {
        c.controls.modFreqDigits[i] =
            c.added(makeShowingStrip(c, {lefts[i], 67, 185, kDigitFrames}, kFreqMod, kBlankDigit));
    }
}

void addBar(LayoutContext& c, CBarHorizintalKnob*& bar, CCoord top, int32_t tag, int32_t picture)
{
    bar = makeOnPicture<CBarHorizintalKnob>(c, {568, top, picture, kBarFrames}, tag);
    bar->setDefaultValue(0.5f);
    bar->setZoomFactor(kBarZoom);
    bar->updateValue(c.engineValue(tag));
    c.added(bar);
}

}  // namespace

void layoutModulationSection(LayoutContext& c)
{
    ProductControls& controls = c.controls;
    addOnOffButton(c, controls.lfoOnButton, 565, kActiveMod, 169);
    addOnOffButton(c, controls.lfoSyncButton, 617, kSynchroMod, 187);

    controls.lfoWaveSwitch = makeOnPicture<CNewHorizontalSwitch>(c, {565, 53, 191, kWaveforms}, kWaveMod);
    controls.lfoWaveSwitch->setDefaultValue(0.0f);
    controls.lfoWaveSwitch->updateValue(c.engineValue(kWaveMod));
    c.added(controls.lfoWaveSwitch);

    addNoteButton(c, controls.lfoNumeratorButton, 565, kNumMod, 158);
    addNoteButton(c, controls.lfoDenominatorButton, 633, kDenomMod, 189);

    addFrequencyDigits(c);
    controls.modFreqDragArea = new CInvisableKnob(CRect(576, 67, 633, 86), c.listener, kFreqMod);
    controls.modFreqDragArea->setDefaultValue(0.5f);
    controls.modFreqDragArea->setValue(c.engineValue(kFreqMod), false);
    controls.modFreqDragArea->setWheelStep(kFreqWheelStep);
    c.added(controls.modFreqDragArea);
    showModFreqDigits(controls, c.engineValue(kFreqMod));

    addBar(c, controls.lfoPhaseBar, 96, kPhaseMod, 182);
    addBar(c, controls.envelopeSpeedBar, 119, kSpeedMod, 183);

    controls.envelopeSourceSelector =
        makeOnPicture<CZeqNimbarLoopSelector>(c, {615, 134, 186, kEnvelopeSources}, kSourceMod, kEnvelopeSources);
    controls.envelopeSourceSelector->setDefaultValue(0.0f);
    controls.envelopeSourceSelector->setValue(c.engineValue(kSourceMod), false);
    c.added(controls.envelopeSourceSelector);
}
