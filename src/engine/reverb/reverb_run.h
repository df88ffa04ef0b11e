// What a run of reverb frames reads and carries, copied out of the Reverb: a loop over frames keeps
// the copy in locals, where it stays in registers from frame to frame. The Reverb's own members
// would be loaded again after every buffer store, as a float store may reach them.
#pragma once

#include <emmintrin.h>

#include <cstdint>

#include "engine/vec4.h"
#include "reverb_algorithm.h"
#include "reverb_coefficients.h"
#include "reverb_networks.h"
#include "stereo_sample.h"

struct ReverbRun {
    ReverbState state;
    ReverbCoefficients coefficients;
    StereoSample gains;
    float* const* buffers = nullptr;
    const int32_t* delays = nullptr;
    int32_t mask = 0;
    int32_t write = 0;
    int32_t plateInjectDistance = 0;
};

namespace reverb_detail {

// Far above any signal the engine can send (at most 8 taps x 16, or the output mix), low enough
// that no network can overflow to infinity; a non-finite input counts as silence.
constexpr float kReverbInputLimit = 1.0e6f;

// Both channels (lanes 0 and 1): NaN becomes 0, everything else is held to the limit.
[[gnu::always_inline]] inline Vec4 boundedInput(float left, float right)
{
    const Vec4 x = Vec4::of(left, right, 0.0f, 0.0f);
    const Vec4 number{_mm_and_ps(x.v, _mm_cmpord_ps(x.v, x.v))};
    return clamp(number, Vec4::splat(-kReverbInputLimit), Vec4::splat(kReverbInputLimit));
}

}  // namespace reverb_detail

// One frame of the stage with the module on through network (Reverb::blockNetwork()): input
// (without the offset), smoothed amount and the frame's reverbOffset.
template <int32_t network>
[[gnu::always_inline]] inline StereoSample runReverbFrame(ReverbRun& run, float inLeft, float inRight, float amount,
                                                          float offset)
{
    const Vec4 offsets = Vec4::splat(offset);
    const Vec4 x = reverb_detail::boundedInput(inLeft, inRight) + offsets;
    alignas(16) float xs[4];
    x.store(xs);
    if constexpr (network == kReverbPassingThrough) {
        return {xs[0], xs[1]};
    } else {
        const ReverbCoefficients& c = run.coefficients;
        const ReverbLines lines{run.buffers, run.delays, run.mask, run.write};
        const float in = xs[0] + xs[1];
        const auto pair = [](StereoSample z) { return Vec4::of(z.left, z.right, 0.0f, 0.0f); };
        Vec4 z;
        if constexpr (network == kReverbLegacyPlate)
            z = pair(runLegacyPlate(lines, run.state, c, in));
        else if constexpr (network == kReverbRefinedSpring)
            z = pair(runRefinedSpring(lines, run.state, c, in));
        else if constexpr (network == kReverbRefinedPlate)
            z = runRefinedPlate(lines, run.state, c, in, run.plateInjectDistance);
        else
            z = pair(runLegacySpring(lines, run.state, c, in));
        const Vec4 y = runReverbBandPass(run.state, c.reverbBandCoeffs, z, offsets);
        run.write = (run.write + 1) & run.mask;
        const Vec4 mixed = x + Vec4::splat(amount) * (Vec4::of(run.gains.left, run.gains.right, 0.0f, 0.0f) * y - x);
        alignas(16) float out[4];
        mixed.store(out);
        return {out[0], out[1]};
    }
}
