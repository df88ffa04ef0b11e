// Audio files of zeqhost: WAV (and whatever else libsndfile reads) where libsndfile is
// available, otherwise raw interleaved 32-bit float stereo, little-endian, without a header.
#pragma once

#include <string>

#include "stereo_audio.h"

namespace zeqhost {

// Mono files are duplicated to both sides. `rateIfUnknown` is the rate of files that do not
// carry one (raw files). Throws std::runtime_error.
StereoAudio readAudioFile(const std::string& path, double rateIfUnknown);

// Writes 32-bit float stereo at audio.sampleRate. Throws std::runtime_error.
void writeAudioFile(const std::string& path, const StereoAudio& audio);

// One line for --help about the format in use.
const char* audioFileFormatNote();

}  // namespace zeqhost
