// The effect as the host meets it: identity, capabilities, construction and destruction order.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>

#include "engine/engine.h"
#include "engine/engine_params.h"
#include "midi_map.h"
#include "parameter_model.h"
#include "preset_system_effect.h"

class ZeqNimbarEditor;

class ZeqNimbar : public CPresetSystemEffect, private ParameterModelHost, private EngineHost {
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

    virtual void applyParameter(int32_t tag, float value);
    virtual float getEngineValue(int32_t tag);
    virtual void copyEngineToParameters();
    virtual void readOutputMeters(float* left, float* right);
    virtual void readInputMeters(float* left, float* right);
    virtual void restartDelayFade(int32_t tag);
    virtual void setPanic(bool on);
    void setupReverb() override;
    void setReverbDamping() override;

    // Display texts for the host (at most 10 characters and a zero) and the editor's hints.
    void getParameterDisplay(int32_t index, char* text) override;
    void getParameterHint(int32_t tag, char* text) override;
    virtual void formatDelayMs(float fraction, char* text, int16_t decimals);
    virtual void formatGainDb(float gain, char* text, int16_t decimals);

    // MIDI: controllers drive mapped parameters; learning maps the controller last received
    // to the control the user operates next.
    int32_t processEvents(VstEvents* events) override;
    virtual void assignLearnedController(int32_t parameter);
    virtual int32_t getControllerForParameter(int32_t parameter);
    // Entries 0..126; write them as std::atomic_ref<uint8_t> (the audio thread reads them).
    virtual uint8_t* getMidiMap();
    virtual void learnControl(int32_t tag);
    virtual void loadMidiMapFromRegistry();
    virtual void saveMidiMapToRegistry();
    virtual void resetMidiMap();

    void getParameterName(int32_t index, char* text) override;
    void getParameterLabel(int32_t index, char* text) override;

    bool getEffectName(char* name) override;
    bool getVendorString(char* text) override;
    bool getProductString(char* text) override;
    int32_t getVendorVersion() override;
    int32_t canDo(const char* text) override;
    int32_t getPlugCategory() override;

    // Copies "1.7.1 build 478" into text when given (32 bytes are enough).
    virtual int32_t getVersionText(char* text);

    uint32_t getMxcsrMask() const { return mxcsrMask; }

    bool isPushingPreset() const override { return CPresetSystemEffect::isPushingPreset(); }
    const EngineParams& engineParams() const { return engineState; }
    ParameterModel& parameterModel() { return model; }

private:
    ZeqNimbarEditor* ownEditor() const;
    // Learning off, the learn button shown off.
    void endLearning();

    // ParameterModelHost and EngineHost.
    void notifyEditor(int32_t tag, float value) override;
    void setTempoDisplay(float tempoValue) override;
    void updateDelayGraph() override;
    void updateModFreqDisplay() override;
    void invalidateZoomPoll() override;
    void storeIntoCurrentPreset(int32_t index, float value) override;
    void storeIntoCurrentPreset(int32_t index, float value, uint32_t generation) override;
    uint32_t presetGeneration() const override { return selections.load(std::memory_order_acquire); }
    const VstTimeInfo* hostTimeInfo(int32_t filter) override;

    uint32_t mxcsrMask;
    EngineParams engineState;
    ParameterModel model{engineState, *this};
    MidiMap midiMap;
    std::unique_ptr<Engine> engine;
    std::atomic<uint32_t> selections{0};
};
