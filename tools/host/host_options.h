// Options shared by zeqhost's plug-in commands: time info, parameter sets, the call log.
#pragma once

#include <vector>

#include "command_line.h"
#include "host_context.h"
#include "parameter_set.h"

namespace zeqhost {

inline constexpr KnownOption kTempoOption{"--tempo", true};
inline constexpr KnownOption kPpqOption{"--ppq", true};
inline constexpr KnownOption kNoTimeOption{"--no-time", false};
inline constexpr KnownOption kSetOption{"--set", true};
inline constexpr KnownOption kLogOption{"--log", true};
inline constexpr KnownOption kRateOption{"--rate", true};
inline constexpr KnownOption kBlockOption{"--block", true};
inline constexpr KnownOption kSecondsOption{"--seconds", true};

// --tempo (default 120), --ppq (default 0), --no-time.
HostSettings hostSettingsFrom(const CommandLine& line);
// Every --set I=V in order.
std::vector<ParameterSet> parameterSetsFrom(const CommandLine& line);
// --rate, when given, must be positive.
double sampleRateFrom(const CommandLine& line, double fallback);
// --block (default 512) must be at least 1.
int blockSizeFrom(const CommandLine& line);
// Writes the host's call record to the --log file, if one was asked for.
void writeLogIfAsked(const CommandLine& line, const HostContext& host);

}  // namespace zeqhost
