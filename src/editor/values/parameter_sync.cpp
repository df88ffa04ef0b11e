/*
 * Routes one changed tag to the window's controls that show it. sync first drops tags outside the
 * range and handles the four tags whose passed value counts. It then asks four handlers in turn
 * (master controls, per-tap families, page parameters, feedback) and stops at the first that
 * claims the tag; each handler reads the current value back from the effect by tag. Tap families
 * are found by their offset from a first tag through tapOf, and two tables map each family's first
 * tag to the controls of every tap. Switching a tap on clears the shared solo flag, whether the
 * window is open or not.
 */
#include "parameter_sync.h"

#include "controls/delay_graph.h"
#include "controls/filmstrip_knobs.h"
#include "controls/horizontal_bar_knob.h"
#include "controls/invisible_knob.h"
#include "controls/loop_buttons.h"
#include "controls/loop_selector.h"
#include "controls/loop_selector_with_list.h"
#include "controls/margin_bar_knob.h"
#include "controls/movie_bitmaps.h"
#include "controls/on_off_buttons.h"
#include "controls/switches.h"
#include "controls/vertical_bar_knobs.h"
#include "editor/display/digit_displays.h"
#include "model/param_tag.h"

namespace {

// The product controls' own silent setter.
template <class Control>
void update(Control* control, float value)
{
    // A null pointer means the window has no such control, and the value is dropped.
    if (control)
        control->updateValue(value);
}

// The kit's setter with the listener left out.
template <class Control>
void set(Control* control, float value)
{
    // Same null rule as update; knobs, selectors and drag areas go through this one, while
    // buttons, lamps, switches and bars go through update.
    if (control)
        control->setValue(value, false);
}

// A tap's index in the family that starts at first, or -1 when tag is not one of its eight.
int tapOf(int32_t tag, int32_t first)
{
    // Example with kTaps of eight and first = 40: tag 45 gives 5, while tag 48 and any tag below
    // 40 give -1.
    return tag >= first && tag < first + kTaps ? static_cast<int>(tag - first) : -1;
}

// The on/off buttons of the tap rows, one family of eight per parameter.
struct ButtonFamily {
    int32_t first;
    // A pointer to the member array in ProductControls, so one table serves the single controls
    // object; (controls.*buttons)[tap] picks a tap's button.
    CNewOnOffButton* (ProductControls::*buttons)[kTaps];
};

// Searched in order by syncTapFamilies; each family covers kTaps consecutive tags starting at its
// first.
constexpr ButtonFamily kButtonFamilies[] = {
    {kAmtPostTap0, &ProductControls::tapPostFeedbackButtons}, {kPhaseFilter0, &ProductControls::tapModPhaseButtons},
    {kActiveFilter0, &ProductControls::tapFilterOnButtons},   {kPrePostDrv0, &ProductControls::tapDrivePrePostButtons},
    {kActiveDrv0, &ProductControls::tapDriveOnButtons},       {kActiveRev0, &ProductControls::tapReverbOnButtons},
    {kLinkTap0, &ProductControls::tapLinkButtons},
};

// A parameter shown on an edit page: its knob in the tap row and its bar on the page, which
// reports under its own display tag.
struct PageFamily {
    int32_t parameter;
    int32_t display;
    // Given the controls and a tap index in 0..kTaps-1, these return that tap's knob or bar, which
    // may be null.
    CAnimKnob3* (*knob)(ProductControls&, int);
    CBarAnimKnob* (*bar)(ProductControls&, int);
};

// For each entry, syncPageParameter tries the parameter range first and then the display range;
// the first match ends the search.
const PageFamily kPageFamilies[] = {
    {kGainTap0, kGainTap0Display, [](ProductControls& c, int i) -> CAnimKnob3* { return c.tapGainKnobs[i]; },
     [](ProductControls& c, int i) -> CBarAnimKnob* { return c.gainBars[i]; }},
    {kWidthTap0, kWidthTap0Display, [](ProductControls& c, int i) -> CAnimKnob3* { return c.tapWidthKnobs[i]; },
     [](ProductControls& c, int i) -> CBarAnimKnob* { return c.widthBars[i]; }},
    {kPanTap0, kPanTap0Display, [](ProductControls& c, int i) -> CAnimKnob3* { return c.tapPanKnobs[i]; },
     [](ProductControls& c, int i) -> CBarAnimKnob* { return c.panBars[i]; }},
    {kCutFilter0, kCutFilter0Display, [](ProductControls& c, int i) -> CAnimKnob3* { return c.tapCutKnobs[i]; },
     [](ProductControls& c, int i) -> CBarAnimKnob* { return c.cutBars[i]; }},
    {kResoBandFilter0, kResoBandFilter0Display,
     [](ProductControls& c, int i) -> CAnimKnob3* { return c.tapResoKnobs[i]; },
     [](ProductControls& c, int i) -> CBarAnimKnob* { return c.resoBars[i]; }},
    {kGainFilter0, kGainFilter0Display, [](ProductControls& c, int i) -> CAnimKnob3* { return c.tapFilterGainKnobs[i]; },
     [](ProductControls& c, int i) -> CBarAnimKnob* { return c.filterGainBars[i]; }},
    {kSourceFilter0, kSourceFilter0Display,
     [](ProductControls& c, int i) -> CAnimKnob3* { return c.tapModSourceKnobs[i]; },
     [](ProductControls& c, int i) -> CBarAnimKnob* { return c.modSourceBars[i]; }},
    {kDepthFilter0, kDepthFilter0Display, [](ProductControls& c, int i) -> CAnimKnob3* { return c.tapModDepthKnobs[i]; },
     [](ProductControls& c, int i) -> CBarAnimKnob* { return c.modDepthBars[i]; }},
    {kSaturationDrv0, kSaturationDrv0Display,
     [](ProductControls& c, int i) -> CAnimKnob3* { return c.tapDriveKnobs[i]; },
     [](ProductControls& c, int i) -> CBarAnimKnob* { return c.driveBars[i]; }},
    {kDryWetRev0, kDryWetRev0Display, [](ProductControls& c, int i) -> CAnimKnob3* { return c.tapReverbKnobs[i]; },
     [](ProductControls& c, int i) -> CBarAnimKnob* { return c.reverbBars[i]; }},
    {kAmtTap0, kAmtTap0Display, [](ProductControls& c, int i) -> CAnimKnob3* { return c.tapFeedbackKnobs[i]; },
     [](ProductControls& c, int i) -> CBarAnimKnob* { return c.feedbackBars[i]; }},
};

}  // namespace

// Only stores references, so every object passed in must outlive this one.
ParameterSync::ParameterSync(ProductControls& productControls, EffectForEditor& services, DelayZoom& delayZoom,
                             CentralDisplayView& centralDisplay, TapTempoPad& pad, LevelMeters& levelMeters,
                             TapSoloState& soloState)
    : controls(productControls),
      effect(services),
      zoom(delayZoom),
      display(centralDisplay),
      tapPad(pad),
      meters(levelMeters),
      solo(soloState)
{
}

void ParameterSync::sync(int32_t tag, float value, uint32_t now)
{
    // Negative tags and any tag above kMIDIEvents stop here, before any control is touched or the
    // engine is read.
    if (tag < 0 || tag > kMIDIEvents)
        return;
    switch (tag) {
    // These four use the passed value instead of the engine's; the tap pad also takes the current
    // time.
    case kTapPad: tapPad.tap(value, now); return;
    case kMeterMode: syncMeterMode(value); return;
    case kMIDILearnZeqNimbar: update(controls.learnButton, value); return;
    case kMIDIEvents: update(controls.midiLamp, value); return;
    default: break;
    }
    // Each handler returns whether it claimed the tag, so the chain stops at the first match; a
    // tag that none of them claims changes nothing.
    if (!syncMaster(tag) && !syncTapFamilies(tag) && !syncPageParameter(tag))
        syncFeedback(tag);
}

bool ParameterSync::syncMaster(int32_t tag)
{
    ProductControls& c = controls;
    // The read is deferred: the engine is asked only in a matched case, and an unmatched tag falls
    // to default without any read.
    const auto engine = [&] { return effect.getEngineValue(tag); };
    switch (tag) {
    case kOnOff: update(c.powerButton, engine()); break;
    case kInputGain: set(c.inputGainKnob, engine()); break;
    case kOutputGain: set(c.outputGainKnob, engine()); break;
    case kOutputMix: set(c.mixKnob, engine()); break;
    case kTimeTempoSync: update(c.timingModeSwitch, engine()); break;
    case kCurrentTempo: {
        const float tempo = engine();
        set(c.tempoDragArea, tempo);
        // Every tap's delay slider is re-placed from the engine's shown delays, not just one
        // tap's.
        refreshDelaySliders();
        showTempoDigits(c, tempo);
        break;
    }
    case kCurrentNote: {
        const float note = engine();
        set(c.noteDragArea, note);
        refreshDelaySliders();
        showNoteDigits(c, note);
        break;
    }
    case kZoomDelay:
    case kZoomDelayPlus:
    // Any of the three zoom tags rebuilds the range from the engine's zoom, maximum delay and
    // bar-in-time.
    case kZoomDelayMinus: syncDelayRange(); break;
    case kFreqMod: {
        const float rate = engine();
        set(c.modFreqDragArea, rate);
        showModFreqDigits(c, rate);
        break;
    }
    case kPhaseMod: update(c.lfoPhaseBar, engine()); break;
    case kSourceMod: set(c.envelopeSourceSelector, engine()); break;
    case kSpeedMod: update(c.envelopeSpeedBar, engine()); break;
    case kSynchroMod: update(c.lfoSyncButton, engine()); break;
    case kWaveMod: update(c.lfoWaveSwitch, engine()); break;
    case kActiveMod: update(c.lfoOnButton, engine()); break;
    case kModeRev: update(c.reverbModeSwitch, engine()); break;
    case kTypeRev: update(c.reverbTypeSwitch, engine()); break;
    case kDampRev: set(c.reverbDampKnob, engine()); break;
    case kAmtRev: set(c.reverbAmountKnob, engine()); break;
    case kActiveRev: update(c.reverbOnButton, engine()); break;
    case kVARiationRev: update(c.reverbVariationButton, engine()); break;
    case kTapTempoPad: update(c.tapTempoPadSwitch, engine()); break;
    default: return false;
    }
    return true;
}

bool ParameterSync::syncTapFamilies(int32_t tag)
{
    // A delay-time tag moves only its own tap's slider, but refreshGraphPositions re-places all
    // eight graphs.
    if (const int tap = tapOf(tag, kDelayTimeTap0); tap >= 0) {
        refreshDelaySlider(tap);
        refreshGraphPositions();
        return true;
    }
    if (const int tap = tapOf(tag, kTypeFilter0); tap >= 0) {
        set(controls.tapFilterTypeSelectors[tap], effect.getEngineValue(tag));
        return true;
    }
    // The on/off family gets its own routine because it also touches the lamps, the slider, the
    // graphs and the solo state.
    if (const int tap = tapOf(tag, kOnOffTap0); tap >= 0) {
        syncTapOnOff(tap);
        return true;
    }
    // In the one-tap feedback mode choosing a tap switches the others off: all eight follow.
    if (tapOf(tag, kTapToFB0) >= 0) {
        for (int tap = 0; tap < kTaps; ++tap)
            update(controls.tapToFeedbackButtons[tap], effect.getEngineValue(kTapToFB0 + tap));
        // The graphs draw each tap's feedback state too.
        display.updateDelayGraph();
        return true;
    }
    // Checked only after the four families above; the first family whose range holds the tag sets
    // that tap's button to the engine's value.
    for (const ButtonFamily& family : kButtonFamilies) {
        if (const int tap = tapOf(tag, family.first); tap >= 0) {
            update((controls.*family.buttons)[tap], effect.getEngineValue(tag));
            return true;
        }
    }
    return false;
}

void ParameterSync::syncTapOnOff(int tap)
{
    // One engine read drives both the tap's button and its lamp.
    const float on = effect.getEngineValue(kOnOffTap0 + tap);
    update(controls.tapOnButtons[tap], on);
    update(controls.tapLamps[tap], on);
    // The slider's value stays the same; it is only marked for redraw.
    if (CFocusHorizintalKnob* slider = controls.delayTimeBars[tap])
        slider->setDirty(true);
    // The graphs draw each tap's on state too.
    display.updateDelayGraph();
    // Comes last, after the controls have followed, and may clear the solo flag.
    endSoloIfSwitchedOn(tap);
}

void ParameterSync::followWithoutWindow(int32_t tag)
{
    // Only on/off tags have any effect here; every other tag is ignored while the window is
    // closed.
    if (const int tap = tapOf(tag, kOnOffTap0); tap >= 0)
        endSoloIfSwitchedOn(tap);
}

void ParameterSync::endSoloIfSwitchedOn(int tap)
{
    // Any nonzero engine value counts as on; switching a tap off never touches the flag, and a
    // flag already cleared stays cleared.
    if (solo.tapsSoloed && effect.getEngineValue(kOnOffTap0 + tap) != 0.0f)
        solo.tapsSoloed = false;
}

bool ParameterSync::syncPageParameter(int32_t tag)
{
    for (const PageFamily& family : kPageFamilies) {
        // Example: tag kPanTap0Display + 2 misses the pan parameter range, hits the display range
        // with tap 2, and the value is then read from kPanTap0 + 2.
        int tap = tapOf(tag, family.parameter);
        if (tap < 0)
            tap = tapOf(tag, family.display);
        if (tap < 0)
            continue;
        // Read from the parameter's tag even when the display tag arrived, so the knob and the bar
        // both show the parameter's value.
        const float value = effect.getEngineValue(family.parameter + tap);
        set(family.knob(controls, tap), value);
        update(family.bar(controls, tap), value);
        // Bars of every page stay current; the graphs draw whichever page is selected.
        display.updateDelayGraph();
        return true;
    }
    return false;
}

bool ParameterSync::syncFeedback(int32_t tag)
{
    ProductControls& c = controls;
    // Read before the switch, so a tag that no case claims still costs one engine read before
    // false is returned.
    const float value = effect.getEngineValue(tag);
    switch (tag) {
    case kModeFB:
        update(c.feedbackModeButton, value);  // the raw mode 0, 1 or 2
        // The mode decides what the feedback switch and source read: off, or no source, in some.
        update(c.feedbackOnButton, effect.getEngineValue(kActiveFB));
        set(c.feedbackSelector, effect.getEngineValue(kSelectFB));
        break;
    case kSelectFB: set(c.feedbackSelector, value); break;
    case kGainFB: set(c.feedbackGainKnob, value); break;
    case kPanRFB: set(c.feedbackPanRightKnob, value); break;
    case kPanLFB: set(c.feedbackPanLeftKnob, value); break;
    case kLinkPanFB: update(c.feedbackPanLinkButton, value); break;
    case kTypeFilterFB: set(c.feedbackFilterTypeSelector, value); break;
    case kCutFilterFB: set(c.feedbackCutKnob, value); break;
    case kResoBandFilterFB: set(c.feedbackResoKnob, value); break;
    case kSourceFilterFB: set(c.feedbackModSourceKnob, value); break;
    case kDepthFilterFB: set(c.feedbackModDepthKnob, value); break;
    case kActiveFilterFB: update(c.feedbackFilterOnButton, value); break;
    case kSaturationDrvFB: set(c.feedbackDriveKnob, value); break;
    case kActiveDrvFB: update(c.feedbackDriveOnButton, value); break;
    case kActiveFB: update(c.feedbackOnButton, value); break;
    default: return false;
    }
    return true;
}
