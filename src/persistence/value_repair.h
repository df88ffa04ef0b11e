// Values that are NaN or below 0.0 are written and read as 0.0 (negative zero stays); the readers
// take +inf for 0.0 as well, as they do NaN, so no infinite value reaches the store from outside
// (a large finite value such as 1e30 stays). The bank and preset readers and writers and the
// old-chunk reader say so with one line on the trace stream.
#pragma once

#include <cstdint>
#include <limits>

#include "model/preset_record.h"

namespace persistence {

enum class RepairSite { BankSave, PresetSave, BankLoad, PresetLoad };

inline bool isPositiveInfinity(float value)
{
    return value == std::numeric_limits<float>::infinity();
}

// What the writers repair.
inline bool needsRepair(float value)
{
    return value != value || value < 0.0f;
}

// What the readers repair.
inline bool needsRepairOnLoad(float value)
{
    return needsRepair(value) || isPositiveInfinity(value);
}

// value repaired; the site's line and the preset's name first when it needed it. preset is the
// record index for the bank sites, the current preset for the preset sites.
float repairValue(float value, RepairSite site, int32_t parameter, int32_t preset, const PresetRecord& record);

// The old chunk's repair, with its own lines and no name.
float repairOldChunkValue(float value, int32_t parameter);

// The old-format blobs repair without a word.
inline float repairSilently(float value)
{
    return needsRepairOnLoad(value) ? 0.0f : value;
}

// A MIDI blob's value: 1.0 in place of NaN or anything outside 0..1, with its line.
float repairMidiValue(float value, int32_t parameter);

}  // namespace persistence
