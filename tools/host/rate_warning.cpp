/*
 * Warns on stderr, naming the command and the supported range, when the rate check refuses the
 * host's sample rate; otherwise prints nothing.
 */
#include "rate_warning.h"

#include <cstdio>

#include "model/sample_rates.h"

namespace zeqhost {

void warnIfRateUnprocessed(const char* command, double sampleRate)
{
    // The rate is checked as a float, the type isSupportedSampleRate takes.
    if (isSupportedSampleRate(static_cast<float>(sampleRate)))
        return;
    std::fprintf(stderr,
                 "zeqhost %s: warning: the plug-in processes at %.0f-%.0f Hz only; at %.0f Hz it passes the audio "
                 "through untouched\n",
                 command, static_cast<double>(kLowestSampleRate), static_cast<double>(kHighestSampleRate), sampleRate);
}

}  // namespace zeqhost
