// The plug-in processes only a range of sample rates and passes the audio through at any other:
// a render or a benchmark there measures nothing, so the user is told.
#pragma once

namespace zeqhost {

void warnIfRateUnprocessed(const char* command, double sampleRate);

}  // namespace zeqhost
