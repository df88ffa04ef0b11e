/*
 * Implements what the held arrows and the tap pad need from the effect and the window. Engine
 * reads and delay-fade restarts pass through to the effect services, and parameter writes go to
 * the AudioEffect. The delay sliders and graphs are placed from each tap's displayed delay scaled
 * into the window's delay range. Arrow state is read from the arrow buttons themselves, and the
 * pad's look is swapped between two pictures.
 */
#include "editor_step_effects.h"

#include "controls/delay_graph.h"
#include "controls/kick_buttons.h"
#include "controls/margin_bar_knob.h"
#include "gui/image/cbitmap.h"
#include "model/param_tag.h"
#include "vst/audio_effect.h"

namespace {

constexpr int32_t kPadAtRestPicture = 219;
constexpr int32_t kPadLitPicture = 220;

}  // namespace

EditorStepEffects::EditorStepEffects(AudioEffect* owner, EffectForEditor& effectServices,
                                     ProductControls& productControls, const DelayZoom& delayZoom,
                                     ControlInfoDisplay& centralInfo)
    : effect(owner), services(effectServices), controls(productControls), zoom(delayZoom), info(centralInfo)
{
}

float EditorStepEffects::engineValue(int32_t tag)
{
    return services.getEngineValue(tag);
}

// With no AudioEffect both writes are dropped without a trace, so the engine value stays as it
// was.
void EditorStepEffects::automate(int32_t tag, float value)
{
    if (effect)
        effect->setParameterAutomated(tag, value);
}

void EditorStepEffects::setPlain(int32_t tag, float value)
{
    if (effect)
        effect->setParameter(tag, value);
}

void EditorStepEffects::restartDelayFade(int32_t tag)
{
    services.restartDelayFade(tag);
}

void EditorStepEffects::showControlInfo(int32_t tag)
{
    info.showControlInfo(tag);
}

// Any tag other than the four note and tempo arrows, or an arrow whose button does not exist,
// answers false, which stops the idle's repeat for it.
bool EditorStepEffects::arrowDown(int32_t tag)
{
    CQuickKickButton* arrow = nullptr;
    switch (tag) {
    case kCurrentNoteDown: arrow = controls.noteDownButton; break;
    case kCurrentNoteUp: arrow = controls.noteUpButton; break;
    case kCurrentTempoUp: arrow = controls.tempoUpButton; break;
    case kCurrentTempoDown: arrow = controls.tempoDownButton; break;
    default: break;
    }
    return arrow && arrow->getValue() != 0.0f;
}

// The engine's delay is a share of the buffer, and multiplying by the zoom's scale turns it into a
// slider position. For example, 0.25 with a scale of 2 gives 0.5.
float EditorStepEffects::delayPosition(int tap)
{
    return services.getEngineValue(kDelayDisplay0 + tap) * zoom.delayScale();
}

void EditorStepEffects::refreshDelayControls()
{
    for (int tap = 0; tap < kTaps; ++tap)
        refreshDelaySlider(tap);
    refreshDelayGraphs();
}

void EditorStepEffects::refreshDelaySlider(int tap)
{
    // Taps outside 0..kTaps-1 are ignored rather than indexing past the slider array.
    if (tap < 0 || tap >= kTaps)
        return;
    if (CFocusHorizintalKnob* slider = controls.delayTimeBars[tap]) {
        slider->updateValue(delayPosition(tap));
        slider->bounceValue();
    }
}

void EditorStepEffects::refreshDelayGraphs()
{
    for (int tap = 0; tap < kTaps; ++tap) {
        if (CDelayTimeVolume* graph = controls.delayGraphs[tap])
            graph->setDelayPosition(delayPosition(tap));
    }
}

void EditorStepEffects::showPadLit(bool lit)
{
    CNewKickButton* pad = controls.tapPadButton;
    if (!pad)
        return;
    // The bitmap made here is released with forget once the pad has taken it as its background.
    auto* picture = new CBitmap(CResourceDescription(lit ? kPadLitPicture : kPadAtRestPicture));
    pad->setBackground(picture);
    pad->setDirty(true);
    picture->forget();
}
