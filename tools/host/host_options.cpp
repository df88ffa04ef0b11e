/*
 * Reads the options that several plug-in commands share and checks their ranges. Each function
 * reads only its own options and throws UsageError for a value it refuses.
 */
#include "host_options.h"

#include "host_call_log.h"

namespace zeqhost {

HostSettings hostSettingsFrom(const CommandLine& line)
{
    HostSettings settings;
    // Time info is answered unless --no-time is present.
    settings.transport.answersTime = !line.has(kNoTimeOption.name);
    settings.transport.tempo = line.number(kTempoOption.name).value_or(120.0);
    settings.transport.startPpq = line.number(kPpqOption.name).value_or(0.0);
    // Checked after the default is applied, so only a given value of 0 or below is refused.
    if (settings.transport.tempo <= 0.0)
        throw UsageError("--tempo must be positive");
    return settings;
}

std::vector<ParameterSet> parameterSetsFrom(const CommandLine& line)
{
    std::vector<ParameterSet> sets;
    // Sets are kept in command-line order, so a later --set for the same index comes after an
    // earlier one.
    for (const std::string& text : line.values(kSetOption.name))
        sets.push_back(parseParameterSet(text));
    return sets;
}

double sampleRateFrom(const CommandLine& line, double fallback)
{
    double rate = line.number(kRateOption.name).value_or(fallback);
    if (rate <= 0.0)
        throw UsageError("--rate must be positive");
    return rate;
}

int blockSizeFrom(const CommandLine& line)
{
    // An absent --block gives 512; 0 or a negative value is refused.
    int block = line.integer(kBlockOption.name).value_or(512);
    if (block < 1)
        throw UsageError("--block must be at least 1");
    return block;
}

void writeLogIfAsked(const CommandLine& line, const HostContext& host)
{
    if (auto path = line.value(kLogOption.name))
        writeHostCallLog(*path, host.calls());
}

}  // namespace zeqhost
