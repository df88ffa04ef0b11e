// zeqhost's built-in demo signal: short plucked notes, a couple of clicks and a chord, stereo,
// peak about -6 dBFS. Deterministic: the same rate and length give the same samples.
#pragma once

#include "stereo_audio.h"

namespace zeqhost {

StereoAudio makeDemoSignal(double sampleRate, double seconds);

}  // namespace zeqhost
