/*
 * Parses --set values of the form INDEX=VALUE and checks the indices against the plug-in's
 * parameter count.
 */
#include "parameter_set.h"

#include <string>

#include "command_line.h"

namespace zeqhost {

ParameterSet parseParameterSet(std::string_view text)
{
    // Splits at the first '=', so in "3=1=2" the text "1=2" goes to the number parser.
    auto eq = text.find('=');
    if (eq == std::string_view::npos)
        throw UsageError("--set expects INDEX=VALUE, got '" + std::string(text) + "'");
    return ParameterSet{parseInteger("--set index", text.substr(0, eq)),
                        static_cast<float>(parseNumber("--set value", text.substr(eq + 1)))};
}

void refuseSetsOutside(std::span<const ParameterSet> sets, int32_t count)
{
    // Valid indices are 0 to count - 1; with count 0 every set is refused.
    for (const ParameterSet& set : sets) {
        if (set.index < 0 || set.index >= count)
            throw UsageError("--set index " + std::to_string(set.index) + " is outside the plug-in's parameters 0.." +
                             std::to_string(count - 1));
    }
}

}  // namespace zeqhost
