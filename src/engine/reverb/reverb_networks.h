// The per-sample code of the four networks and of the output band-pass. Audio thread only.
// Inline: they run for every frame inside the tap chain's loop, on the coefficients a block copied.
#pragma once

#include <emmintrin.h>

#include <cstddef>
#include <cstdint>

#include "engine/vec4.h"
#include "reverb_coefficients.h"
#include "stereo_sample.h"

// What carries the reverb from sample to sample besides the buffers; zeroed only by a reset.
struct ReverbState {
    alignas(16) float reverbLineState[8] = {};
    // The output band-pass's inputs and outputs one and two samples back, left and right in
    // lanes 0 and 1 (2 and 3 unused).
    alignas(16) float reverbBandX1[4] = {};
    alignas(16) float reverbBandX2[4] = {};
    alignas(16) float reverbBandY1[4] = {};
    alignas(16) float reverbBandY2[4] = {};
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

namespace reverb_detail {

// LP(j, x, c): s_j := s_j + c (x - s_j); the new s_j.
inline float lowpass(float& state, float x, float c)
{
    state += c * (x - state);
    return state;
}

constexpr float kSpringAllpass = 0.7071f;

// The refined plate's allpasses: AP+ on lines 0, 2, 3, 5, 6 and AP- on 1, 4, 7, written as AP-
// with the coefficient's sign folded in.
alignas(16) constexpr float kPlateAllpass[8] = {-0.17071f, 0.17071f,  -0.17071f, -0.17071f,
                                                       0.17071f,  -0.17071f, -0.17071f, 0.17071f};

// (v0 + v1, v0 - v1, v2 + v3, v2 - v3), and (v0 + v2, v1 + v3, v0 - v2, v1 - v3): the first two
// butterfly stages within four lines.
[[gnu::always_inline]] inline Vec4 butterflyPairs(Vec4 v)
{
    const Vec4 even{_mm_shuffle_ps(v.v, v.v, _MM_SHUFFLE(2, 2, 0, 0))};
    const Vec4 odd{_mm_shuffle_ps(v.v, v.v, _MM_SHUFFLE(3, 3, 1, 1))};
    return even + Vec4::of(1.0f, -1.0f, 1.0f, -1.0f) * odd;
}

[[gnu::always_inline]] inline Vec4 butterflyQuads(Vec4 v)
{
    const Vec4 first{_mm_shuffle_ps(v.v, v.v, _MM_SHUFFLE(1, 0, 1, 0))};
    const Vec4 second{_mm_shuffle_ps(v.v, v.v, _MM_SHUFFLE(3, 2, 3, 2))};
    return first + Vec4::of(1.0f, 1.0f, -1.0f, -1.0f) * second;
}

// out[j] = sum over k of (-1)^popcount(j & k) in[k], lines 0-3 in lo and 4-7 in hi: three stages
// of butterflies, each sum and difference formed exactly as written out line by line.
[[gnu::always_inline]] inline void hadamard8(Vec4& lo, Vec4& hi)
{
    const Vec4 b0 = butterflyQuads(butterflyPairs(lo));
    const Vec4 b1 = butterflyQuads(butterflyPairs(hi));
    lo = b0 + b1;
    hi = b0 - b1;
}

// Lines first..first + 3 of an interleaved group of eight (runRefinedPlate), each at its own delay.
[[gnu::always_inline]] inline Vec4 gatherInterleaved(const float* group, const ReverbLines& lines, int first)
{
    const __m128i delays = _mm_loadu_si128(reinterpret_cast<const __m128i*>(lines.delays + first));
    const __m128i position = _mm_and_si128(_mm_sub_epi32(_mm_set1_epi32(lines.write), delays), _mm_set1_epi32(lines.mask));
    const int lane = first & 7;
    const __m128i lanes = _mm_setr_epi32(lane, lane + 1, lane + 2, lane + 3);
    // Unsigned: the positions are never negative, and the loads then need no sign extension.
    alignas(16) uint32_t at[4];
    _mm_store_si128(reinterpret_cast<__m128i*>(at), _mm_add_epi32(_mm_slli_epi32(position, 3), lanes));
    return Vec4::of(group[at[0]], group[at[1]], group[at[2]], group[at[3]]);
}

}  // namespace reverb_detail

// in is the sum of the two input channels; the result is the network's zL, zR.
[[gnu::always_inline]] inline StereoSample runLegacySpring(const ReverbLines& lines, ReverbState& state,
                                                           const ReverbCoefficients& c, float in)
{
    using namespace reverb_detail;
    constexpr float kPairFactor[3] = {1.0f, 0.975f, 0.95f};
    const float decay = c.legacyDecayGain;
    const float aux = c.legacyAuxGain;
    const float damping = c.legacyDamping;
    float* s = state.reverbLineState;
    float written[6];
    for (int p = 0; p < 3; ++p) {
        const int even = 2 * p;
        const int odd = even + 1;
        const float lowEven = lowpass(s[even], lines.read(even), damping);
        const float rawOdd = lines.read(odd);
        s[odd] = rawOdd;
        const float uEven = lines.allpassMinus(8 + even, lowEven, kSpringAllpass);
        const float uOdd = lines.allpassMinus(8 + odd, rawOdd, kSpringAllpass);
        const float loop = kPairFactor[p] * decay;
        written[even] = in + loop * (uEven + aux * uOdd);
        written[odd] = uEven + loop * uOdd;
        lines.store(even, written[even]);
        lines.store(odd, written[odd]);
    }
    // Both sums read at buffer 1's position; buffer 3 is not read at its own.
    const float sumLeft = lines.readAt(3, 1) + written[1] + written[5];
    const float sumRight = lines.readAt(1, 1) + written[3] + written[5];
    return {lines.allpassMinus(18, lines.allpassMinus(16, sumLeft, kSpringAllpass), kSpringAllpass),
            lines.allpassMinus(19, lines.allpassMinus(17, sumRight, kSpringAllpass), kSpringAllpass)};
}

[[gnu::always_inline]] inline StereoSample runLegacyPlate(const ReverbLines& lines, ReverbState& state,
                                                          const ReverbCoefficients& c, float in)
{
    using namespace reverb_detail;
    const float decay = c.legacyDecayGain;
    const float damping = c.legacyDamping;
    const float diffusion = 0.7f * c.legacyAuxGain;
    const float e1 = lines.allpassMinus(16, in, diffusion);
    const float e2 = lines.allpassPlus(17, e1, diffusion);
    const float e3 = lines.allpassMinus(18, e2, diffusion);
    const float d = lines.allpassPlus(19, e3, diffusion);

    const float h = 0.7f * decay;
    float* s = state.reverbLineState;
    float written[6];
    for (int k = 0; k < 6; k += 2) {
        const float lowEven = lowpass(s[k], lines.read(8 + k), damping);
        const float lowOdd = lowpass(s[k + 1], lines.read(9 + k), damping);
        written[k] = d - h * (h * d + lowEven);
        written[k + 1] = d + h * (lowOdd - h * d);
        lines.store(8 + k, written[k]);
        lines.store(9 + k, written[k + 1]);
    }
    // The output taps read tank lines at the diffusers' positions.
    return {lines.readAt(8, 16) + lines.readAt(11, 18) + written[4],
            lines.readAt(9, 17) + lines.readAt(10, 19) + written[5]};
}

[[gnu::always_inline]] inline StereoSample runRefinedSpring(const ReverbLines& lines, ReverbState& state,
                                                            const ReverbCoefficients& c, float in)
{
    using namespace reverb_detail;
    const float curve = c.reverbDampCurve;
    const float dampingEven = c.springDampingEven;
    const float dampingOdd = c.springDampingOdd;
    const float blendEven = 0.6f - 0.17f * curve;
    const float blendOdd = 0.18f - 0.08f * curve;
    const float allpass[3] = {0.405f - 0.078f * curve, 0.42f - 0.08f * curve, 0.435f - 0.082f * curve};

    float* s = state.reverbLineState;
    float u[3];
    for (int p = 0; p < 3; ++p) {
        const int even = 2 * p;
        const int odd = even + 1;
        const float rawEven = lines.read(even);
        const float rawOdd = lines.read(odd);
        const float blendedEven = rawEven + blendEven * (lowpass(s[even], rawEven, dampingEven) - rawEven);
        const float blendedOdd = rawOdd + blendOdd * (lowpass(s[odd], rawOdd, dampingOdd) - rawOdd);
        u[p] = lines.allpassMinus(8 + even, blendedEven, allpass[p]);
        const float v = lines.allpassPlus(8 + odd, blendedOdd, allpass[p]);
        lines.store(even, v + in);
        lines.store(odd, c.springLoopGain[p] * u[p]);
    }
    return {u[1] + 0.7071f * u[0], u[2] + 0.7071f * u[0]};
}

// The refined plate keeps its sixteen lines interleaved in two groups of eight, the long lines
// (buffers 0-7) from the start of the block and the allpasses (buffers 8-15) after them: position
// p of line j of a group lies at 8 p + j, so a sample's eight writes to a group are two vector
// stores and the input reaches all eight long lines with two vector additions. Only this network
// uses that layout, and a set-up empties the buffers whenever the network changes.
//
// Adds its input plateInjectDistance + 1 samples behind the write position. The result is zL, zR in
// lanes 0 and 1.
[[gnu::always_inline]] inline Vec4 runRefinedPlate(const ReverbLines& lines, ReverbState& state,
                                                           const ReverbCoefficients& c, float in,
                                                           int32_t plateInjectDistance)
{
    using namespace reverb_detail;
    float* const longLines = lines.buffers[0];  // the start of the block
    float* const allpassLines = longLines + 8 * (static_cast<size_t>(lines.mask) + 1);
    const size_t writeAt = static_cast<size_t>(lines.write) * 8;

    const Vec4 damping = Vec4::splat(c.plateDamping);
    const Vec4 mixGain = Vec4::splat(c.plateMixGain);
    const Vec4 blend = Vec4::splat(0.45f);
    Vec4 low[2];
    Vec4 mixed[2];
    Vec4 allpassIn[2];
    for (int half = 0; half < 2; ++half) {
        const Vec4 raw = gatherInterleaved(longLines, lines, 4 * half);
        const Vec4 s = Vec4::load(state.reverbLineState + 4 * half);
        low[half] = s + damping * (raw - s);
        low[half].store(state.reverbLineState + 4 * half);
        const Vec4 blended = raw + blend * (low[half] - raw);
        // AP-: v = read - g x; the buffer takes x + g v.
        const Vec4 g = Vec4::load(kPlateAllpass + 4 * half);
        const Vec4 v = gatherInterleaved(allpassLines, lines, 8 + 4 * half) - g * blended;
        allpassIn[half] = blended + g * v;
        mixed[half] = mixGain * v;
    }
    allpassIn[0].storeUnaligned(allpassLines + writeAt);
    allpassIn[1].storeUnaligned(allpassLines + writeAt + 4);

    const Vec4 input = Vec4::splat(in * c.plateInputGain);
    float* const inject =
        longLines + static_cast<size_t>((lines.write + lines.mask - plateInjectDistance) & lines.mask) * 8;
    (Vec4::loadUnaligned(inject) + input).storeUnaligned(inject);
    (Vec4::loadUnaligned(inject + 4) + input).storeUnaligned(inject + 4);

    hadamard8(mixed[0], mixed[1]);
    mixed[0].storeUnaligned(longLines + writeAt);
    mixed[1].storeUnaligned(longLines + writeAt + 4);

    // zL = 0.5 (l0 - l3 + l5 - l6), zR = 0.5 (l2 - l1 + l4 + l7), side by side: adding l7 is
    // subtracting -l7, exactly.
    const __m128 lower = low[0].v;
    const __m128 upper = low[1].v;
    const Vec4 first{_mm_shuffle_ps(lower, lower, _MM_SHUFFLE(3, 3, 2, 0))};    // l0, l2
    const Vec4 second{_mm_shuffle_ps(lower, lower, _MM_SHUFFLE(3, 3, 1, 3))};   // l3, l1
    const Vec4 third{_mm_shuffle_ps(upper, upper, _MM_SHUFFLE(3, 3, 0, 1))};    // l5, l4
    const Vec4 fourth{_mm_xor_ps(_mm_shuffle_ps(upper, upper, _MM_SHUFFLE(3, 3, 3, 2)),
                                 _mm_setr_ps(0.0f, -0.0f, 0.0f, 0.0f))};       // l6, -l7
    return Vec4::splat(0.5f) * (((first - second) + third) - fourth);
}

// BP on each channel: y = b0 x + b2 x2 - a1 y1 - a2 y2 + offset, left and right in lanes 0 and 1.
[[gnu::always_inline]] inline Vec4 runReverbBandPass(ReverbState& state, const ReverbBandPass& c, Vec4 x,
                                                     Vec4 offset)
{
    const Vec4 x1 = Vec4::load(state.reverbBandX1);
    const Vec4 x2 = Vec4::load(state.reverbBandX2);
    const Vec4 y1 = Vec4::load(state.reverbBandY1);
    const Vec4 y2 = Vec4::load(state.reverbBandY2);
    const Vec4 y = Vec4::splat(c.b0) * x + Vec4::splat(c.b2) * x2 - Vec4::splat(c.a1) * y1 - Vec4::splat(c.a2) * y2 + offset;
    x1.store(state.reverbBandX2);
    x.store(state.reverbBandX1);
    y1.store(state.reverbBandY2);
    y.store(state.reverbBandY1);
    return y;
}

// The wet gains gL, gR of each network.
StereoSample reverbOutputGains(int32_t algorithm);
