// The effect's editor object. It lives as long as the effect; its window only between
// the host's open and close requests. The effect's notifications may come from any thread
// and only record what the idle has to bring up to date.
#pragma once

#include <atomic>
#include <cstdint>

#include "editor_link/editor_for_effect.h"
#include "editor_link/effect_for_editor.h"
#include "editor_notifications.h"
#include "model/param_tag.h"
#include "preset_system_editor.h"

class ZeqNimbarEditor : public CPresetSystemEditor, public EditorForEffect {
public:
    static constexpr int kWidth = 870;
    static constexpr int kHeight = 583;
    // No zoom range has this code: the idle refreshes its zoom display at its next pass.
    static constexpr float kNoZoomShown = 19.0f;

    ZeqNimbarEditor(AudioEffect* effect, EffectForEditor& services);

    bool getRect(ERect** rect) override;
    // No window back end on this platform yet: opening fails cleanly.
    bool open(void* parentWindow) override;

    // Notifications from the effect.
    void setParameter(int32_t tag, float value) override;
    void setTempoDisplay(float tempoValue) override;
    void updateDelayGraph() override;
    void updateModFreqDisplay() override;
    void invalidateZoomPoll() override { lastPolledZoom.store(kNoZoomShown, std::memory_order_relaxed); }
    void markMidiActivity() override;
    // The parameter of the control being dragged (folded to its parameter), kNumParams when none.
    int32_t getParameterUnderEdit() const override;
    // Set at a control's begin of edit (its tag folded by foldControlTag) and end (kNumParams).
    void setParameterUnderEdit(int32_t parameter) { parameterUnderEdit.store(parameter, std::memory_order_release); }

    const char* versionText() const { return version; }
    EditorNotifications& notifications() { return pending; }
    float polledZoom() const { return lastPolledZoom.load(std::memory_order_relaxed); }

private:
    EffectForEditor& services;
    ERect rect{0, 0, kHeight, kWidth};
    char version[32] = {};
    EditorNotifications pending;
    std::atomic<float> lastPolledZoom{kNoZoomShown};
    std::atomic<int32_t> parameterUnderEdit{kNumParams};
};
