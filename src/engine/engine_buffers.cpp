/*
 * Allocates and frees the engine's rate-dependent memory: four tap lines of 16-byte-aligned frames
 * of four floats, and the two coefficient tables. rebuild frees and reallocates each line, zeroes
 * the lines only once all four exist, then replaces and fills both tables; release frees
 * everything, and the destructor calls it.
 */
#include "engine_buffers.h"

#include <cmath>
#include <cstring>
#include <new>
#include <numbers>

#include "safe_math.h"

namespace {

// Each frame is four floats (16 bytes), so this alignment keeps every frame of a line aligned for
// whole-frame vector stores.
constexpr std::align_val_t kFrameAlignment{16};

float* allocateFrames(int32_t frames)
{
    const size_t bytes = static_cast<size_t>(frames) * 4 * sizeof(float);
    // The nothrow form yields null on failure instead of throwing, which rebuild checks.
    return static_cast<float*>(::operator new[](bytes, kFrameAlignment, std::nothrow));
}

void freeFrames(float*& frames)
{
    ::operator delete[](frames, kFrameAlignment);
    // Nulled so that a later free or complete() sees the line as absent.
    frames = nullptr;
}

void freeTable(float*& table)
{
    delete[] table;
    table = nullptr;
}

}  // namespace

int32_t lineLengthFor(float sampleRate)
{
    // At 44100 Hz this gives 8 × 44100 = 352800.
    return 8 * truncateInto(sampleRate, 0, 192000);
}

int32_t svfOversamplingFor(float sampleRate)
{
    if (sampleRate < 80000.0f)
        return 4;
    // For example, 48000 Hz gives 4, 96000 Hz gives 3 and 192000 Hz gives 2.
    return sampleRate < 190000.0f ? 3 : 2;
}

EngineBuffers::~EngineBuffers()
{
    release();
}

bool EngineBuffers::rebuild(float sampleRate)
{
    length = lineLengthFor(sampleRate);
    bool linesThere = true;
    for (float*& line : lines) {
        freeFrames(line);
        // One frame more than the length, because the write position runs from 0 up to and
        // including the length.
        line = allocateFrames(length + 1);
        linesThere = linesThere && line;
    }
    // Returns before touching the tables, so they keep whatever they held.
    if (!linesThere)
        return false;
    zeroTapLines();

    freeTable(svf);
    svf = new (std::nothrow) float[kCoefficientTableSize];
    freeTable(tan);
    tan = new (std::nothrow) float[kCoefficientTableSize];
    const double fs = sampleRate;
    const double oversampling = svfOversamplingFor(sampleRate);
    for (int i = 0; svf && i < kCoefficientTableSize; ++i)
        svf[i] = static_cast<float>(2.0 * std::sin(std::numbers::pi * i / (kCoefficientTableScale * oversampling * fs)));
    for (int i = 0; tan && i < kCoefficientTableSize; ++i)
        tan[i] = static_cast<float>(std::tan(i * (std::numbers::pi / fs) / kCoefficientTableScale));
    return svf && tan;
}

void EngineBuffers::release()
{
    freeTable(tan);
    freeTable(svf);
    for (float*& line : lines)
        freeFrames(line);
}

bool EngineBuffers::complete() const
{
    for (float* line : lines) {
        if (!line)
            return false;
    }
    return tan && svf;
}

void EngineBuffers::zeroTapLines()
{
    for (float* line : lines) {
        if (line)
            std::memset(line, 0, static_cast<size_t>(length + 1) * 4 * sizeof(float));
    }
}
