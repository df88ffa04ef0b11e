/*
 * Runs the render command. It reads an audio file and pads it with --tail seconds of silence. It
 * processes the result block by block through the plug-in, with parameter sets and MIDI. It then
 * writes the output file and prints its frame count and peak. measure scans both channels for the
 * largest magnitude and counts non-finite samples apart, so a NaN or infinity is reported instead
 * of entering the peak.
 */
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "audio_file.h"
#include "chunk_options.h"
#include "commands.h"
#include "rate_warning.h"
#include "effect_session.h"
#include "host_context.h"
#include "host_options.h"
#include "hosted_plugin.h"
#include "midi_feed.h"
#include "vst/opcodes.h"

namespace zeqhost {

namespace {

struct Levels {
    float peak = 0.0f;
    std::size_t nonFinite = 0;
};

// Non-finite samples are counted and kept out of the peak.
Levels measure(const StereoAudio& audio)
{
    Levels levels;
    for (const auto* channel : {&audio.left, &audio.right}) {
        for (float sample : *channel) {
            if (!std::isfinite(sample))
                ++levels.nonFinite;
            else
                levels.peak = std::max(levels.peak, std::abs(sample));
        }
    }
    return levels;
}

}  // namespace

int runRender(std::span<const std::string> args)
{
    static constexpr KnownOption kOptions[] = {kRateOption,  kBlockOption, kSetOption,    {"--tail", true},
                                              kTempoOption, kPpqOption,   kNoTimeOption, kLogOption,
                                              kMidiOption, kChunkOption, kPresetOption};
    const CommandLine line = CommandLine::parse(args, kOptions, 3, 3);
    const ChunkRequest chunk = chunkRequestFrom(line);
    const std::string& pluginPath = line.positionals()[0];
    const int32_t blockSize = blockSizeFrom(line);
    const double tail = line.number("--tail").value_or(0.0);
    if (tail < 0.0)
        throw UsageError("--tail must not be negative");
    const std::vector<ParameterSet> sets = parameterSetsFrom(line);
    MidiFeed midi(line);

    // The file is read with --rate or 44100 as the fallback; the second sampleRateFrom call falls
    // back to the file's own rate, so without --rate the run uses the file's rate.
    StereoAudio input = readAudioFile(line.positionals()[1], sampleRateFrom(line, 44100.0));
    const double rate = sampleRateFrom(line, input.sampleRate);
    warnIfRateUnprocessed("render", rate);
    const std::size_t inputFrames = input.frames();
    // The tail is rounded to whole frames at the chosen rate: 1.5 s at 44100 Hz adds 66150 frames,
    // which resize fills with zeros.
    input.resize(inputFrames + static_cast<std::size_t>(std::llround(tail * rate)));

    StereoAudio output;
    output.sampleRate = rate;
    // The output has exactly the padded input length.
    output.resize(input.frames());

    HostContext host(hostSettingsFrom(line));
    {
        HostedPlugin plugin(pluginPath, host);
        plugin.dispatch(effOpen);
        applyChunkRequest(plugin, chunk);
        {
            EffectSession session(plugin, rate, blockSize);
            session.applySets(sets);
            for (std::size_t at = 0; at < input.frames(); at += static_cast<std::size_t>(blockSize)) {
                // The last block may be short: 100000 frames in blocks of 512 end with a block of
                // 160.
                const auto frames = static_cast<int32_t>(std::min<std::size_t>(blockSize, input.frames() - at));
                // MIDI for frames [at, at + frames) is sent before the block that holds them.
                midi.deliver(plugin, static_cast<int64_t>(at), frames);
                session.process(&input.left[at], &input.right[at], &output.left[at], &output.right[at], frames);
            }
        }
    }
    // The file is written only after the session and the plug-in are torn down.
    writeAudioFile(line.positionals()[2], output);
    writeLogIfAsked(line, host);

    const Levels levels = measure(output);
    if (levels.nonFinite > 0)
        std::fprintf(stderr, "zeqhost render: warning: %zu non-finite output samples\n", levels.nonFinite);
    // Peak in dBFS: 0.5 gives about -6.0, and an output with no finite nonzero sample gives -inf.
    const double peakDb = levels.peak > 0.0f ? 20.0 * std::log10(static_cast<double>(levels.peak)) : -INFINITY;
    std::printf("rendered %zu frames at %.0f Hz, peak %.6f (%.1f dBFS)\n", output.frames(), rate,
                static_cast<double>(levels.peak), peakDb);
    return 0;
}

}  // namespace zeqhost
