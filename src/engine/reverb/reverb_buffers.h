// The reverb's memory: twenty buffers of one power-of-two length, so positions wrap with a mask.
// They lie one after another in a single block (buffer k starts at k * (mask + 1)), so a network
// can reach four buffers from one base address and four offsets.
#pragma once

#include <array>
#include <cstdint>

constexpr int kReverbBufferCount = 20;

// 0x7fff below 50 kHz, 0xffff below 100 kHz, 0x1ffff from 100 kHz.
int32_t reverbMaskFor(float sampleRate);

class ReverbBuffers {
public:
    ReverbBuffers() = default;
    ~ReverbBuffers();
    ReverbBuffers(const ReverbBuffers&) = delete;
    ReverbBuffers& operator=(const ReverbBuffers&) = delete;

    // Frees the old buffers, then allocates twenty zeroed buffers of mask + 1 floats.
    // False when the allocation fails; then none is kept.
    bool allocate(int32_t mask);
    void release();
    // clearReverbBuffers: zeroes every existing buffer.
    void clear();

    bool exist() const { return reverbBuffers[0] != nullptr; }
    int32_t mask() const { return reverbMask; }
    float* const* data() const { return reverbBuffers.data(); }

private:
    float* block = nullptr;
    std::array<float*, kReverbBufferCount> reverbBuffers{};
    int32_t reverbMask = 0x7fff;
};
