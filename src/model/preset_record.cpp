/*
 * Bounded name copies and range-checked value writes for a preset record, every value going
 * through the relaxed atomic accessors.
 */
#include "preset_record.h"

#include <cstring>

void PresetRecord::setRecordName(const char* newName)
{
    if (!newName)
        return;
    const size_t length = strnlen(newName, kPresetNameSize);
    std::memset(name, 0, sizeof(name));
    // A 30-character name copies 23 bytes, and the byte left zeroed ends it.
    std::memcpy(name, newName, length < kPresetNameSize ? length : kPresetNameSize - 1);
}

void PresetRecord::setRecordValue(int32_t parameter, float value)
{
    if (parameter >= 0 && parameter < kPresetValueCount)
        storePresetValue(*this, parameter, value);
}

void copyPresetRecord(PresetRecord& to, PresetRecord& from)
{
    std::memcpy(to.name, from.name, sizeof(to.name));
    for (int32_t p = 0; p < kPresetValueCount; ++p)
        storePresetValue(to, p, loadPresetValue(from, p));
}
