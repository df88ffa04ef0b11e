// What the held arrows and the tap pad do to the effect and to the window: parameter writes go to
// the effect (automated ones also to the host), the delay controls follow the engine's delays in
// the delay range the window shows, and the pad lights while a series runs.
#pragma once

#include <cstdint>

#include "editor/display/control_info_display.h"
#include "editor/display/delay_zoom.h"
#include "editor_link/effect_for_editor.h"
#include "held_arrows.h"
#include "editor/frame/product_controls.h"
#include "tap_tempo_pad.h"

class AudioEffect;

class EditorStepEffects : public HeldArrows::Effects, public TapTempoPad::Effects {
public:
    EditorStepEffects(AudioEffect* effect, EffectForEditor& services, ProductControls& controls,
                      const DelayZoom& zoom, ControlInfoDisplay& info);

    float engineValue(int32_t tag) override;
    void automate(int32_t tag, float value) override;
    void setPlain(int32_t tag, float value) override;
    void restartDelayFade(int32_t tag) override;
    void showControlInfo(int32_t tag) override;
    bool arrowDown(int32_t tag) override;
    void refreshDelayControls() override;
    void refreshDelaySlider(int tap) override;
    void refreshDelayGraphs() override;
    void showPadLit(bool lit) override;

private:
    float delayPosition(int tap);

    AudioEffect* effect;
    EffectForEditor& services;
    ProductControls& controls;
    const DelayZoom& zoom;
    ControlInfoDisplay& info;
};
