// The effect's preset store as the blob readers and writers reach it.
#pragma once

#include "preset_store_access.h"
#include "shell/preset_system_effect.h"

namespace persistence {

// An adapter that forwards each PresetStoreAccess call unchanged to the wrapped effect, so the
// blob code reaches the effect only through that interface.
class EffectPresetStore final : public PresetStoreAccess {
public:
    explicit EffectPresetStore(CPresetSystemEffect& effect) : effect(effect) {}

    PresetRecord* presetStore() override { return effect.presetStore(); }
    int32_t getCurrentPreset() override { return effect.getCurrentPreset(); }
    void resetPreset(int32_t index) override { effect.resetPreset(index); }
    void selectPreset(int32_t index) override { effect.selectPreset(index); }
    void setCurrentPresetName(const char* name) override { effect.setCurrentPresetName(name); }
    int32_t getUniqueID() override { return effect.getUniqueID(); }
    bool isExcludedFromSave(int32_t parameter) override { return effect.isExcludedFromSave(parameter); }
    bool isExcludedFromLoad(int32_t parameter) override { return effect.isExcludedFromLoad(parameter); }

private:
    // Held by reference, so the effect must outlive this adapter, and no copy of it is taken.
    CPresetSystemEffect& effect;
};

}  // namespace persistence
