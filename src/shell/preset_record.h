// One preset: a 24-byte name and the 216 parameter values in tag order, 888 bytes with no gaps.
#pragma once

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
