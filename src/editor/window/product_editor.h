// The effect's editor object. It lives as long as the effect; its window only between
// the host's open and close requests. The effect's notifications may come from any thread
// and only record what the idle has to bring up to date: no control is touched off the GUI
// thread, and the audio thread never waits on the editor.
#pragma once

#include <atomic>
#include <cstdint>
#include <string>

#include "editor_link/editor_for_effect.h"
#include "editor_link/effect_for_editor.h"
#include "editor/display/central_display_view.h"
#include "editor/behaviour/control_events.h"
#include "editor/display/control_info_display.h"
#include "editor/display/delay_zoom.h"
#include "editor/display/display_neighbours.h"
#include "editor/display/digit_displays.h"
#include "editor/values/editor_idle.h"
#include "editor_image_set.h"
#include "editor/values/editor_notifications.h"
#include "editor/behaviour/editor_step_effects.h"
#include "editor/behaviour/held_arrows.h"
#include "editor/values/level_meters.h"
#include "platform/services.h"
#include "editor/behaviour/tap_solo_state.h"
#include "editor/behaviour/tap_tempo_pad.h"
#include "editor/values/editor_update_applier.h"
#include "editor/display/midi_info_display.h"
#include "model/param_tag.h"
#include "editor/values/parameter_handover.h"
#include "editor/values/parameter_sync.h"
#include "editor/preset_strip/preset_system_editor.h"
#include "editor/frame/product_controls.h"
#include "editor/frame/window_views.h"

class CBitmap;
class NewFrame;

class ZeqNimbarEditor : public CPresetSystemEditor,
                        public EditorForEffect,
                        private EditorUpdateApplier,
                        private EditorIdle::Window,
                        private ControlEventEditor {
public:
    static constexpr int kWidth = 870;
    static constexpr int kHeight = 583;
    static constexpr int32_t kBackgroundId = 12100;

    ZeqNimbarEditor(AudioEffect* effect, EffectForEditor& services);
    // A host may delete the effect with the window still open: it is closed first, so every
    // control and picture is released once and no control reports to a gone editor.
    ~ZeqNimbarEditor() override;

    bool getRect(ERect** rect) override;
    // Builds the frame with its background inside the host's window and every control of the
    // product in it, then the preset strip on top; fails when the platform cannot make a window
    // there (on Linux, where the kit has no window system, always). The background is decoded at
    // the first open and kept for the next ones. What was marked while the window was closed is
    // dropped: the new window shows every value as the engine has it. A second open while the
    // window is open closes the first.
    bool open(void* parentWindow) override;
    // After the preset strip's idle: applies what the other threads marked since the last pass,
    // and what the engine changed by itself in the polled values.
    void idle() override;
    // Releases the frame and every control the open made, each once, whether the frame shows it or
    // not; no edit stays open. The edit page and the view survive for the next open.
    void close() override;
    // After the preset strip: the strip's tags become the frame's last tag, the product's go to the events.
    void valueChanged(CControl* control) override;
    // The frame's edit brackets: on to the host (parameters only), and into the edit state that
    // getParameterUnderEdit reads.
    void beginEdit(int32_t tag) override;
    void endEdit(int32_t tag) override;
    // The window's frame while it is open.
    NewFrame* getEditFrame() const override;

    // Notifications from the effect.
    void setParameter(int32_t tag, float value) override;
    void setTempoDisplay(float tempoValue) override;
    void updateDelayGraph() override;
    void updateModFreqDisplay() override;
    void invalidateZoomPoll() override { pending.markTag(kZoomDelay); }
    void markMidiActivity() override;
    // Host threads: the name reaches the strip at the next idle.
    void setPresetNameDisplay(const char* name) override;
    // A load rewrote the store (on the loading thread, which may read the store): the current
    // preset's name goes to the strip at the next idle.
    void markPresetStripStale() override;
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
    // The controller map from and to a MIDI-settings file the user picks; a refused file leaves
    // the map as it was. Both need the open window for their dialog.
    void loadMidiSettingsFile() override;
    void saveMidiSettingsFile() override;

    const char* versionText() const { return version; }
    // The line the central display scrolls while the logo is hovered, made by open.
    const char* aboutText() const { return about; }
    int16_t aboutTextLength() const { return aboutLength; }
    // Every product control; all empty while the window is closed.
    const ProductControls& productControls() const { return controls; }
    const CentralDisplayView& centralDisplay() const { return display; }
    // A solo made with the right mouse button outlives the window, as the view and page do.
    const TapSoloState& tapSolo() const { return solo; }
    // The central display's text lines for the control of tag, and the views kept in step with them.
    void showControlInfo(int32_t tag) { info.showControlInfo(tag); }

    // The central display's operations, on the GUI thread.
    void selectEditPage(int8_t page, float graphValue) { display.selectEditPage(page, graphValue); }
    void showDelayGraph(float value) { display.showDelayGraph(value); }
    void setPageIndicator(int8_t page) { display.setPageIndicator(page); }
    void setNoteDisplay(float value) { showNoteDigits(controls, value); }
    void showMidiInfo(int32_t tag) { ::showMidiInfo(controls, services, tag); }
    // Where open loads the controls' pictures from (null: the plug-in's resources).
    void setImageSource(EditorImageSource* source) { imageSource = source ? source : &resourceImageSource(); }
    EditorNotifications& notifications() { return pending; }
    ParameterHandover& parameterHandover() { return handover; }
    // The delay range the window shows, as its last idle or open left it.
    const DelayZoom& delayZoom() const { return zoom; }
    // The idle hands its changes here instead of to the window (null: to the window again).
    void setUpdateApplier(EditorUpdateApplier* observer) { applier = observer ? observer : this; }

private:
    EffectForEditor& services;
    ERect rect{0, 0, kHeight, kWidth};
    char version[32] = {};
    CBitmap* background = nullptr;
    std::string midiSettingsFolder;
    char about[1024] = {};
    int16_t aboutLength = 0;
    EditorImageSource* imageSource = &resourceImageSource();
    ProductControls controls;
    WindowViews views;
    CentralDisplayView display;
    // EditorUpdateApplier: the window's side of the changes, on the GUI thread.
    void showEngineValue(int32_t tag, float engineValue) override;
    void showTempo(float tempoValue) override;
    void showDelayGraph() override;
    void showModFreq() override;
    void showPresetName(const char* name) override;

    void composeAboutText();
    // Runs the MIDI-settings dialog; the chosen file's folder is remembered at once.
    bool chooseMidiSettingsFile(bool forSaving, std::string& path);
    void layoutProductControls();
    // Answers whether it lit the MIDI lamp for an event from another thread.
    bool applyPendingUpdates();
    // The changes marked while no window showed them, for the editor's own state.
    void followWithoutWindow(const EditorUpdates& missed);
    // Marks the polled tags whose engine value moved since the last pass.
    void pollEngineChanges(EditorUpdates& updates);

    EditorNotifications pending;
    EditorUpdateApplier* applier = this;
    DelayZoom zoom;
    // The engine changes tempo, LFO rate and delay range by itself (host tempo, note modes):
    // the idle compares them with what it saw last. GUI thread only.
    static constexpr int32_t kPolledTags[3] = {kFreqMod, kCurrentTempo, kZoomDelay};
    float polledValues[3] = {};
    std::atomic<int32_t> parameterUnderEdit{kNumParams};
    WindowDisplayNeighbours displayNeighbours{controls, display};
    ControlInfoDisplay info{controls, services, displayNeighbours, zoom};
    // The held arrows and the tap pad outlive the window; what they touch is tested first.
    EditorStepEffects stepEffects{effect, services, controls, zoom, info};
    HeldArrows heldArrows{stepEffects};
    TapTempoPad tapPad{stepEffects};
    LevelMeters meters{controls, services, platform::services().clock->tickCountMs()};
    EditorIdle idleWork{controls, services, info, heldArrows, tapPad, meters};
    // EditorIdle::Window: what the idle asks of this window.
    int32_t controlUnderMouse() const override { return hoverTag; }
    void refreshTag(int32_t tag) override { applier->showEngineValue(tag, services.getEngineValue(tag)); }
    TapSoloState solo;
    ControlEvents events{{*this, services, stepEffects, controls, display, zoom, info, heldArrows, tapPad, solo}};
    ParameterSync parameterSync{controls, services, zoom, display, tapPad, meters, solo};
    ParameterHandover handover;
};
