// The effect as the host meets it: identity, capabilities, construction and destruction order.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>

#include "engine/engine.h"
#include "engine/engine_params.h"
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
    virtual void setupReverb();
    virtual void setReverbDamping();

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
    std::unique_ptr<Engine> engine;
    std::atomic<uint32_t> selections{0};
};
