// The effect's editor object. It lives as long as the effect; its window only between
// the host's open and close requests. The effect's notifications may come from any thread
// and only record what the idle has to bring up to date.
#pragma once

#include <atomic>
#include <cstdint>
#include <string>

#include "editor_link/editor_for_effect.h"
#include "editor_link/effect_for_editor.h"
#include "editor_notifications.h"
#include "model/param_tag.h"
#include "preset_system_editor.h"

class CBitmap;
class NewFrame;

class ZeqNimbarEditor : public CPresetSystemEditor, public EditorForEffect {
public:
    static constexpr int kWidth = 870;
    static constexpr int kHeight = 583;
    static constexpr int32_t kBackgroundId = 12100;
    // No zoom range has this code: the idle refreshes its zoom display at its next pass.
    static constexpr float kNoZoomShown = 19.0f;

    ZeqNimbarEditor(AudioEffect* effect, EffectForEditor& services);
    // A host may delete the effect with the window still open: it is closed first, so every
    // control and picture is released once and no control reports to a gone editor.
    ~ZeqNimbarEditor() override;

    bool getRect(ERect** rect) override;
    // Builds the frame with its background inside the host's window; fails when the platform
    // cannot make a window there (on Linux, where the kit has no window system, always). The
    // background is decoded at the first open and kept for the next ones.
    bool open(void* parentWindow) override;
    // Releases the frame and every control in it; no edit stays open.
    void close() override;
    // After the preset strip: the strip's tags become the frame's last tag.
    void valueChanged(CControl* control) override;
    // The frame's edit brackets: on to the host (parameters only), and into the edit state that
    // getParameterUnderEdit reads.
    void beginEdit(int32_t tag) override;
    void endEdit(int32_t tag) override;
    // The window's frame while it is open.
    NewFrame* getEditFrame() const;

    // Notifications from the effect.
    void setParameter(int32_t tag, float value) override;
    void setTempoDisplay(float tempoValue) override;
    void updateDelayGraph() override;
    void updateModFreqDisplay() override;
    void invalidateZoomPoll() override { lastPolledZoom.store(kNoZoomShown, std::memory_order_relaxed); }
    void markMidiActivity() override;
    // The parameter of the control being edited (its tag folded onto the parameter it stands for),
    // kNumParams when none is or the window is closed. Any thread: it never reads the frame, which
    // the GUI thread may be releasing meanwhile.
    int32_t getParameterUnderEdit() const override;

    // This product keeps only the MIDI-settings dialogs' folder (CurrDirMIDISet). The bank and
    // preset dialogs start from the working folder of every run; their folder and names are still
    // written when the object goes.
    void loadCurrentPaths() override;
    void saveCurrentPaths() override;
    const std::string& getMidiSettingsFolder() const { return midiSettingsFolder; }

    const char* versionText() const { return version; }
    EditorNotifications& notifications() { return pending; }
    float polledZoom() const { return lastPolledZoom.load(std::memory_order_relaxed); }

private:
    EffectForEditor& services;
    ERect rect{0, 0, kHeight, kWidth};
    char version[32] = {};
    CBitmap* background = nullptr;
    std::string midiSettingsFolder;
    EditorNotifications pending;
    std::atomic<float> lastPolledZoom{kNoZoomShown};
    std::atomic<int32_t> parameterUnderEdit{kNumParams};
};
