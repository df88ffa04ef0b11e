// What the blob readers and writers use of the effect: its 259 records, written directly, and the
// store's own operations around them.
#pragma once

#include <cstdint>

#include "model/preset_record.h"

namespace persistence {

class PresetStoreAccess {
public:
    virtual ~PresetStoreAccess() = default;

    // The kNumPresets records, or null when the store could not be made.
    virtual PresetRecord* presetStore() = 0;
    virtual int32_t getCurrentPreset() = 0;
    // Copies the template over the record; index 0..258.
    virtual void resetPreset(int32_t index) = 0;
    // Makes the record current and pushes its values; index 0..258.
    virtual void selectPreset(int32_t index) = 0;
    virtual void setCurrentPresetName(const char* name) = 0;
    virtual int32_t getUniqueID() = 0;
    virtual bool isExcludedFromSave(int32_t parameter) = 0;
    virtual bool isExcludedFromLoad(int32_t parameter) = 0;
};

}  // namespace persistence
