// What the handling of a control's report reaches: the editor object itself (its own refresh of a
// tag, the MIDI-settings dialogs, the frame), the effect, the window's controls and displays, and
// the editor state that outlives the window.
#pragma once

#include "central_display_view.h"
#include "control_info_display.h"
#include "delay_zoom.h"
#include "editor_link/effect_for_editor.h"
#include "editor_step_effects.h"
#include "held_arrows.h"
#include "product_controls.h"
#include "tap_solo_state.h"
#include "tap_tempo_pad.h"

class ZeqNimbarEditor;

struct ControlEventContext {
    ZeqNimbarEditor& editor;
    EffectForEditor& effect;
    // Parameter writes (automated ones also tell the host) and the delay controls' refreshes.
    EditorStepEffects& writes;
    ProductControls& controls;
    CentralDisplayView& display;
    const DelayZoom& zoom;
    ControlInfoDisplay& info;
    HeldArrows& heldArrows;
    TapTempoPad& tapPad;
    TapSoloState& solo;
};
