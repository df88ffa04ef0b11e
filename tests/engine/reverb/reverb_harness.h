// Drives a Reverb as the engine's frame does, and measures what comes out.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/reverb/reverb.h"

// Blocks of blockSize frames; the offset starts at +1e-18 in every block and flips before each
// frame, so the first frame of a block uses -1e-18.
template <typename Input, typename Output>
void renderFrames(Reverb& reverb, int64_t frames, float amount, Input&& input, Output&& output, int blockSize = 64)
{
    for (int64_t start = 0; start < frames; start += blockSize) {
        const int64_t end = std::min<int64_t>(frames, start + blockSize);
        reverb.beginBlock();
        float offset = 1e-18f;
        for (int64_t n = start; n < end; ++n) {
            offset = -offset;
            const StereoSample x = input(n);
            output(n, reverb.process(x.left, x.right, amount, offset));
        }
        reverb.endBlock();
    }
}

// Deterministic white noise in -1..1, the same on every platform.
class TestNoise {
public:
    explicit TestNoise(uint32_t seed) : state(seed) {}
    float next()
    {
        state = state * 1664525u + 1013904223u;
        return static_cast<float>(static_cast<int32_t>(state >> 8) - (1 << 23)) / static_cast<float>(1 << 23);
    }

private:
    uint32_t state;
};

struct DecayFigures {
    double rt60 = 0.0;          // from the slope of the decay curve between -5 and -35 dB
    double reaches60 = -1.0;    // seconds until the decay curve first falls 60 dB; -1 if never
};

// Schroeder's backward-integrated energy decay curve of a response's energy per sample.
inline DecayFigures measureDecay(const std::vector<double>& energy, double sampleRate)
{
    std::vector<double> curve(energy.size());
    double sum = 0.0;
    for (size_t i = energy.size(); i-- > 0;) {
        sum += energy[i];
        curve[i] = sum;
    }
    DecayFigures figures;
    if (sum <= 0.0)
        return figures;
    double sx = 0.0, sy = 0.0, sxx = 0.0, sxy = 0.0, count = 0.0;
    for (size_t i = 0; i < curve.size(); ++i) {
        const double db = 10.0 * std::log10(curve[i] / sum + 1e-300);
        const double t = static_cast<double>(i) / sampleRate;
        if (db <= -5.0 && db >= -35.0) {
            sx += t;
            sy += db;
            sxx += t * t;
            sxy += t * db;
            count += 1.0;
        }
        if (db <= -60.0 && figures.reaches60 < 0.0)
            figures.reaches60 = t;
    }
    if (count >= 2.0) {
        const double slope = (count * sxy - sx * sy) / (count * sxx - sx * sx);
        figures.rt60 = slope < 0.0 ? -60.0 / slope : 0.0;
    }
    return figures;
}

inline const char* reverbAlgorithmName(int32_t algorithm)
{
    static const char* const kNames[] = {"legacy spring", "legacy plate", "refined spring", "refined plate"};
    return kNames[normalisedReverbAlgorithm(algorithm)];
}
