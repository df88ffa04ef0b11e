// The product window's periodic housekeeping, run by the editor's idle on the GUI thread while
// the window is open: a filter list the mouse has left closes, the central display follows the
// control under the mouse (its texts held back for two seconds after a mapped controller moved a
// parameter), a tap series ends, the host's tempo reaches the delay controls in SYNC timing, held
// arrows repeat, the meters and lamps move. Every wait is measured in ticks, never in calls.
#pragma once

#include <cstdint>

#include "editor/display/control_info_display.h"
#include "editor_link/effect_for_editor.h"
#include "editor/behaviour/held_arrows.h"
#include "level_meters.h"
#include "editor/frame/product_controls.h"
#include "editor/behaviour/tap_tempo_pad.h"

class NewFrame;

class EditorIdle {
public:
    // What the idle asks of the window it works in.
    class Window {
    public:
        virtual ~Window() = default;
        // The tag of the control under the mouse, -1 for none.
        virtual int32_t controlUnderMouse() const = 0;
        // Brings the controls of the tag to the engine's value, as a change from elsewhere does.
        virtual void refreshTag(int32_t tag) = 0;
    };

    EditorIdle(ProductControls& controls, EffectForEditor& effect, ControlInfoDisplay& info, HeldArrows& arrows,
               TapTempoPad& tapPad, LevelMeters& meters);

    // A new window shows the title and the about line until a control is hovered; a control
    // already under the mouse counts as hovered.
    void windowOpened();
    // controllerTick: when a mapped controller last set a parameter. midiLampJustLit: this pass lit
    // the MIDI lamp after the frame had drawn, so it stays lit until a later pass, which the
    // frame draws first; otherwise an event older than the lamp's hold would never show.
    void run(NewFrame& frame, Window& window, uint32_t controllerTick, uint32_t now, bool midiLampJustLit);

    int32_t shownTag() const { return infoTag; }

private:
    void closeLeftLists(NewFrame& frame, int32_t buttons);
    void followHover(Window& window, bool learning);
    void followHostTempo(Window& window, float timing, float tempo);
    void darkenMidiLamp(uint32_t now);

    ProductControls& controls;
    EffectForEditor& effect;
    ControlInfoDisplay& info;
    HeldArrows& arrows;
    TapTempoPad& tapPad;
    LevelMeters& meters;
    // No control has this tag: the next hover evaluation differs from it whatever it finds.
    static constexpr int32_t kNoHoverSeen = INT32_MIN;
    int32_t infoTag;
    int32_t lastHoverTag;
    float lastSyncTempo = 0.0f;
};
