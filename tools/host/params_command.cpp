/*
 * Runs the params command. It loads the plug-in and applies an optional chunk and the --set
 * values. It then processes --blocks blocks of silence at a fixed 44100 Hz and 512 frames while
 * feeding MIDI, and prints one tab-separated line per parameter. The nested scopes end the
 * EffectSession before the HostedPlugin, and both before the log is written.
 */
#include <cstdio>
#include <vector>

#include "chunk_options.h"
#include "commands.h"
#include "effect_session.h"
#include "host_context.h"
#include "host_options.h"
#include "hosted_plugin.h"
#include "midi_feed.h"
#include "vst/opcodes.h"

namespace zeqhost {

namespace {

constexpr double kSampleRate = 44100.0;
constexpr int32_t kBlockSize = 512;
// Parameter strings are meant to fit 8 bytes; plenty of plug-ins write more, so the host gives room.
constexpr std::size_t kParamTextBuffer = 64;

}  // namespace

int runParams(std::span<const std::string> args)
{
    static constexpr KnownOption kOptions[] = {kSetOption, {"--blocks", true}, kTempoOption, kPpqOption,
                                              kNoTimeOption, kLogOption,       kMidiOption,
                                              kChunkOption,  kPresetOption};
    const CommandLine line = CommandLine::parse(args, kOptions, 1, 1);
    const ChunkRequest chunk = chunkRequestFrom(line);
    // Zero blocks are allowed: no audio is processed, and deliverRest still sends every MIDI event
    // before the parameters are read.
    const int blocks = line.integer("--blocks").value_or(1);
    if (blocks < 0)
        throw UsageError("--blocks must not be negative");
    const std::vector<ParameterSet> sets = parameterSetsFrom(line);
    // All options are parsed and checked before the plug-in is loaded, so a usage error stops the
    // run without loading it.
    MidiFeed midi(line);

    HostContext host(hostSettingsFrom(line));
    {
        HostedPlugin plugin(line.positionals()[0], host);
        plugin.dispatch(effOpen);
        applyChunkRequest(plugin, chunk);
        {
            EffectSession session(plugin, kSampleRate, kBlockSize);
            session.applySets(sets);
            // One zeroed buffer serves as both input channels; the output buffers are never read.
            std::vector<float> silence(kBlockSize, 0.0f), left(kBlockSize), right(kBlockSize);
            for (int i = 0; i < blocks; ++i) {
                // Block i covers frames [i*512, i*512+512); its MIDI goes out before the block is
                // processed, so frame 600 lands in block 1 at offset 88.
                midi.deliver(plugin, static_cast<int64_t>(i) * kBlockSize, kBlockSize);
                session.process(silence.data(), silence.data(), left.data(), right.data(), kBlockSize);
            }
            // Events at or beyond blocks*512 are sent after the last block at offset 0, so every
            // event has been sent before the values are read.
            midi.deliverRest(plugin);

            const int32_t count = plugin.effect().numParams;
            for (int32_t index = 0; index < count; ++index) {
                std::printf("%d\t%s\t%s\t%.6f\t%s\n", static_cast<int>(index),
                            plugin.text(effGetParamName, index, kParamTextBuffer).c_str(),
                            plugin.text(effGetParamLabel, index, kParamTextBuffer).c_str(),
                            static_cast<double>(plugin.getParameter(index)),
                            plugin.text(effGetParamDisplay, index, kParamTextBuffer).c_str());
            }
        }
    }
    writeLogIfAsked(line, host);
    return 0;
}

}  // namespace zeqhost
