// The preset framework's effect side: 259 presets in memory, the current one, and a host
// program interface that shows a single program while the effect switches presets itself.
#pragma once

#include <atomic>
#include <memory>

#include "editor_link/preset_editor_for_effect.h"
#include "model/preset_record.h"
#include "persistence/preset_store_access.h"
#include "vst/audio_effect_x.h"

class CPresetSystemEffect : public AudioEffectX, public persistence::PresetStoreAccess {
public:
    explicit CPresetSystemEffect(audioMasterCallback audioMaster);
    ~CPresetSystemEffect() override;

    // Stores the value into the current record.
    void setParameter(int32_t index, float value) override;
    float getParameter(int32_t index) override;

    int32_t getProgram() override { return 0; }
    void setProgram(int32_t) override {}
    void setProgramName(char* text) override;
    void getProgramName(char* text) override;
    bool getProgramNameIndexed(int32_t category, int32_t index, char* text) override;

    // The whole bank and the current preset, whatever isPreset says; the data stays valid until
    // the next request or the effect's end.
    int32_t getChunk(void** data, bool isPreset) override;
    // A chunk of either byte order, or of the older layout; 0, or -1 with nothing changed.
    int32_t setChunk(void* data, int32_t byteSize, bool isPreset) override;

    // The store as the blob readers and writers reach it.
    PresetRecord* presetStore() override { return presets.get(); }
    int32_t getCurrentPreset() override { return currentPreset.load(std::memory_order_acquire); }
    void selectPreset(int32_t index) override;
    void setCurrentPresetName(const char* name) override;
    int32_t getUniqueID() override { return cEffect.uniqueID; }
    void resetPreset(int32_t index) override;
    bool isExcludedFromSave(int32_t) override { return false; }
    bool isExcludedFromLoad(int32_t) override { return false; }
    virtual void storeTemplateAndLoadDefaults();
    virtual void fillFactoryPresets();
    // The hint line's sentences (at most 128 characters and a zero, into 129 bytes): the preset
    // strip's tags here, the product's tags 0..358 by the product's effect.
    virtual void getPresetSystemHint(int32_t tag, char* text);
    virtual void getParameterHint(int32_t tag, char* text) = 0;

    bool isPushingPreset() const { return pushingPreset.load(std::memory_order_acquire); }

protected:
    // The editor object, made while the effect is built; null before that. The base deletes it
    // as the host's editor.
    void attachEditor(PresetEditorForEffect* editorObject) { presetEditor = editorObject; }
    // Copies a record name for a host buffer: at most 23 characters and the terminator.
    static void copyNameForHost(const PresetRecord& record, char* text);

    std::unique_ptr<PresetRecord[]> presets;
    // What getChunk hands the host: room for the largest bank blob behind the chunk header.
    std::unique_ptr<uint8_t[]> chunkOutBuffer;
    std::atomic<int32_t> currentPreset{0};
    PresetRecord templatePreset{};
    std::atomic<bool> pushingPreset{false};
    PresetEditorForEffect* presetEditor = nullptr;
};
