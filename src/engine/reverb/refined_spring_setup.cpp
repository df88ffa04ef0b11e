// Line and allpass lengths of the refined spring, in milliseconds.
#include "reverb_layout.h"

namespace {

struct SpringLine {
    int buffer;
    float milliseconds;
};

// Entries come in pairs of nearly equal length on neighbouring buffers; buffers 6, 7 and 14 to 19
// are not written here.
const SpringLine kRefinedSpringLines[] = {
    {0, 31.35f}, {1, 31.39f}, {2, 38.27f}, {3, 38.33f}, {4, 34.77f}, {5, 34.81f},
    {8, 3.31f},  {9, 3.21f},  {10, 5.67f}, {11, 5.55f}, {12, 4.46f}, {13, 4.39f},
};

} // namespace

void setupRefinedSpring(ReverbLayout& layout, float sampleRate, int32_t mask)
{
    // At 44100 Hz this is 44.1, so buffer 0's 31.35 ms is about 1382.5 samples below mask before
    // delayBehindWrite.
    const float samplesPerMs = sampleRate * 0.001f;
    const float top = static_cast<float>(mask);
    for (const SpringLine& line : kRefinedSpringLines)
        layout.delays[line.buffer] = delayBehindWrite(top - samplesPerMs * line.milliseconds, mask);
}
