// Values that are NaN or below 0.0 are written and read as 0.0 (negative zero stays). The bank and
// preset readers and writers and the old-chunk reader say so with one line on the trace stream.
#pragma once

#include <cstdint>

#include "model/preset_record.h"

namespace persistence {

enum class RepairSite { BankSave, PresetSave, BankLoad, PresetLoad };

inline bool needsRepair(float value)
{
    return value != value || value < 0.0f;
}

// value repaired; the site's line and the preset's name first when it needed it. preset is the
// record index for the bank sites, the current preset for the preset sites.
float repairValue(float value, RepairSite site, int32_t parameter, int32_t preset, const PresetRecord& record);

// The old chunk's repair, with its own lines and no name.
float repairOldChunkValue(float value, int32_t parameter);

// The old-format blobs repair without a word.
inline float repairSilently(float value)
{
    return needsRepair(value) ? 0.0f : value;
}

}  // namespace persistence
