// The record of host calls as text, one line per call: "automate 3 0.503937", "beginEdit 0",
// "getTime 1024", "canDo sendVstTimeInfo", "opcode 99 1 2 0.000000" for calls without a name.
#pragma once

#include <span>
#include <string>

#include "host_call.h"

namespace zeqhost {

std::string describeHostCall(const HostCall& call);

// Throws std::runtime_error when the file cannot be written.
void writeHostCallLog(const std::string& path, std::span<const HostCall> calls);

}  // namespace zeqhost
