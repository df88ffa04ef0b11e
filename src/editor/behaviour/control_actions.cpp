/*
 * Dispatches control reports by tag. run picks the action from the tag or its tag range. Each
 * action reads the current state from the effect through the context c, writes back through its
 * writer, and then redraws the affected tap row and bars where needed. Solo state, the held arrows
 * and the tap pad are reached through the context, so a solo started by one right click can be
 * ended by a later one. Row resets are table driven: the tag's offset from the first reset kick
 * selects the parameter family and the way every tap of that row is reset.
 */
#include "control_actions.h"

#include "controls/on_off_buttons.h"
#include "gui/core/cbutton_state.h"
#include "gui/core/ccontrol.h"
#include "model/param_tag.h"
#include "tap_row_views.h"
#include "timing_switch.h"

namespace {

constexpr float kNumeratorStep = 0.25f;  // five numerators
constexpr float kDenominatorStep = 0.083333336f;  // thirteen denominators
constexpr int32_t kLastPage = CentralDisplayView::kPages - 1;

// The delay range codes DelayZoom counts: the longest fixed span, one beat, the whole buffer.
constexpr float kLongestTimeRange = 5.0f;
constexpr float kBeatRange = DelayZoom::kBeatRange;
constexpr float kBufferRange = DelayZoom::kLastRange;

enum class ResetValue {
    zero,          // 0 on every tap
    knobDefault,   // each tap's knob's default value
    firstTapOnly,  // tap 1 on, the others off
    delay,         // no delay, each tap's fade restarted and its slider at the start
    driveOff,      // drive off, then drive before the filter
};

struct RowReset {
    int32_t tag;
    int32_t familyBase;
    ResetValue kind;
};

// Indexed by tag minus kResetOnOffKick, so the rows must follow the order of the reset kick tags.
constexpr RowReset kRowResetValues[] = {
    {kResetOnOffKick, kOnOffTap0, ResetValue::firstTapOnly},
    {kResetAmtKick, kAmtTap0, ResetValue::knobDefault},
    {kResetFBPostKick, kAmtPostTap0, ResetValue::zero},
    {kResetGainKick, kGainTap0, ResetValue::knobDefault},
    {kResetWidthKick, kWidthTap0, ResetValue::knobDefault},
    {kResetBalKick, kPanTap0, ResetValue::knobDefault},
    {kResetDelayKick, kDelayTimeTap0, ResetValue::delay},
    {kResetFilterOnKick, kActiveFilter0, ResetValue::zero},
    {kResetTypeKick, kTypeFilter0, ResetValue::zero},
    {kResetFreqtKick, kCutFilter0, ResetValue::knobDefault},
    {kResetResoKick, kResoBandFilter0, ResetValue::knobDefault},
    {kResetFGainKick, kGainFilter0, ResetValue::knobDefault},
    {kResetPhsKick, kPhaseFilter0, ResetValue::zero},
    {kResetSrcKick, kSourceFilter0, ResetValue::knobDefault},
    {kResetDepthKick, kDepthFilter0, ResetValue::knobDefault},
    {kResetDrvOnKick, kActiveDrv0, ResetValue::driveOff},
    {kResetDrvKick, kSaturationDrv0, ResetValue::knobDefault},
    {kResetRevOnKick, kActiveRev0, ResetValue::zero},
    {kResetRevKick, kDryWetRev0, ResetValue::knobDefault},
};

bool between(int32_t tag, int32_t first, int32_t last)
{
    return tag >= first && tag <= last;
}

// Whole bars in the delay buffer, as the engine counts them; saturated, so a NaN or a huge
// read-out cannot make an undefined conversion.
float wholeBars(float barsInBuffer)
{
    // The negated comparison also catches NaN, which fails every comparison.
    if (!(barsInBuffer >= 0.0f))
        return 0.0f;
    // Example: 3.7 bars gives 3; 200 gives 127.
    return barsInBuffer < 127.0f ? static_cast<float>(static_cast<int32_t>(barsInBuffer)) : 127.0f;
}

float inRangeCodes(float code)
{
    // Clamps a range code to 0..kBufferRange before it is written.
    return code < 0.0f ? 0.0f : (code > kBufferRange ? kBufferRange : code);
}

}  // namespace

bool ControlActions::handles(int32_t tag)
{
    return tag == kZoomDelay || tag == kNumMod || tag == kDenomMod || tag == kTapTempoPad ||
           between(tag, kOnOffTap0, kOnOffTap7) || between(tag, kZoomDelayPlus, kDelayTimeTap7Up) ||
           tag == kLCD_Left || tag == kLCD_Right || between(tag, kMIDILearnZeqNimbar, kResetRevKick);
}

bool ControlActions::run(int32_t tag, float value, int32_t buttons, uint32_t now)
{
    // Kick buttons report 1 and then 0, so press is true only for the press report.
    const bool press = value != 0.0f;
    if (between(tag, kOnOffTap0, kOnOffTap7)) {
        tapSwitch(tag, value, buttons);
    } else if (tag == kTapTempoPad) {
        // The pad's value is written as a user setting, and any running tap series ends.
        c.writes.automate(tag, value);
        c.tapPad.endSeries();
    } else if (tag == kNumMod || tag == kDenomMod) {
        if (press)
            lfoRatioStep(tag, buttons);
    } else if (tag == kZoomDelay || tag == kZoomDelayPlus || tag == kZoomDelayMinus) {
        delayRange(tag, value);
    } else if (tag == kCurrentTempoUp || tag == kCurrentTempoDown) {
        // The host's tempo rules in SYNC: the arrows step nothing and the display stays.
        if (c.effect.getEngineValue(kTimeTempoSync) >= kSyncTiming)
            return false;
        c.heldArrows.tempoArrow(tag, value, now);
    } else if (between(tag, kCurrentNoteDown, kCurrentNoteUp)) {
        c.heldArrows.noteArrow(tag, value, now);
    } else if (between(tag, kDelayTimeTap0Down, kDelayTimeTap7Up)) {
        c.heldArrows.delayArrow(tag, value, buttons, now);
    } else if (tag == kLCD_Left || tag == kLCD_Right) {
        turnPage(tag, value);
    } else if (tag == kMIDILearnZeqNimbar) {
        c.writes.setPlain(tag, value);
    } else if (between(tag, kMIDIResetZeqNimbar, kMIDISaveZeqNimbar)) {
        // The map buttons do nothing while MIDI learn is on.
        if (press && c.effect.getEngineValue(kMIDILearnZeqNimbar) == 0.0f)
            midiMapButton(tag);
    } else if (tag == kGraphDelay) {
        showGraphView(value);
    } else if (tag == kPanic) {
        if (press)
            panic();
    } else if (between(tag, kResetOnOffKick, kResetRevKick)) {
        resetRow(tag);
    }
    return true;
}

void ControlActions::tapSwitch(int32_t tag, float value, int32_t buttons)
{
    const int32_t tap = tag - kOnOffTap0;
    // Only the bare right button solos; a right click with a modifier acts like a left click.
    if (buttons != kRButton) {
        // Any other click ends a solo without giving the taps back.
        c.solo.tapsSoloed = false;
        c.writes.automate(tag, value);
        c.display.updateDelayGraph();
        redrawIfDirty(tapRowControls(c.controls, kOnOffTap0));
        redrawIfDirty(tapBars(c.controls, kOnOffTap0));
        return;
    }
    // The right button solos a tap that is on, or ends the solo with the taps as they were.
    if (c.effect.getEngineValue(tag) != 0.0f) {
        if (c.solo.tapsSoloed) {
            c.solo.tapsSoloed = false;
            // Every tap, the soloed one included, gets back the state saved when the solo began.
            for (int32_t i = 0; i < kTaps; ++i)
                c.writes.setPlain(kOnOffTap0 + i, c.solo.savedTapStates[i]);
        } else {
            c.solo.tapsSoloed = true;
            // All states are saved before any tap is muted, so the later restore gives back the
            // full pattern.
            for (int32_t i = 0; i < kTaps; ++i)
                c.solo.savedTapStates[i] = c.effect.getEngineValue(kOnOffTap0 + i);
            for (int32_t i = 0; i < kTaps; ++i) {
                if (i != tap)
                    c.writes.setPlain(kOnOffTap0 + i, 0.0f);
            }
        }
    }
    // The click toggled the switch itself; it shows the tap as the effect has it.
    const float state = c.effect.getEngineValue(tag);
    if (COnOffButtonRight* button = c.controls.tapOnButtons[tap])
        button->updateValue(state);
    if (CNewOnOffButton* lamp = c.controls.tapLamps[tap])
        lamp->updateValue(state);
}

void ControlActions::lfoRatioStep(int32_t tag, int32_t buttons)
{
    // The LFO rate follows the note ratio from now on.
    c.writes.setPlain(kSyncMod, 1.0f);
    const float step = tag == kNumMod ? kNumeratorStep : kDenominatorStep;
    float ratio = c.effect.getEngineValue(tag);
    // Ctrl with the left button alone steps down; any other press steps up. Both wrap: a numerator
    // of 0 stepped down gives -0.25 and becomes 1, and 1 stepped up gives 1.25 and becomes 0.
    if (buttons == (kLButton | kControl)) {
        ratio -= step;
        if (ratio < 0.0f)
            ratio = 1.0f;
    } else {
        ratio += step;
        if (ratio > 1.0f)
            ratio = 0.0f;
    }
    c.writes.setPlain(tag, ratio);
}

void ControlActions::delayRange(int32_t tag, float value)
{
    // Example in SYNC with 4 whole bars: Minus steps kBeatRange+3 to kBeatRange+4, and from there
    // to kBufferRange. Plus from kBufferRange comes back to kBeatRange+4 and then steps down to no
    // less than kBeatRange.
    const float bars = wholeBars(c.effect.getEngineValue(kBarInTime));
    const bool timeMode = c.effect.getEngineValue(kTimeTempoSync) == 0.0f;
    const float range = c.effect.getEngineValue(kZoomDelay);
    float code;
    if (tag == kZoomDelay) {
        // A click on the range display shows the longest range: every whole bar, or 8000 ms.
        code = timeMode ? kLongestTimeRange : bars + kBeatRange;
    } else if (value == 0.0f) {
        return;
    } else if (tag == kZoomDelayMinus) {
        if (timeMode)
            code = range + 1.0f < kLongestTimeRange ? range + 1.0f : kLongestTimeRange;
        else
            code = range + 1.0f < bars + kBeatRange + 1.0f ? range + 1.0f : kBufferRange;
    } else if (timeMode) {
        // In time mode Plus steps the code down by one, stopping at 0.
        code = range - 1.0f > 0.0f ? range - 1.0f : 0.0f;
    } else {
        code = range >= kBufferRange ? bars + kBeatRange : range - 1.0f;
        if (code < kBeatRange)
            code = kBeatRange;
    }
    // Bars high enough to push bars + kBeatRange past kBufferRange are written as kBufferRange.
    c.writes.setPlain(kZoomDelay, inRangeCodes(code));
}

void ControlActions::turnPage(int32_t tag, float value)
{
    // The release report changes no page but still refreshes the graph.
    if (value != 0.0f) {
        int32_t page = c.display.editPage() + (tag == kLCD_Right ? 1 : -1);
        if (page < 0)
            page = kLastPage;
        else if (page > kLastPage)
            page = 0;
        c.display.setEditPage(static_cast<int8_t>(page));
    }
    // The common ending's display of the arrow brings the page's bars in.
    c.display.updateDelayGraph();
}

void ControlActions::midiMapButton(int32_t tag)
{
    // Any tag in the map range other than reset and load saves.
    if (tag == kMIDIResetZeqNimbar)
        c.effect.resetMidiMap();
    else if (tag == kMIDILoadZeqNimbar)
        c.editor.loadMidiSettingsFile();
    else
        c.editor.saveMidiSettingsFile();
}

void ControlActions::showGraphView(float value)
{
    c.display.setGraphMode(value);
    c.display.showDelayGraph(value);
    c.writes.refreshDelayGraphs();
}

void ControlActions::panic()
{
    // Every feedback path silent before the engine flushes; the host is not told.
    for (int32_t tap = 0; tap < kTaps; ++tap) {
        c.writes.setPlain(kTapToFB0 + tap, 0.0f);
        c.writes.setPlain(kAmtTap0 + tap, 0.0f);
        c.writes.setPlain(kAmtPostTap0 + tap, 0.0f);
        c.writes.setPlain(kGainFB, 0.0f);
        c.writes.setPlain(kActiveFB, 0.0f);
    }
    c.effect.setPanic(true);
}

void ControlActions::resetRow(int32_t tag)
{
    // run routes only tags from kResetOnOffKick to kResetRevKick here, so the offset starts at 0.
    const RowReset& row = kRowResetValues[tag - kResetOnOffKick];
    const TapViews rowViews = tapRowControls(c.controls, row.familyBase);
    for (int32_t tap = 0; tap < kTaps; ++tap) {
        const int32_t parameter = row.familyBase + tap;
        CControl* view = rowViews[static_cast<size_t>(tap)];
        switch (row.kind) {
        case ResetValue::zero:
            c.writes.setPlain(parameter, 0.0f);
            break;
        case ResetValue::knobDefault:
            // A tap without a view keeps its value, because the default comes from the view.
            if (view)
                c.writes.setPlain(parameter, view->getDefaultValue());
            break;
        case ResetValue::firstTapOnly:
            c.writes.setPlain(parameter, tap == 0 ? 1.0f : 0.0f);
            break;
        case ResetValue::delay:
            c.writes.setPlain(parameter, 0.0f);
            // The view is set to the start and bounced, so it already shows the reset when the row
            // is redrawn below.
            c.effect.restartDelayFade(parameter);
            if (view) {
                view->setValue(0.0f);
                view->bounceValue();
            }
            break;
        case ResetValue::driveOff:
            c.writes.setPlain(parameter, 0.0f);
            // Turning drive off also writes 0 to each tap's pre/post parameter.
            c.writes.setPlain(kPrePostDrv0 + tap, 0.0f);
            break;
        }
    }
    redrawIfDirty(rowViews);
    redrawIfDirty(tapBars(c.controls, row.familyBase));
    // Only the drive row changes a second family, so only it redraws the pre/post row as well.
    if (row.kind == ResetValue::driveOff)
        redrawIfDirty(tapRowControls(c.controls, kPrePostDrv0));
}
