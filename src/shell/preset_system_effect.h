// The preset framework's effect side: 259 presets in memory, the current one, and a host
// program interface that shows a single program while the effect switches presets itself.
#pragma once

#include <atomic>
#include <memory>

#include "preset_record.h"
#include "vst/audio_effect_x.h"

class CPresetSystemEditor;

class CPresetSystemEffect : public AudioEffectX {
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

    virtual int32_t getCurrentPreset() { return currentPreset.load(std::memory_order_acquire); }
    virtual void selectPreset(int32_t index);
    virtual void setCurrentPresetName(const char* name);
    virtual int32_t getUniqueID() { return cEffect.uniqueID; }
    virtual void resetPreset(int32_t index);
    virtual bool isExcludedFromSave(int32_t) { return false; }
    virtual bool isExcludedFromLoad(int32_t) { return false; }
    virtual void storeTemplateAndLoadDefaults();
    virtual void fillFactoryPresets();
    // The hint line's sentences (at most 128 characters and a zero, into 129 bytes): the preset
    // strip's tags here, the product's tags 0..358 by the product's effect.
    virtual void getPresetSystemHint(int32_t tag, char* text);
    virtual void getParameterHint(int32_t tag, char* text) = 0;

    PresetRecord* presetStore() { return presets.get(); }
    bool isPushingPreset() const { return pushingPreset.load(std::memory_order_acquire); }

protected:
    // The editor object is always a preset-system editor; null before it is created.
    CPresetSystemEditor* presetEditor() const;
    // Copies a record name for a host buffer: at most 23 characters and the terminator.
    static void copyNameForHost(const PresetRecord& record, char* text);

    std::unique_ptr<PresetRecord[]> presets;
    // What getChunk hands the host: room for the largest bank blob behind the chunk header.
    std::unique_ptr<uint8_t[]> chunkOutBuffer;
    std::atomic<int32_t> currentPreset{0};
    PresetRecord templatePreset{};
    std::atomic<bool> pushingPreset{false};
};
