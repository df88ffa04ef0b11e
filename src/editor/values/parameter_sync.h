// Brings the window's controls of one tag up to date after its value changed somewhere else: the
// host, MIDI, a preset, the engine itself, or another control of the same tag. Values are read
// from the effect and pushed with setters that never report, so nothing here reaches the editor's
// listener, the effect or the host again (the tap pad's series aside, which sets the tempo).
// GUI thread only, and only while the window is open; controls the window lacks are skipped.
#pragma once

#include <cstdint>

#include "editor/display/central_display_view.h"
#include "editor/display/delay_zoom.h"
#include "editor_link/effect_for_editor.h"
#include "level_meters.h"
#include "editor/frame/product_controls.h"
#include "editor/behaviour/tap_solo_state.h"
#include "editor/behaviour/tap_tempo_pad.h"

class ParameterSync {
public:
    ParameterSync(ProductControls& controls, EffectForEditor& effect, DelayZoom& zoom, CentralDisplayView& display,
                  TapTempoPad& tapPad, LevelMeters& meters, TapSoloState& solo);

    // The controls of tag follow the engine. value counts only for the tap pad (press or release,
    // at now), the meter mode, the learn button and the MIDI lamp; every other row reads the
    // engine. Tags without a row, and tags past the MIDI lamp's, change nothing.
    void sync(int32_t tag, float value, uint32_t now);
    // While the window is closed no control follows, but what the window would have done to the
    // editor's own state still happens: a tap switched on elsewhere ends a solo.
    void followWithoutWindow(int32_t tag);

private:
    bool syncMaster(int32_t tag);
    bool syncTapFamilies(int32_t tag);
    bool syncFeedback(int32_t tag);
    // A page parameter (or one of its bars, folded) updates its knob, its bar and the graphs.
    bool syncPageParameter(int32_t tag);
    void syncDelayRange();
    void syncMeterMode(float mode);
    void syncTapOnOff(int tap);
    // The saved states are dropped: a tap switched on elsewhere ends the solo without restoring.
    void endSoloIfSwitchedOn(int tap);
    // Tap's delay slider at its delay in the shown range; a delay beyond the range puts it at the end.
    void refreshDelaySlider(int tap);
    void refreshDelaySliders();
    void refreshGraphPositions();
    float delayPosition(int tap);

    ProductControls& controls;
    EffectForEditor& effect;
    DelayZoom& zoom;
    CentralDisplayView& display;
    TapTempoPad& tapPad;
    LevelMeters& meters;
    TapSoloState& solo;
};
