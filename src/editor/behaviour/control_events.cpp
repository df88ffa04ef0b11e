#include "control_events.h"

#include <algorithm>
#include <cmath>

#include "controls/invisible_knob.h"
#include "controls/margin_bar_knob.h"
#include "controls/movie_bitmaps.h"
#include "controls/on_off_buttons.h"
#include "editor/frame/edit_state_frame.h"
#include "gui/core/cbutton_state.h"
#include "gui/core/ccontrol.h"
#include "model/control_tag_fold.h"
#include "model/param_tag.h"
#include "platform/services.h"
#include "tap_row_views.h"
#include "timing_switch.h"

namespace {

constexpr int32_t kLeftShift = kLButton | kShift;
constexpr int32_t kLeftAlt = kLButton | kAlt;

enum class Link {
    change,  // linked taps move by the same amount (the same value with left + Shift)
    phase,   // the change rule, kept off only by exactly left + Alt
    value,   // linked taps take the same value, kept off only by exactly left + Alt
};

struct TapFamily {
    int32_t base;
    Link link;
    int8_t page;  // the edit page that shows the family's bars, -1 for none
};

constexpr TapFamily kFamilies[] = {
    {kAmtTap0, Link::change, 10},        {kAmtPostTap0, Link::value, -1},
    {kGainTap0, Link::change, 0},        {kWidthTap0, Link::change, 1},
    {kPanTap0, Link::change, 2},         {kTypeFilter0, Link::value, -1},
    {kCutFilter0, Link::change, 3},      {kResoBandFilter0, Link::change, 4},
    {kGainFilter0, Link::change, 5},     {kSourceFilter0, Link::change, 6},
    {kDepthFilter0, Link::change, 7},    {kPhaseFilter0, Link::phase, -1},
    {kActiveFilter0, Link::value, -1},   {kPrePostDrv0, Link::value, -1},
    {kSaturationDrv0, Link::change, 8},  {kActiveDrv0, Link::value, -1},
    {kDryWetRev0, Link::change, 9},      {kActiveRev0, Link::value, -1},
};

const TapFamily* familyOf(int32_t parameter)
{
    for (const TapFamily& family : kFamilies) {
        if (parameter >= family.base && parameter < family.base + kTaps)
            return &family;
    }
    return nullptr;
}

// At most 1, then at least 0; a NaN becomes 0.
float clamped(float value)
{
    if (value > 1.0f)
        value = 1.0f;
    return value >= 0.0f ? value : 0.0f;
}

void redrawIfDirty(CNewMovieBitmap* const (&digits)[kDigits])
{
    for (CNewMovieBitmap* digit : digits) {
        if (digit && digit->isDirty())
            digit->invalid();
    }
}

bool isLinked(EffectForEditor& effect, int32_t tap)
{
    return effect.getEngineValue(kLinkTap0 + tap) != 0.0f;
}

}  // namespace

void ControlEvents::valueChanged(CControl& control)
{
    const int32_t tag = control.getTag();
    if (tag < 0 || tag >= kZeqNimbar || !c.editor.getEditFrame())
        return;
    const int32_t buttons = buttonState();
    if (c.effect.getEngineValue(kMIDILearnZeqNimbar) != 0.0f)
        learn(tag);
    else if (!dispatch(tag, control.getValue(), buttons))
        return;
    commonEnding(tag);
}

int32_t ControlEvents::buttonState() const
{
    return c.editor.getEditFrame()->getGestureButtons();
}

void ControlEvents::learn(int32_t tag)
{
    // The clicked control goes back to the effect's value: it named a parameter, it set none.
    c.editor.setParameter(tag, c.effect.getEngineValue(tag));
    c.effect.learnControl(tag);
    // The graph view is the editor's own state, which no parameter refresh brings back.
    if (tag == kGraphDelay && c.controls.graphButton)
        c.controls.graphButton->updateValue(c.display.graphMode());
}

bool ControlEvents::dispatch(int32_t tag, float value, int32_t buttons)
{
    if (ControlActions::handles(tag))
        return actions.run(tag, value, buttons, platform::services().clock->tickCountMs());
    if (tag >= kDelayTimeTap0 && tag <= kDelayTimeTap7) {
        delaySlider(tag, value, buttons);
    } else if (familyOf(tag)) {
        tapFamily(tag, value, buttons);
    } else if (tag == kPanRFB || tag == kPanLFB) {
        panPair(tag, value);
    } else if (tag >= kGainTap0Display && tag <= kDryWetRev7Display) {
        bar(tag, value);
    } else if (tag == kTapPad) {
        c.tapPad.tap(value, platform::services().clock->tickCountMs());
    } else if (tag == kMeterMode) {
        // No host parameter: the host is never told about it.
        c.writes.setPlain(tag, value);
    } else if (tag == kCurrentTempo) {
        tempoDragArea(value);
    } else if (tag >= 0 && tag < kNumParams && tag != kSyncMod) {
        c.writes.automate(tag, value);
        if (tag == kTimeTempoSync) {
            c.writes.refreshDelayControls();
        } else if (tag == kCurrentNote) {
            c.writes.refreshDelayGraphs();
            redrawIfDirty(c.controls.noteDigits);
        } else if (tag == kFreqMod) {
            redrawIfDirty(c.controls.modFreqDigits);
        } else if (tag == kModeFB || (tag >= kTapToFB0 && tag <= kTapToFB7)) {
            c.display.updateDelayGraph();
        }
    }
    return true;
}

void ControlEvents::tempoDragArea(float value)
{
    // The host's tempo rules in SYNC: the drag area snaps back to it.
    if (c.effect.getEngineValue(kTimeTempoSync) < kSyncTiming)
        c.writes.automate(kCurrentTempo, value);
    c.writes.refreshDelayControls();
    if (c.controls.tempoDragArea)
        c.controls.tempoDragArea->setValue(c.effect.getEngineValue(kCurrentTempo));
    redrawIfDirty(c.controls.tempoDigits);
}

void ControlEvents::tapFamily(int32_t tag, float value, int32_t buttons)
{
    const TapFamily& family = *familyOf(tag);
    const int32_t tap = tag - family.base;
    const float change = value - c.effect.getEngineValue(tag);
    const bool knob = family.link == Link::change;
    if (knob) {
        c.display.setEditPage(family.page);
    } else if (family.link == Link::value) {
        c.writes.automate(tag, value);
    }
    const bool suppressed = knob ? (buttons & kAlt) != 0 : buttons == kLeftAlt;
    if (isLinked(c.effect, tap) && !suppressed) {
        for (int32_t k = 0; k < kTaps; ++k) {
            if (k == tap || !isLinked(c.effect, k))
                continue;
            const int32_t linked = family.base + k;
            if (family.link == Link::value || buttons == kLeftShift)
                c.writes.automate(linked, value);
            else
                c.writes.automate(linked, clamped(c.effect.getEngineValue(linked) + change));
        }
    }
    if (family.link != Link::value)
        c.writes.automate(tag, value);
    if (knob) {
        c.display.selectEditPage(family.page, c.display.graphMode());
        c.display.updateDelayGraph();
        redrawIfDirty(tapBars(c.controls, family.base));
    }
    redrawIfDirty(tapRowControls(c.controls, family.base));
}

void ControlEvents::delaySlider(int32_t tag, float value, int32_t buttons)
{
    const int32_t tap = tag - kDelayTimeTap0;
    c.effect.restartDelayFade(tag);
    const float before = c.effect.getEngineValue(kDelayDisplay0 + tap);
    // The slider spans the delay range; the parameter is a share of the whole buffer, which the
    // host must never see outside 0..1.
    const float delay = clamped(value / c.zoom.delayScale());
    // Plain first: the effect fits the delay to the note value, and the links follow the result.
    c.writes.setPlain(tag, delay);
    const float after = c.effect.getEngineValue(kDelayDisplay0 + tap);
    const float change = after - before;
    const float ratio = before == 0.0f ? 1.0f : after / before;
    c.writes.refreshDelaySlider(tap);
    if (isLinked(c.effect, tap) && (buttons & kAlt) == 0) {
        const bool additive = c.effect.getEngineValue(kTimeTempoSync) != 0.0f || buttons == kLeftShift;
        for (int32_t k = 0; k < kTaps; ++k) {
            if (k == tap || !isLinked(c.effect, k))
                continue;
            const int32_t linked = kDelayTimeTap0 + k;
            const float shown = c.effect.getEngineValue(kDelayDisplay0 + k);
            if (additive)
                c.writes.automate(linked, clamped(shown + change));
            else if (c.effect.getEngineValue(linked) == 0.0f)
                c.writes.automate(linked, after);  // a tap at zero delay joins the moved one
            else
                c.writes.automate(linked, clamped(shown * ratio));
            c.effect.restartDelayFade(linked);
            c.writes.refreshDelaySlider(k);
        }
    }
    c.writes.automate(tag, delay);
}

void ControlEvents::panPair(int32_t tag, float value)
{
    const int32_t other = tag == kPanRFB ? kPanLFB : kPanRFB;
    const float change = value - c.effect.getEngineValue(tag);
    const float otherBefore = c.effect.getEngineValue(other);
    c.writes.automate(tag, value);
    if (c.effect.getEngineValue(kLinkPanFB) != 0.0f)
        c.writes.automate(other, clamped(otherBefore + change));
}

void ControlEvents::bar(int32_t tag, float value)
{
    // A bar stands for its parameter and never moves linked taps.
    const int32_t parameter = foldControlTag(tag);
    c.writes.automate(parameter, value);
    const TapFamily* family = familyOf(parameter);
    if (!family)
        return;
    c.display.setEditPage(family->page);
    c.display.selectEditPage(family->page, c.display.graphMode());
    c.display.updateDelayGraph();
    redrawIfDirty(tapRowControls(c.controls, family->base));
}

void ControlEvents::commonEnding(int32_t tag)
{
    redrawIfDirty(tapRowControls(c.controls, kDelayTimeTap0));
    c.info.showControlInfo(tag);
}
