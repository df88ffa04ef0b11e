// One call the plug-in made to the host, as the host recorded it.
#pragma once

#include <cstdint>
#include <string>

namespace zeqhost {

struct HostCall {
    uint64_t sequence;  // 0, 1, 2 ... in the order the host received them
    int32_t opcode;
    int32_t index;
    intptr_t value;
    float opt;
    std::string text;  // the question of audioMasterCanDo; empty otherwise
};

}  // namespace zeqhost
