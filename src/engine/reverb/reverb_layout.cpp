/*
 * Turns a network choice into read delays per buffer: the switch runs one network's set-up, and
 * delayBehindWrite turns a read position into a delay.
 */
#include "reverb_layout.h"

#include "reverb_algorithm.h"

int32_t delayBehindWrite(float readPosition, int32_t mask)
{
    // Clamped as a float first: converting NaN or a huge value to int is undefined.
    const float highest = static_cast<float>(mask - 1);
    // NaN fails both tests and becomes 0. With mask 1023, 5.7 gives 1018, -3 gives 1023, and 2000
    // is held to 1022, giving 1.
    const float clamped = readPosition >= 0.0f ? (readPosition <= highest ? readPosition : highest) : 0.0f;
    return mask - static_cast<int32_t>(clamped);
}

void setupReverbLayout(ReverbLayout& layout, int32_t algorithm, float sampleRate, int32_t mask)
{
    switch (normalisedReverbAlgorithm(algorithm)) {
    case kReverbLegacyPlate:
        setupLegacyPlate(layout, sampleRate, mask);
        break;
    case kReverbRefinedSpring:
        setupRefinedSpring(layout, sampleRate, mask);
        break;
    case kReverbRefinedPlate:
        setupRefinedPlate(layout, sampleRate, mask);
        break;
    default:
        setupLegacySpring(layout, sampleRate, mask);
        break;
    }
}
