/*
 * Writes the demo signal to the one path given. The length comes from --seconds (6 by default, and
 * it must be positive) and the rate from --rate (44100 by default).
 */
#include <cstdio>

#include "audio_file.h"
#include "commands.h"
#include "demo_signal.h"
#include "host_options.h"

namespace zeqhost {

int runDemoSignal(std::span<const std::string> args)
{
    static constexpr KnownOption kOptions[] = {kSecondsOption, kRateOption};
    const CommandLine line = CommandLine::parse(args, kOptions, 1, 1);
    const double seconds = line.number(kSecondsOption.name).value_or(6.0);
    if (seconds <= 0.0)
        throw UsageError("--seconds must be positive");
    const StereoAudio audio = makeDemoSignal(sampleRateFrom(line, 44100.0), seconds);
    writeAudioFile(line.positionals()[0], audio);
    std::printf("wrote %zu frames at %.0f Hz\n", audio.frames(), audio.sampleRate);
    return 0;
}

}  // namespace zeqhost
