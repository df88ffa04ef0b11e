// Every control of the product's window, laid out by the window's own layout in the delay-graph
// view over an effect whose engine values the test sets, with the sync working on them. Each
// control can be put into a state no row of the sync produces, so that a row shows exactly which
// controls it touched.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "controls/cnew_control_listener.h"
#include "editor/display/central_display_view.h"
#include "editor/display/delay_zoom.h"
#include "editor/values/level_meters.h"
#include "editor/values/parameter_sync.h"
#include "editor/frame/product_controls.h"
#include "editor/behaviour/tap_solo_state.h"
#include "editor/behaviour/tap_tempo_pad.h"
#include "editor/frame/window_views.h"
#include "fake_editor_effect.h"
#include "gui/core/cframe.h"
#include "gui/core/vstgui_editor_interface.h"
#include "gui/platform/headless/headless_platform_factory.h"

class CControl;

// What the tap pad does outside itself: only the pad's light is looked at here.
class PadLightRecorder : public TapTempoPad::Effects {
public:
    explicit PadLightRecorder(FakeEditorEffect& effect) : effect(effect) {}
    float engineValue(int32_t tag) override { return effect.getEngineValue(tag); }
    void automate(int32_t, float) override {}
    void showPadLit(bool lit) override { lights.push_back(lit); }
    void refreshDelayControls() override {}

    FakeEditorEffect& effect;
    std::vector<bool> lights;
};

class ParameterSyncFixture : public ::testing::Test {
protected:
    // The value every control is set to before a row runs; no row shows it.
    static constexpr float kUntouched = 0.37f;

    ParameterSyncFixture();
    ~ParameterSyncFixture() override;

    // Every control with its member name, tap members as "name[i]".
    const std::vector<std::pair<std::string, CControl*>>& namedControls() const { return named; }
    // Puts every control into the untouched state and clears its redraw request.
    void untouchAll();
    // What each control shows (for a graph: its marker, level, marks and grid), and whether it asked to be redrawn.
    std::vector<std::string> snapshot() const;
    // The names of the controls that differ between two snapshots.
    std::set<std::string> changed(const std::vector<std::string>& before, const std::vector<std::string>& after) const;
    // Every engine value the sync may read, 0..kAllParams.
    void setAllEngineValues(float value);

    HeadlessPlatformFactory windows;
    VSTGUIEditorInterface frameEditor;
    struct SilentListener : CNewControlListener {
        void valueChanged(CControl*) override {}
    } listener;
    CFrame* frame = nullptr;
    FakeEditorEffect effect;
    WindowViews views;
    ProductControls controls;
    DelayZoom zoom;
    CentralDisplayView display{controls, views, effect};
    PadLightRecorder padLights{effect};
    TapTempoPad tapPad{padLights};
    LevelMeters meters{controls, effect, 0};
    TapSoloState solo;
    ParameterSync sync{controls, effect, zoom, display, tapPad, meters, solo};

private:
    std::vector<std::pair<std::string, CControl*>> named;
};
