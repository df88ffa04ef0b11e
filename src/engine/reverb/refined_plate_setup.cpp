// Lengths of the refined plate: eight long lines of 0.35 ms times a prime, eight allpasses of a
// prime number of milliseconds, and the input point 0.35 x 93 ms behind the write position.
#include "reverb_layout.h"

namespace {

const float kLongLinePrimes[8] = {103.0f, 109.0f, 113.0f, 127.0f, 131.0f, 139.0f, 149.0f, 157.0f};
const float kAllpassMilliseconds[8] = {17.0f, 19.0f, 23.0f, 29.0f, 31.0f, 37.0f, 41.0f, 43.0f};

} // namespace

void setupRefinedPlate(ReverbLayout& layout, float sampleRate, int32_t mask)
{
    const float samplesPerMs = sampleRate * 0.001f;
    const float top = static_cast<float>(mask);
    for (int j = 0; j < 8; ++j) {
        layout.delays[j] = delayBehindWrite(top - samplesPerMs * 0.35f * kLongLinePrimes[j] - 0.5f, mask);
        layout.delays[8 + j] = delayBehindWrite(top - samplesPerMs * kAllpassMilliseconds[j] - 0.5f, mask);
    }
    const float inject = samplesPerMs * 93.0f * 0.35f - 0.5f;
    const float longest = static_cast<float>(mask - 2);
    // The input point stays behind the write position and inside the buffer.
    layout.plateInjectDistance = static_cast<int32_t>(inject >= 0.0f ? (inject <= longest ? inject : longest) : 0.0f);
}
