/*
 * Repairs values that carry no usable number and reports each repair as one line on the trace
 * stream. repairValue chooses the writers' or the readers' test by site, builds that site's line,
 * appends the record's name and answers 0.0. repairOldChunkValue and repairMidiValue use their own
 * tests and lines, and answer 0.0 and 1.0. A value that passes its test comes back unchanged and
 * nothing is traced.
 */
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
    // snprintf answers the length it wanted, which can exceed the buffer, so the min keeps only
    // what was written: 200 wanted in 160 gives 159 characters. A negative length, which means
    // snprintf failed, gives empty text.
    return std::string(text, length < 0 ? 0 : std::min(static_cast<size_t>(length), capacity - 1));
}

bool isLoad(RepairSite site)
{
    return site == RepairSite::BankLoad || site == RepairSite::PresetLoad;
}

// The word a line shows in place of a value that has no number: "NaN", or "inf" for +inf, which
// only the readers repair; null for a value the line prints.
const char* wordFor(float value)
{
    // Only NaN compares unequal to itself.
    if (value != value)
        return "NaN";
    // +inf reaches here only from the readers, because the writers' test passes it. Negative
    // values, including -inf, get null and are printed with %f.
    return isPositiveInfinity(value) ? "inf" : nullptr;
}

// The preset sites print the current preset as a long, the bank sites the record index.
std::string repairLine(RepairSite site, float value, int32_t parameter, int32_t preset)
{
    char text[160];
    const char* const word = wordFor(value);
    const double shown = static_cast<double>(value);
    // Widened so that it matches the %ld of the preset lines.
    const long current = preset;
    const char* const action = isLoad(site) ? "load" : "save";
    int length = 0;
    // Bank lines name the record index and mark a printed value "(< 0.0)"; preset lines print the
    // value bare.
    if (site == RepairSite::BankSave || site == RepairSite::BankLoad) {
        length = word ? std::snprintf(text, sizeof text, "Invalid parameter %d value %s on %s of bank, preset %d ",
                                      parameter, word, action, preset)
                      : std::snprintf(text, sizeof text,
                                      "Invalid parameter %d value %f (< 0.0) on %s of bank, preset %d ", parameter,
                                      shown, action, preset);
    } else {
        length = word ? std::snprintf(text, sizeof text, "Invalid parameter %d value %s on %s, preset: %ld ",
                                      parameter, word, action, current)
                      : std::snprintf(text, sizeof text, "Invalid parameter %d value %f on %s, preset: %ld ",
                                      parameter, shown, action, current);
    }
    return textOf(text, length, sizeof text);
}

}  // namespace

float repairValue(float value, RepairSite site, int32_t parameter, int32_t preset, const PresetRecord& record)
{
    // Loads also repair +inf and saves keep it: +inf at BankSave comes back unchanged, while at
    // BankLoad it gives 0.0 and a line.
    if (!(isLoad(site) ? needsRepairOnLoad(value) : needsRepair(value)))
        return value;
    // The name goes out as plain bytes, never as a format: up to its first zero, at most 24.
    std::string line = repairLine(site, value, parameter, preset);
    // strnlen stops at kPresetNameSize, so a name that fills its array with no zero is not read
    // past its end.
    line.append(record.name, strnlen(record.name, kPresetNameSize));
    line += '\n';
    platform::services().trace->write(line);
    return 0.0f;
}

float repairOldChunkValue(float value, int32_t parameter)
{
    if (!needsRepairOnLoad(value))
        return value;
    char text[160];
    const char* const word = wordFor(value);
    // For NaN or inf the word takes the place of the parameter number, so that line names no
    // parameter.
    const int length = word ? std::snprintf(text, sizeof text, "Invalid parameter %s value %f on set of old chunk\n",
                                            word, static_cast<double>(value))
                            : std::snprintf(text, sizeof text, "Invalid parameter %d value %f on set of old chunk\n",
                                            parameter, static_cast<double>(value));
    platform::services().trace->write(textOf(text, length, sizeof text));
    return 0.0f;
}

float repairMidiValue(float value, int32_t parameter)
{
    // NaN fails both comparisons and falls through to the repair; -0.1 and 1.5 both become 1.0.
    if (value >= 0.0f && value <= 1.0f)
        return value;
    char text[160];
    const int length = value != value
                           ? std::snprintf(text, sizeof text, "Invalid parameter NaN value %f on save of MIDI\n",
                                           static_cast<double>(value))
                           : std::snprintf(text, sizeof text, "Invalid parameter %d value %f on save of MIDI\n",
                                           parameter, static_cast<double>(value));
    platform::services().trace->write(textOf(text, length, sizeof text));
    return 1.0f;
}

}  // namespace persistence
