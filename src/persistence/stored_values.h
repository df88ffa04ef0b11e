// Values of a record as other threads see them: the audio thread stores the host tempo and the
// tap delays into the current record while a chunk is written or read, so each value is one
// relaxed atomic access.
#pragma once

#include <atomic>
#include <cstdint>

#include "shell/preset_record.h"

namespace persistence {

inline float loadStoredValue(PresetRecord& record, int32_t parameter)
{
    return std::atomic_ref<float>(record.values[parameter]).load(std::memory_order_relaxed);
}

inline void storeValue(PresetRecord& record, int32_t parameter, float value)
{
    std::atomic_ref<float>(record.values[parameter]).store(value, std::memory_order_relaxed);
}

}  // namespace persistence
