// One preset: a 24-byte name and the 216 parameter values in tag order, 888 bytes with no gaps.
#pragma once

#include <atomic>
#include <cstdint>

constexpr int kNumPresets = 259;
constexpr int kPresetNameSize = 24;
constexpr int kPresetValueCount = 216;

struct PresetRecord {
    char name[kPresetNameSize];
    float values[kPresetValueCount];

    // Keeps at most 23 characters and always a terminating zero. Null leaves the name as it is.
    void setRecordName(const char* newName);
    // Ignored for parameters outside 0..215.
    void setRecordValue(int32_t parameter, float value);
};

static_assert(sizeof(PresetRecord) == 888);

// The audio thread stores the host tempo, the tap delays and controller-driven values into the
// current record while other threads read and write records, so each value is one relaxed atomic
// access wherever threads may meet.
inline float loadPresetValue(PresetRecord& record, int32_t parameter)
{
    return std::atomic_ref<float>(record.values[parameter]).load(std::memory_order_relaxed);
}

inline void storePresetValue(PresetRecord& record, int32_t parameter, float value)
{
    std::atomic_ref<float>(record.values[parameter]).store(value, std::memory_order_relaxed);
}

// The name and every value of from into to.
void copyPresetRecord(PresetRecord& to, PresetRecord& from);
