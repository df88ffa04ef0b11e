/*
 * Lists program names by asking effGetProgramNameIndexed for index 0, 1, 2 and so on, until the
 * plug-in answers 0 or kMaxPrograms is reached, and prints index and name tab-separated.
 */
#include <cstdio>

#include "chunk_options.h"
#include "commands.h"
#include "host_context.h"
#include "host_options.h"
#include "hosted_plugin.h"
#include "vst/opcodes.h"

namespace zeqhost {

namespace {

// A plug-in that answers every index must not keep us here for ever.
constexpr int32_t kMaxPrograms = 100000;

}  // namespace

int runPrograms(std::span<const std::string> args)
{
    static constexpr KnownOption kOptions[] = {kLogOption, kChunkOption, kPresetOption};
    const CommandLine line = CommandLine::parse(args, kOptions, 1, 1);
    const ChunkRequest chunk = chunkRequestFrom(line);
    HostContext host;
    {
        HostedPlugin plugin(line.positionals()[0], host);
        plugin.dispatch(effOpen);
        applyChunkRequest(plugin, chunk);
        for (int32_t index = 0; index < kMaxPrograms; ++index) {
            // Each request gets a 256-byte buffer. If the plug-in answers nonzero for indices 0 to
            // 2 and 0 for index 3, three lines are printed.
            auto answer = plugin.textRequest(effGetProgramNameIndexed, index, 0, 256);
            if (answer.result == 0)
                break;
            std::printf("%d\t%s\n", static_cast<int>(index), answer.text.c_str());
        }
    }
    writeLogIfAsked(line, host);
    return 0;
}

}  // namespace zeqhost
