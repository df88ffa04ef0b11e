// A parameter value the host sets through the record's setParameter entry: `--set I=V`.
#pragma once

#include <cstdint>
#include <string_view>

namespace zeqhost {

struct ParameterSet {
    int32_t index;
    float value;
};

// Parses "I=V"; throws UsageError when it is not an integer, '=', and a number.
ParameterSet parseParameterSet(std::string_view text);

}  // namespace zeqhost
