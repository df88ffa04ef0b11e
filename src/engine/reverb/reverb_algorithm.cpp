#include "reverb_algorithm.h"

namespace {

// trunc(v + 0.5) of the switch value clamped to 0..1; NaN counts as 0.
int32_t switchBit(float value)
{
    return value >= 0.5f ? 1 : 0;
}

} // namespace

int32_t reverbAlgorithmFor(float type, float variation)
{
    return switchBit(type) + 2 * switchBit(variation);
}

int32_t normalisedReverbAlgorithm(int32_t code)
{
    return code >= kReverbLegacyPlate && code <= kReverbRefinedPlate ? code : kReverbLegacySpring;
}
