// The four reverb networks and how the type and variation switches choose one.
#pragma once

#include <cstdint>

enum ReverbAlgorithm : int32_t {
    kReverbLegacySpring = 0,
    kReverbLegacyPlate = 1,
    kReverbRefinedSpring = 2,
    kReverbRefinedPlate = 3,
};

// No network: a block that found the reverb not ready passes its input through.
constexpr int32_t kReverbPassingThrough = -1;

// Type picks spring (0) or plate (1), variation legacy (0) or refined (1); each is the
// engine value of a switch. Out-of-range or non-finite values fall back to the legacy spring.
int32_t reverbAlgorithmFor(float type, float variation);

// Any code but the three others runs the legacy spring.
int32_t normalisedReverbAlgorithm(int32_t code);
