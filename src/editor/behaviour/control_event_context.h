// What the handling of a control's report reaches: the editor object itself (its own refresh of a
// tag, the MIDI-settings dialogs, the frame), the effect, the window's controls and displays, and
// the editor state that outlives the window.
#pragma once

#include "control_event_editor.h"
#include "editor/display/central_display_view.h"
#include "editor/display/control_info_display.h"
#include "editor/display/delay_zoom.h"
#include "editor_link/effect_for_editor.h"
#include "editor_step_effects.h"
#include "held_arrows.h"
#include "editor/frame/product_controls.h"
#include "tap_solo_state.h"
#include "tap_tempo_pad.h"

struct ControlEventContext {
    ControlEventEditor& editor;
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
