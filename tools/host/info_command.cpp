/*
 * Implements `zeqhost info`: loads the single plug-in named on the command line, opens it and
 * prints its identity and layout as name: value lines. The plug-in is closed before the optional
 * --log file is written, so the log also holds the callbacks made while closing.
 */
#include <cstdio>

#include "commands.h"
#include "host_context.h"
#include "host_options.h"
#include "hosted_plugin.h"
#include "vst/opcodes.h"

namespace zeqhost {

namespace {

// The unique ID's four characters, most significant byte first.
std::string fourChars(int32_t id)
{
    std::string text;
    for (int shift = 24; shift >= 0; shift -= 8) {
        // Shifts of 24, 16, 8 and 0 take the bytes from the most significant down; an id of
        // 0x41424344 prints "ABCD", and a byte outside printable ASCII prints '?'.
        const auto c = static_cast<unsigned char>(static_cast<uint32_t>(id) >> shift);
        text += (c >= 0x20 && c < 0x7F) ? static_cast<char>(c) : '?';
    }
    return text;
}

}  // namespace

int runInfo(std::span<const std::string> args)
{
    static constexpr KnownOption kOptions[] = {kLogOption};
    // Exactly one positional argument, the plug-in path, and only --log is accepted.
    const CommandLine line = CommandLine::parse(args, kOptions, 1, 1);
    HostContext host;
    {
        HostedPlugin plugin(line.positionals()[0], host);
        plugin.dispatch(effOpen);
        const AEffect& effect = plugin.effect();
        std::printf("name: %s\n", plugin.text(effGetEffectName).c_str());
        std::printf("vendor: %s\n", plugin.text(effGetVendorString).c_str());
        std::printf("product: %s\n", plugin.text(effGetProductString).c_str());
        // The vendor version prints as eight hex digits, e.g. 1 becomes 0x00000001.
        std::printf("vendor-version: 0x%08X\n", static_cast<unsigned>(plugin.dispatch(effGetVendorVersion)));
        std::printf("unique-id: %s\n", fourChars(effect.uniqueID).c_str());
        std::printf("params: %d\n", static_cast<int>(effect.numParams));
        std::printf("programs: %d\n", static_cast<int>(effect.numPrograms));
        std::printf("inputs: %d\n", static_cast<int>(effect.numInputs));
        std::printf("outputs: %d\n", static_cast<int>(effect.numOutputs));
        std::printf("flags: 0x%X\n", static_cast<unsigned>(effect.flags));
        // The category is the dispatcher's raw result, printed as a number.
        std::printf("category: %d\n", static_cast<int>(plugin.dispatch(effGetPlugCategory)));
    }
    // Runs after the inner scope has destroyed the plug-in, so the effClose callbacks are already
    // recorded.
    writeLogIfAsked(line, host);
    return 0;
}

}  // namespace zeqhost
