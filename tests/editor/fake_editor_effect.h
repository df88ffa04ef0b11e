// An effect as the editor's display code sees it: engine values the test sets, a controller map
// the test fills, and the parameters the editor asked controllers for. Everything else answers
// nothing.
#pragma once

#include <map>
#include <vector>

#include "editor_link/effect_for_editor.h"

// Inherits `PresetStoreAccess` privately and hands itself out from `presetStoreAccess`, so preset
// calls reach the private stubs below.
class FakeEditorEffect : public EffectForEditor, private persistence::PresetStoreAccess {
public:
    // A tag with no entry reads 0.0.
    std::map<int32_t, float> engineValues;
    // Parameter -> the lowest controller that drives it.
    std::map<int32_t, int32_t> controllers;
    // Every lookup appends its parameter in call order, repeats included, so tests can check both
    // which parameters were asked for and how many times.
    std::vector<int32_t> controllerQueries;

    float getEngineValue(int32_t tag) override
    {
        const auto found = engineValues.find(tag);
        return found == engineValues.end() ? 0.0f : found->second;
    }
    int32_t getControllerForParameter(int32_t parameter) override
    {
        controllerQueries.push_back(parameter);
        const auto found = controllers.find(parameter);
        // 128 stands for "no controller" when the test mapped none.
        return found == controllers.end() ? 128 : found->second;
    }

    persistence::PresetStoreAccess& presetStoreAccess() override { return *this; }
    void applyParameter(int32_t, float) override {}
    // Both outputs are written, so callers must pass two valid pointers.
    void readOutputMeters(float* left, float* right) override { *left = *right = 0.0f; }
    void readInputMeters(float* left, float* right) override { *left = *right = 0.0f; }
    void restartDelayFade(int32_t) override {}
    void setPanic(bool) override {}
    void getParameterHint(int32_t, char* text) override { text[0] = '\0'; }
    void getPresetSystemHint(int32_t, char* text) override { text[0] = '\0'; }
    void formatDelayMs(float, char* text, int16_t) override { text[0] = '\0'; }
    void formatGainDb(float, char* text, int16_t) override { text[0] = '\0'; }
    int32_t getVersionText(char* text) override
    {
        // A null buffer is accepted; either way the text is empty and the result is 0.
        if (text)
            text[0] = '\0';
        return 0;
    }
    void learnControl(int32_t) override {}
    void assignLearnedController(int32_t) override {}
    uint8_t* getMidiMap() override { return midiMap; }
    void loadMidiMapFromRegistry() override {}
    void saveMidiMapToRegistry() override {}
    void resetMidiMap() override {}

private:
    // No preset store: callers reaching presets through this fake get null.
    PresetRecord* presetStore() override { return nullptr; }
    int32_t getCurrentPreset() override { return 0; }
    void resetPreset(int32_t) override {}
    void selectPreset(int32_t) override {}
    void setCurrentPresetName(const char*) override {}
    int32_t getUniqueID() override { return 0; }
    bool isExcludedFromSave(int32_t) override { return false; }
    bool isExcludedFromLoad(int32_t) override { return false; }

    // One zeroed entry per controller 0 to 126, returned directly by `getMidiMap`.
    uint8_t midiMap[127] = {};
};
