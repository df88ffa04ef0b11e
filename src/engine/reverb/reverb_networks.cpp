/*
 * Gives each network's fixed left and right wet gains, chosen after normalising the algorithm
 * value.
 */
#include "reverb_networks.h"

#include "reverb_algorithm.h"

StereoSample reverbOutputGains(int32_t algorithm)
{
    switch (normalisedReverbAlgorithm(algorithm)) {
    case kReverbLegacyPlate:
        return {0.3f, 0.3f};
    case kReverbRefinedSpring:
        return {0.1625f * 1.4142f, 0.1625f * 1.4142f};
    case kReverbRefinedPlate:
        return {0.3f, 0.35f};
    // Legacy spring and any other normalised value.
    default:
        return {0.1625f, 0.1625f};
    }
}
