#include "reverb_buffers.h"

#include <algorithm>
#include <new>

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
    for (float*& buffer : reverbBuffers) {
        buffer = new (std::nothrow) float[length]();
        if (buffer == nullptr) {
            // A partial set is no use to any network.
            release();
            return false;
        }
    }
    return true;
}

void ReverbBuffers::release()
{
    for (float*& buffer : reverbBuffers) {
        delete[] buffer;
        buffer = nullptr;
    }
}

void ReverbBuffers::clear()
{
    const size_t length = static_cast<size_t>(reverbMask) + 1;
    for (float* buffer : reverbBuffers) {
        if (buffer != nullptr)
            std::fill_n(buffer, length, 0.0f);
    }
}
