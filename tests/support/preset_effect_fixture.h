// A preset-system effect without the engine, with its editor object, the test's settings store,
// and pauses and trace lines recorded instead of taken. It records every reset and selection.
#pragma once

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "editor/preset_strip/preset_system_editor.h"
#include "platform/services.h"
#include "recording_sleeper.h"
#include "recording_trace_sink.h"
#include "model/effect_identity.h"
#include "texts/parameter_names.h"
#include "plugin/preset_system_effect.h"
#include "model/product_registry_key.h"
#include "test_registry.h"

class TestPresetEditor : public CPresetSystemEditor {
public:
    using CPresetSystemEditor::CPresetSystemEditor;
    // As the product's open does, so the dialogs have a window.
    void attachFrame(CFrame* windowFrame) { frame = windowFrame; }
    // As a dialog that chose a file in that folder leaves it.
    void rememberFolder(const std::string& folder) { paths.folder = folder; }
};

class TestPresetEffect : public CPresetSystemEffect {
public:
    TestPresetEffect() : CPresetSystemEffect(nullptr)
    {
        setUniqueID(kUniqueID);
        // Binds itself as the editor; the base deletes it. Its hint line has no texts.
        attachEditor(new TestPresetEditor(this, *this, nullptr));
    }

    void getParameterHint(int32_t, char* text) override { text[0] = 0; }
    void getParameterName(int32_t index, char* text) override { copyParameterName(index, text); }
    void selectPreset(int32_t index) override
    {
        selections.push_back(index);
        CPresetSystemEffect::selectPreset(index);
    }
    void resetPreset(int32_t index) override
    {
        resets.push_back(index);
        CPresetSystemEffect::resetPreset(index);
    }

    TestPresetEditor& presetEditor() { return *static_cast<TestPresetEditor*>(getEditor()); }

    std::vector<int32_t> selections;
    std::vector<int32_t> resets;
};

// The 259 records as they stand, to compare a store before and after.
inline std::vector<PresetRecord> copyOf(const PresetRecord* store)
{
    return std::vector<PresetRecord>(store, store + kNumPresets);
}

inline bool sameRecord(const PresetRecord& a, const PresetRecord& b)
{
    return std::memcmp(&a, &b, sizeof(PresetRecord)) == 0;
}

inline bool sameStore(const std::vector<PresetRecord>& before, const PresetRecord* store)
{
    return std::memcmp(before.data(), store, sizeof(PresetRecord) * kNumPresets) == 0;
}

// The name field's bytes up to the first zero, at most 24.
inline std::string nameOf(const PresetRecord& record)
{
    return std::string(record.name, strnlen(record.name, kPresetNameSize));
}

// Every record different from every other and from the factory: 24-character names without a
// terminating zero on the even presets, values that differ per preset and parameter.
inline void fillDistinct(PresetRecord* store, int salt)
{
    for (int p = 0; p < kNumPresets; ++p) {
        std::string name = "P" + std::to_string(salt) + "-" + std::to_string(p) + "-";
        name.resize(p % 2 == 0 ? kPresetNameSize : 15, 'x');
        std::memset(store[p].name, 0, kPresetNameSize);
        std::memcpy(store[p].name, name.data(), name.size());
        for (int i = 0; i < kPresetValueCount; ++i)
            store[p].values[i] = static_cast<float>((p * 7 + i * 13 + salt) % 1000) / 999.0f;
    }
}

class PresetEffectFixture {
public:
    PresetEffectFixture() { effect->selections.clear(); }

    TestPresetEditor& editor() { return effect->presetEditor(); }
    PresetRecord* store() { return effect->presetStore(); }
    void rebuild()
    {
        effect.reset();
        effect = std::make_unique<TestPresetEffect>();
    }

    TestRegistry settings{kProductRegistryKey};
    RecordingSleeper sleeper;
    RecordingTraceSink trace;
    platform::ScopedServices services{{&settings.registry(), nullptr, &sleeper, nullptr, nullptr, &trace}};
    std::unique_ptr<TestPresetEffect> effect = std::make_unique<TestPresetEffect>();
};
