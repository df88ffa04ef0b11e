// The master section and reverb: power, the three master knobs, the tap pad with its mode switch,
// and the six reverb controls. All of them are in the frame in both views of the display.
#include "control_placement.h"
#include "layout_context.h"
#include "model/param_tag.h"

void layoutMasterSection(LayoutContext& context)
{
    ProductControls& controls = context.controls;

    placeOnOffButton(context, controls.powerButton, 46, 21, kOnOff, 197, 0.0f);
    placeKnob(context, controls.inputGainKnob, 45, 117, kInputGain, 196, 0.5f);
    placeKnob(context, controls.outputGainKnob, 145, 117, kOutputGain, 237, 0.5f);
    // Made after the output knob, though it stands between the two others.
    placeKnob(context, controls.mixKnob, 97, 117, kOutputMix, 195, 0.5f);

    // The tap handling lights the pad by changing its picture.
    placeKickButton(context, controls.tapPadButton, 766, 21, kTapPad, 219);
    placeTwoWaySwitch(context, controls.tapTempoPadSwitch, 724, 44, kTapTempoPad, 221);

    placeOnOffButton(context, controls.reverbVariationButton, 717, 92, kVARiationRev, 248);
    placeOnOffButton(context, controls.reverbOnButton, 681, 92, kActiveRev, 208);
    placeTwoWaySwitch(context, controls.reverbModeSwitch, 717, 124, kModeRev, 207);
    placeTwoWaySwitch(context, controls.reverbTypeSwitch, 679, 124, kTypeRev, 209);
    placeKnob(context, controls.reverbDampKnob, 753, 125, kDampRev, 205, 0.125f);
    placeKnob(context, controls.reverbAmountKnob, 790, 125, kAmtRev, 206, 0.5f);
}
