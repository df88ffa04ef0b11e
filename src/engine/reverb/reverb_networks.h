// The per-sample code of the four networks and of the output band-pass. Audio thread only.
#pragma once

#include <cstdint>

#include "reverb_coefficients.h"
#include "stereo_sample.h"

// What carries the reverb from sample to sample besides the buffers; zeroed only by a reset.
struct ReverbState {
    alignas(16) float reverbLineState[8] = {};
    // x1, x2, y1, y2 of the output band-pass, left then right.
    float reverbBandState[2][4] = {};
};

// The buffers seen from the current write position; every position is masked.
struct ReverbLines {
    float* const* buffers;
    const int32_t* delays;
    int32_t mask;
    int32_t write;

    // Buffer k at its own delay.
    float read(int k) const { return buffers[k][(write - delays[k]) & mask]; }
    // Buffer k at the delay of buffer other.
    float readAt(int k, int other) const { return buffers[k][(write - delays[other]) & mask]; }
    void store(int k, float value) const { buffers[k][write] = value; }

    // AP-: v = read k - g x; write k := x + g v. AP+ is the same with -g.
    float allpassMinus(int k, float x, float g) const
    {
        const float v = read(k) - g * x;
        store(k, x + g * v);
        return v;
    }
    float allpassPlus(int k, float x, float g) const { return allpassMinus(k, x, -g); }
};

// in is the sum of the two input channels; the result is the network's zL, zR.
StereoSample runLegacySpring(const ReverbLines& lines, ReverbState& state, const SharedReverbCoefficients& c, float in);
StereoSample runLegacyPlate(const ReverbLines& lines, ReverbState& state, const SharedReverbCoefficients& c, float in);
StereoSample runRefinedSpring(const ReverbLines& lines, ReverbState& state, const SharedReverbCoefficients& c, float in);
// Adds its input plateInjectDistance + 1 samples behind the write position.
StereoSample runRefinedPlate(const ReverbLines& lines, ReverbState& state, const SharedReverbCoefficients& c, float in,
                             int32_t plateInjectDistance);

// BP on each channel: y = b0 z + b2 x2 - a1 y1 - a2 y2 + offset.
inline StereoSample runReverbBandPass(ReverbState& state, const SharedReverbCoefficients& c, StereoSample z, float offset)
{
    const float b0 = c.b0.load();
    const float b2 = c.b2.load();
    const float a1 = c.a1.load();
    const float a2 = c.a2.load();
    float (&left)[4] = state.reverbBandState[0];  // x1, x2, y1, y2
    float (&right)[4] = state.reverbBandState[1];
    const float yL = b0 * z.left + b2 * left[1] - a1 * left[2] - a2 * left[3] + offset;
    const float yR = b0 * z.right + b2 * right[1] - a1 * right[2] - a2 * right[3] + offset;
    left[1] = left[0];
    left[0] = z.left;
    left[3] = left[2];
    left[2] = yL;
    right[1] = right[0];
    right[0] = z.right;
    right[3] = right[2];
    right[2] = yR;
    return {yL, yR};
}

// The wet gains gL, gR of each network.
StereoSample reverbOutputGains(int32_t algorithm);
