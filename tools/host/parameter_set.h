// A parameter value the host sets through the record's setParameter entry: `--set I=V`.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace zeqhost {

struct ParameterSet {
    int32_t index;
    float value;
};

// Parses "I=V"; throws UsageError when it is not an integer, '=', and a number.
ParameterSet parseParameterSet(std::string_view text);

// Throws UsageError naming the first set whose index is not one of the plug-in's `count`
// parameters: the plug-in would ignore it, and the run would look as if it had been made.
void refuseSetsOutside(std::span<const ParameterSet> sets, int32_t count);

}  // namespace zeqhost
