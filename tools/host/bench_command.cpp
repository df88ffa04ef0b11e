/*
 * Times how fast a plug-in processes audio, looping the demo signal through an EffectSession. It
 * parses the options, loads and opens the plug-in, applies any chunk or preset, then the parameter
 * sets. It runs an untimed warm-up first, then times the measured run with steady_clock, and
 * prints the rate, block size, audio and wall seconds and the realtime factor.
 */
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <vector>

#include "chunk_options.h"
#include "commands.h"
#include "rate_warning.h"
#include "demo_signal.h"
#include "effect_session.h"
#include "host_context.h"
#include "host_options.h"
#include "hosted_plugin.h"
#include "vst/opcodes.h"

namespace zeqhost {

namespace {

// The warm-up is run but not timed, so start-up effects in the plug-in stay out of the
// measurement.
constexpr double kWarmUpSeconds = 0.5;

// Processes `frames` frames of `source`, looped, in whole blocks.
void run(EffectSession& session, const StereoAudio& source, std::size_t& cursor, std::size_t frames,
         std::vector<float>& left, std::vector<float>& right)
{
    // Every call advances the cursor by a whole block, even when the last call passes fewer
    // frames. When the next block would run past the end of the source, the cursor wraps to 0;
    // that start always holds a full block because runBench pads the source.
    const auto block = static_cast<std::size_t>(session.blockSize());
    for (std::size_t done = 0; done < frames; done += block) {
        if (cursor + block > source.frames())
            cursor = 0;
        // The final block carries only the remainder. For example, with 1000 frames and a block of
        // 256, the counts are 256, 256, 256 and 232.
        const auto count = static_cast<int32_t>(std::min(block, frames - done));
        session.process(&source.left[cursor], &source.right[cursor], left.data(), right.data(), count);
        cursor += block;
    }
}

}  // namespace

int runBench(std::span<const std::string> args)
{
    static constexpr KnownOption kOptions[] = {kSecondsOption, kRateOption, kBlockOption, kSetOption,
                                              kTempoOption,   kPpqOption,  kNoTimeOption, kLogOption,
                                              kChunkOption,   kPresetOption};
    const CommandLine line = CommandLine::parse(args, kOptions, 1, 1);
    const ChunkRequest chunk = chunkRequestFrom(line);
    const double seconds = line.number(kSecondsOption.name).value_or(10.0);
    if (seconds <= 0.0)
        throw UsageError("--seconds must be positive");
    const double rate = sampleRateFrom(line, 44100.0);
    warnIfRateUnprocessed("bench", rate);
    const int32_t blockSize = blockSizeFrom(line);
    const std::vector<ParameterSet> sets = parameterSetsFrom(line);

    // The demo signal gives the taps and filters something realistic to chew on; it must hold
    // at least one block to loop over.
    StereoAudio source = makeDemoSignal(rate, 4.0);
    // This covers a block size larger than four seconds of audio. Padding keeps
    // &source.left[cursor] valid for a whole block.
    if (source.frames() < static_cast<std::size_t>(blockSize))
        source.resize(static_cast<std::size_t>(blockSize));
    std::vector<float> left(blockSize), right(blockSize);
    // Frames to time. For example, 10 seconds at 44100 Hz gives 441000.
    const auto measuredFrames = static_cast<std::size_t>(std::llround(seconds * rate));
    std::chrono::steady_clock::duration wall{};

    HostContext host(hostSettingsFrom(line));
    {
        HostedPlugin plugin(line.positionals()[0], host);
        // The plug-in is opened before the chunk is applied and before the session is created.
        plugin.dispatch(effOpen);
        applyChunkRequest(plugin, chunk);
        EffectSession session(plugin, rate, blockSize);
        session.applySets(sets);
        std::size_t cursor = 0;
        // The same cursor carries on into the timed run, so that run starts where the warm-up
        // stopped.
        run(session, source, cursor, static_cast<std::size_t>(kWarmUpSeconds * rate), left, right);

        const auto start = std::chrono::steady_clock::now();
        run(session, source, cursor, measuredFrames, left, right);
        wall = std::chrono::steady_clock::now() - start;
    }
    writeLogIfAsked(line, host);

    const double audioSeconds = static_cast<double>(measuredFrames) / rate;
    const double wallSeconds = std::chrono::duration<double>(wall).count();
    std::printf("rate %.0f block %d\n", rate, static_cast<int>(blockSize));
    std::printf("audio-seconds %.3f\n", audioSeconds);
    std::printf("wall-seconds %.6f\n", wallSeconds);
    // A zero wall time would divide by zero, so in that case the factor is reported as infinity.
    std::printf("x-realtime %.1f\n", wallSeconds > 0.0 ? audioSeconds / wallSeconds : INFINITY);
    return 0;
}

}  // namespace zeqhost
