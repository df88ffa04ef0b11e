// The effect as the host meets it: identity, capabilities, construction and destruction order.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>

#include "editor_link/editor_for_effect.h"
#include "editor_link/effect_for_editor.h"
#include "engine/engine.h"
#include "engine/engine_params.h"
#include "midi/midi_map.h"
#include "params/parameter_model.h"
#include "platform/registry_batch.h"
#include "preset_system_effect.h"

class ZeqNimbar : public CPresetSystemEffect,
                  public EffectForEditor,
                  private ParameterModelHost,
                  private EngineHost {
public:
    explicit ZeqNimbar(audioMasterCallback audioMaster);
    ~ZeqNimbar() override;

    // False when construction could not allocate what the effect needs; the entry then refuses.
    bool isUsable() const { return engine != nullptr; }

    void setSampleRate(float sampleRate) override;
    void resume() override;
    void suspend() override;
    void processReplacing(float** inputs, float** outputs, int32_t sampleFrames) override;

    void setParameter(int32_t index, float value) override;
    float getParameter(int32_t index) override;
    void selectPreset(int32_t index) override;

    void applyParameter(int32_t tag, float value) override;
    float getEngineValue(int32_t tag) override;
    uint32_t lastMidiEventTick() override { return model.lastMidiTick(); }
    void copyEngineToParameters();
    void readOutputMeters(float* left, float* right) override;
    void readInputMeters(float* left, float* right) override;
    void restartDelayFade(int32_t tag) override;
    void setPanic(bool on) override;
    void setupReverb() override;
    void setReverbDamping() override;

    // Display texts for the host (at most 10 characters and a zero) and the editor's hints.
    void getParameterDisplay(int32_t index, char* text) override;
    void getParameterHint(int32_t tag, char* text) override;
    void formatDelayMs(float fraction, char* text, int16_t decimals) override;
    void formatGainDb(float gain, char* text, int16_t decimals) override;

    // MIDI: controllers drive mapped parameters; learning maps the controller last received
    // to the control the user operates next.
    int32_t processEvents(VstEvents* events) override;
    void assignLearnedController(int32_t parameter) override;
    int32_t getControllerForParameter(int32_t parameter) override;
    // Entries 0..126; write them as std::atomic_ref<uint8_t> (the audio thread reads them).
    uint8_t* getMidiMap() override;
    void learnControl(int32_t tag) override;
    void loadMidiMapFromRegistry() override;
    void saveMidiMapToRegistry() override;
    void resetMidiMap() override;

    void getParameterName(int32_t index, char* text) override;
    void getParameterLabel(int32_t index, char* text) override;

    bool getEffectName(char* name) override;
    bool getVendorString(char* text) override;
    bool getProductString(char* text) override;
    int32_t getVendorVersion() override;
    int32_t canDo(const char* text) override;
    int32_t getPlugCategory() override;

    // Copies "1.7.1 build 478" into text when given (32 bytes are enough).
    int32_t getVersionText(char* text) override;

    uint32_t getMxcsrMask() const { return mxcsrMask; }

    persistence::PresetStoreAccess& presetStoreAccess() override { return *this; }
    void getPresetSystemHint(int32_t tag, char* text) override { CPresetSystemEffect::getPresetSystemHint(tag, text); }
    bool isPushingPreset() const override { return CPresetSystemEffect::isPushingPreset(); }
    const EngineParams& engineParams() const { return engineState; }
    ParameterModel& parameterModel() { return model; }

private:
    // Learning off, the learn button shown off.
    void endLearning();

    // ParameterModelHost and EngineHost.
    void notifyEditor(int32_t tag, float value) override;
    void setTempoDisplay(float tempoValue) override;
    void updateDelayGraph() override;
    void updateModFreqDisplay() override;
    void invalidateZoomPoll() override;
    void storeIntoCurrentPreset(int32_t index, float value) override;
    uint32_t presetGeneration() const override { return selections.load(std::memory_order_acquire); }
    std::optional<double> hostTempo() override;
    std::optional<double> hostSongPosition() override;
    void followedHostTempo(float tempoValue, uint32_t generation) override;
    void fittedTapDelay(int32_t tap, float delayFraction, uint32_t generation) override;

    uint32_t mxcsrMask;
    EngineParams engineState;
    ParameterModel model{engineState, *this};
    MidiMap midiMap;
    // The MIDI key's writes, held from the load until the instance closes: its file is stored once.
    std::optional<platform::RegistryBatch> midiKeyWrites;
    std::unique_ptr<Engine> engine;
    EditorForEffect* view = nullptr;  // the editor object, deleted by the base
    std::atomic<uint32_t> selections{0};
};
