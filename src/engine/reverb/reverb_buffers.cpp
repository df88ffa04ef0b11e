/*
 * Sizes, allocates, zeroes and frees the one block that holds all twenty reverb buffers. allocate
 * records the mask before allocating, so the mask stays set even when allocation fails; release
 * frees the block and nulls every pointer, which makes exist() false.
 */
#include "reverb_buffers.h"

#include <cstring>
#include <new>

// 32768 samples per buffer at 44100 Hz, 65536 at 96000, 131072 at 192000.
int32_t reverbMaskFor(float sampleRate)
{
    if (sampleRate < 50000.0f)
        return 0x7fff;
    if (sampleRate < 100000.0f)
        return 0xffff;
    return 0x1ffff;
}

ReverbBuffers::~ReverbBuffers()
{
    release();
}

bool ReverbBuffers::allocate(int32_t mask)
{
    release();
    reverbMask = mask;
    const size_t length = static_cast<size_t>(mask) + 1;
    // The () zero-fills; on failure nullptr returns, and every pointer is already null from
    // release().
    block = new (std::nothrow) float[length * kReverbBufferCount]();
    if (block == nullptr)
        return false;
    for (size_t k = 0; k < reverbBuffers.size(); ++k)
        reverbBuffers[k] = block + k * length;
    return true;
}

void ReverbBuffers::release()
{
    delete[] block;
    block = nullptr;
    reverbBuffers.fill(nullptr);
}

void ReverbBuffers::clear()
{
    // All bits zero is 0.0f; one memset is the fastest way through the whole block.
    if (block != nullptr)
        std::memset(block, 0, (static_cast<size_t>(reverbMask) + 1) * kReverbBufferCount * sizeof(float));
}
