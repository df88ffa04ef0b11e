#include "editor_idle.h"

#include "controls/loop_selector_with_list.h"
#include "controls/movie_bitmaps.h"
#include "editor/frame/edit_state_frame.h"
#include "editor/display/midi_info_display.h"
#include "editor/behaviour/timing_switch.h"
#include "model/param_tag.h"

namespace {

constexpr uint32_t kControllerHold = 2000;
constexpr uint32_t kMidiLampHold = 100;

}  // namespace

EditorIdle::EditorIdle(ProductControls& productControls, EffectForEditor& effectServices, ControlInfoDisplay& centralInfo,
                       HeldArrows& heldArrows, TapTempoPad& pad, LevelMeters& levelMeters)
    : controls(productControls),
      effect(effectServices),
      info(centralInfo),
      arrows(heldArrows),
      tapPad(pad),
      meters(levelMeters),
      infoTag(kZeqNimbar),
      lastHoverTag(kZeqNimbar)
{
}

void EditorIdle::windowOpened()
{
    infoTag = kZeqNimbar;
    // The new text lines start blank: the first pass shows what is under the mouse, the
    // controller assignment while learning, even when the mouse has not moved since the close.
    lastHoverTag = kNoHoverSeen;
}

void EditorIdle::run(NewFrame& frame, Window& window, uint32_t controllerTick, uint32_t now, bool midiLampJustLit)
{
    // One snapshot: later steps use these even where an earlier step changed the parameter.
    const CButtonState state = frame.getCurrentMouseButtons();
    const int32_t buttons = state.getButtonState() | state.getModifierState();
    const float tempo = effect.getEngineValue(kCurrentTempo);
    const bool learning = effect.getEngineValue(kMIDILearnZeqNimbar) != 0.0f;
    const float timing = effect.getEngineValue(kTimeTempoSync);
    const float meterMode = effect.getEngineValue(kMeterMode);

    closeLeftLists(frame, buttons);
    // Texts stay put while a mapped controller moves a parameter.
    if (now - controllerTick > kControllerHold) {
        followHover(window, learning);
        if (!learning)
            info.showControlInfo(infoTag);
    }
    tapPad.checkEnd(now);
    followHostTempo(window, timing, tempo);
    arrows.repeat(now, buttons);
    meters.update(meterMode, now);
    if (!midiLampJustLit)
        darkenMidiLamp(now);
}

void EditorIdle::closeLeftLists(NewFrame& frame, int32_t buttons)
{
    CPoint where;
    frame.getCurrentMouseLocation(where);
    auto closeIfLeft = [&](CZeqNimbarLoopSelectorWithList* selector) {
        // A list opened by a click stays open while the mouse wanders off with no button down.
        if (selector && !selector->getViewSize().pointInside(where) &&
            (buttons != 0 || frame.getLastTag() != selector->getTag()))
            selector->looseFocus();
    };
    for (CZeqNimbarLoopSelectorWithList* selector : controls.tapFilterTypeSelectors)
        closeIfLeft(selector);
    closeIfLeft(controls.feedbackFilterTypeSelector);
}

void EditorIdle::followHover(Window& window, bool learning)
{
    int32_t hovered = window.controlUnderMouse();
    // Leaving the logo for an empty spot keeps the title running.
    if (hovered < 0 && infoTag == kZeqNimbar) {
        hovered = kZeqNimbar;
    } else if (hovered < -1 || hovered > kZeqNimbar) {
        // The preset strip's tags leave the central display alone.
        lastHoverTag = hovered;
        return;
    }
    if (hovered != lastHoverTag) {
        if (learning)
            showMidiInfo(controls, effect, hovered);
        else
            info.showControlInfo(hovered);
        infoTag = hovered;
    }
    lastHoverTag = hovered;
}

void EditorIdle::followHostTempo(Window& window, float timing, float tempo)
{
    if (!(timing > kSyncTiming) || tempo == lastSyncTempo)
        return;
    for (int32_t tap = 0; tap < kTaps; ++tap)
        window.refreshTag(kDelayTimeTap0 + tap);
    lastSyncTempo = tempo;
    window.refreshTag(kCurrentTempo);
}

void EditorIdle::darkenMidiLamp(uint32_t now)
{
    if (controls.midiLamp && now - effect.lastMidiEventTick() > kMidiLampHold)
        controls.midiLamp->updateValue(0.0f);
}
