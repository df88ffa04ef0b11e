#include "value_repair.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/services.h"

namespace persistence {

namespace {

std::string textOf(const char* text, int length, size_t capacity)
{
    return std::string(text, length < 0 ? 0 : std::min(static_cast<size_t>(length), capacity - 1));
}

// The preset sites print the current preset as a long, the bank sites the record index.
std::string repairLine(RepairSite site, float value, int32_t parameter, int32_t preset)
{
    char text[160];
    const bool isNan = value != value;
    const double shown = static_cast<double>(value);
    const long current = preset;
    const bool onSave = site == RepairSite::BankSave || site == RepairSite::PresetSave;
    const char* const action = onSave ? "save" : "load";
    int length = 0;
    if (site == RepairSite::BankSave || site == RepairSite::BankLoad) {
        length = isNan ? std::snprintf(text, sizeof text, "Invalid parameter %d value NaN on %s of bank, preset %d ",
                                       parameter, action, preset)
                       : std::snprintf(text, sizeof text,
                                       "Invalid parameter %d value %f (< 0.0) on %s of bank, preset %d ", parameter,
                                       shown, action, preset);
    } else {
        length = isNan ? std::snprintf(text, sizeof text, "Invalid parameter %d value NaN on %s, preset: %ld ",
                                       parameter, action, current)
                       : std::snprintf(text, sizeof text, "Invalid parameter %d value %f on %s, preset: %ld ",
                                       parameter, shown, action, current);
    }
    return textOf(text, length, sizeof text);
}

}  // namespace

float repairValue(float value, RepairSite site, int32_t parameter, int32_t preset, const PresetRecord& record)
{
    if (!needsRepair(value))
        return value;
    // The name goes out as plain bytes, never as a format: up to its first zero, at most 24.
    std::string line = repairLine(site, value, parameter, preset);
    line.append(record.name, strnlen(record.name, kPresetNameSize));
    line += '\n';
    platform::services().trace->write(line);
    return 0.0f;
}

float repairOldChunkValue(float value, int32_t parameter)
{
    if (!needsRepair(value))
        return value;
    char text[160];
    const int length = value != value
                           ? std::snprintf(text, sizeof text, "Invalid parameter NaN value %f on set of old chunk\n",
                                           static_cast<double>(value))
                           : std::snprintf(text, sizeof text, "Invalid parameter %d value %f on set of old chunk\n",
                                           parameter, static_cast<double>(value));
    platform::services().trace->write(textOf(text, length, sizeof text));
    return 0.0f;
}

}  // namespace persistence
