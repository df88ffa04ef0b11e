// The ways the edit brackets a host received can be unbalanced: a begin of an index whose
// bracket is still open, an end without its begin, and a bracket still open at the end of the
// calls. A host keeps a parameter in edit after a lost end and stops writing its automation.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "recording_host.h"
#include "vst/opcodes.h"

inline std::vector<std::string> hostBracketFaults(const std::vector<HostCall>& calls)
{
    std::vector<std::string> faults;
    std::map<int32_t, bool> open;
    for (size_t i = 0; i < calls.size(); ++i) {
        const HostCall& call = calls[i];
        const std::string at = " (call " + std::to_string(i) + ")";
        if (call.opcode == audioMasterBeginEdit) {
            if (open[call.index])
                faults.push_back("begin " + std::to_string(call.index) + " while open" + at);
            open[call.index] = true;
        } else if (call.opcode == audioMasterEndEdit) {
            if (!open[call.index])
                faults.push_back("end " + std::to_string(call.index) + " without a begin" + at);
            open[call.index] = false;
        }
    }
    for (const auto& [index, isOpen] : open) {
        if (isOpen)
            faults.push_back(std::to_string(index) + " still open");
    }
    return faults;
}
