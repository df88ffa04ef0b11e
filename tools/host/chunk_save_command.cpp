/*
 * Saves a plug-in's chunk to a file. It takes the plug-in path and the output path, opens the
 * plug-in, applies any --chunk and --preset, and takes the resulting chunk. The plug-in is
 * unloaded before the file and the log are written.
 */
#include <cstdio>
#include <vector>

#include "chunk_options.h"
#include "commands.h"
#include "host_context.h"
#include "host_options.h"
#include "hosted_plugin.h"
#include "vst/opcodes.h"

namespace zeqhost {

int runChunkSave(std::span<const std::string> args)
{
    static constexpr KnownOption kOptions[] = {kChunkOption, kPresetOption, kLogOption};
    const CommandLine line = CommandLine::parse(args, kOptions, 2, 2);
    const ChunkRequest request = chunkRequestFrom(line);

    HostContext host(hostSettingsFrom(line));
    std::vector<uint8_t> chunk;
    {
        HostedPlugin plugin(line.positionals()[0], host);
        plugin.dispatch(effOpen);
        applyChunkRequest(plugin, request);
        chunk = pluginChunk(plugin);
    }
    writeBinaryFile(line.positionals()[1], chunk);
    writeLogIfAsked(line, host);
    std::printf("wrote %zu bytes\n", chunk.size());
    return 0;
}

}  // namespace zeqhost
