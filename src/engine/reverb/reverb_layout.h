// Where each network reads its buffers: a delay per buffer behind the one write position,
// so a new set-up can never leave a read position that drifted from the write position.
#pragma once

#include <array>
#include <cstdint>

#include "reverb_buffers.h"

struct ReverbLayout {
    // Samples buffer k is read behind the write position, 1..mask.
    std::array<int32_t, kReverbBufferCount> delays{};
    // The refined plate adds its input this many samples plus one behind the write position.
    int32_t plateInjectDistance = 0;
};

// Each sets the delays of the buffers its network reads and leaves the others as they were.
void setupLegacySpring(ReverbLayout& layout, float sampleRate, int32_t mask);
void setupLegacyPlate(ReverbLayout& layout, float sampleRate, int32_t mask);
void setupRefinedSpring(ReverbLayout& layout, float sampleRate, int32_t mask);
void setupRefinedPlate(ReverbLayout& layout, float sampleRate, int32_t mask);

void setupReverbLayout(ReverbLayout& layout, int32_t algorithm, float sampleRate, int32_t mask);

// The delay of a buffer whose read index is trunc(readPosition) while the write index is mask,
// saturated so that a read never lands on the write position or outside the buffer.
int32_t delayBehindWrite(float readPosition, int32_t mask);
