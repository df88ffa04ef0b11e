#include "reverb_networks.h"

#include "reverb_algorithm.h"

#include <emmintrin.h>

#include "engine/vec4.h"

namespace {

// LP(j, x, c): s_j := s_j + c (x - s_j); the new s_j.
inline float lowpass(float& state, float x, float c)
{
    state += c * (x - state);
    return state;
}

constexpr float kSpringAllpass = 0.7071f;

// The refined plate's allpasses: AP+ on lines 0, 2, 3, 5, 6 and AP- on 1, 4, 7, written as AP-
// with the coefficient's sign folded in.
alignas(16) constexpr float kPlateAllpass[8] = {-0.17071f, 0.17071f, -0.17071f, -0.17071f,
                                    0.17071f,  -0.17071f, -0.17071f, 0.17071f};

// out[j] = sum over k of (-1)^popcount(j & k) in[k], lines 0-3 in lo and 4-7 in hi: three stages
// of butterflies, each sum and difference formed exactly as written out line by line.
inline void hadamard8(Vec4& lo, Vec4& hi)
{
    const Vec4 alternate = Vec4::of(1.0f, -1.0f, 1.0f, -1.0f);
    const Vec4 upperHalf = Vec4::of(1.0f, 1.0f, -1.0f, -1.0f);
    const auto pairs = [&](Vec4 v) {
        const Vec4 even{_mm_shuffle_ps(v.v, v.v, _MM_SHUFFLE(2, 2, 0, 0))};
        const Vec4 odd{_mm_shuffle_ps(v.v, v.v, _MM_SHUFFLE(3, 3, 1, 1))};
        return even + alternate * odd;
    };
    const auto quads = [&](Vec4 v) {
        const Vec4 first{_mm_shuffle_ps(v.v, v.v, _MM_SHUFFLE(1, 0, 1, 0))};
        const Vec4 second{_mm_shuffle_ps(v.v, v.v, _MM_SHUFFLE(3, 2, 3, 2))};
        return first + upperHalf * second;
    };
    const Vec4 b0 = quads(pairs(lo));
    const Vec4 b1 = quads(pairs(hi));
    lo = b0 + b1;
    hi = b0 - b1;
}

} // namespace

StereoSample runLegacySpring(const ReverbLines& lines, ReverbState& state, const SharedReverbCoefficients& c, float in)
{
    constexpr float kPairFactor[3] = {1.0f, 0.975f, 0.95f};
    const float decay = c.legacyDecayGain.load();
    const float aux = c.legacyAuxGain.load();
    const float damping = c.legacyDamping.load();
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

StereoSample runLegacyPlate(const ReverbLines& lines, ReverbState& state, const SharedReverbCoefficients& c, float in)
{
    const float decay = c.legacyDecayGain.load();
    const float damping = c.legacyDamping.load();
    const float diffusion = 0.7f * c.legacyAuxGain.load();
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

StereoSample runRefinedSpring(const ReverbLines& lines, ReverbState& state, const SharedReverbCoefficients& c, float in)
{
    const float curve = c.reverbDampCurve.load();
    const float dampingEven = c.springDampingEven.load();
    const float dampingOdd = c.springDampingOdd.load();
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
        lines.store(odd, c.springLoopGain[p].load() * u[p]);
    }
    return {u[1] + 0.7071f * u[0], u[2] + 0.7071f * u[0]};
}

StereoSample runRefinedPlate(const ReverbLines& lines, ReverbState& state, const SharedReverbCoefficients& c, float in,
                             int32_t plateInjectDistance)
{
    // Eight lines, four at a time: buffer k lies at k * (mask + 1) in the one block.
    float* const block = lines.buffers[0];
    const int32_t length = lines.mask + 1;
    const __m128i mask = _mm_set1_epi32(lines.mask);
    const __m128i write = _mm_set1_epi32(lines.write);
    const __m128i starts = _mm_setr_epi32(0, length, 2 * length, 3 * length);
    const auto readOffsets = [&](int first, int32_t (&offsets)[4]) {
        const __m128i delays = _mm_loadu_si128(reinterpret_cast<const __m128i*>(lines.delays + first));
        const __m128i position = _mm_and_si128(_mm_sub_epi32(write, delays), mask);
        const __m128i buffer = _mm_add_epi32(_mm_set1_epi32(first * length), starts);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(offsets), _mm_add_epi32(position, buffer));
    };
    const auto gather = [block](const int32_t (&offsets)[4]) {
        return Vec4::of(block[offsets[0]], block[offsets[1]], block[offsets[2]], block[offsets[3]]);
    };

    const Vec4 damping = Vec4::splat(c.plateDamping.load());
    const Vec4 mixGain = Vec4::splat(c.plateMixGain.load());
    const Vec4 blend = Vec4::splat(0.45f);
    Vec4 low[2];
    Vec4 mixed[2];
    alignas(16) float allpassIn[8];
    for (int half = 0; half < 2; ++half) {
        int32_t lineAt[4];
        int32_t allpassAt[4];
        readOffsets(4 * half, lineAt);
        readOffsets(8 + 4 * half, allpassAt);
        const Vec4 raw = gather(lineAt);
        const Vec4 s = Vec4::load(state.reverbLineState + 4 * half);
        low[half] = s + damping * (raw - s);
        low[half].store(state.reverbLineState + 4 * half);
        const Vec4 blended = raw + blend * (low[half] - raw);
        // AP-: v = read - g x; the buffer takes x + g v.
        const Vec4 g = Vec4::load(kPlateAllpass + 4 * half);
        const Vec4 v = gather(allpassAt) - g * blended;
        (blended + g * v).store(allpassIn + 4 * half);
        mixed[half] = mixGain * v;
    }
    for (int j = 0; j < 8; ++j)
        lines.store(8 + j, allpassIn[j]);

    const float input = in * c.plateInputGain.load();
    const int32_t injectAt = (lines.write + lines.mask - plateInjectDistance) & lines.mask;
    for (int j = 0; j < 8; ++j)
        lines.buffers[j][injectAt] += input;

    hadamard8(mixed[0], mixed[1]);
    alignas(16) float written[8];
    mixed[0].store(written);
    mixed[1].store(written + 4);
    for (int j = 0; j < 8; ++j)
        lines.store(j, written[j]);

    alignas(16) float l[8];
    low[0].store(l);
    low[1].store(l + 4);
    return {0.5f * (l[0] - l[3] + l[5] - l[6]), 0.5f * (l[2] - l[1] + l[4] + l[7])};
}

StereoSample reverbOutputGains(int32_t algorithm)
{
    switch (normalisedReverbAlgorithm(algorithm)) {
    case kReverbLegacyPlate:
        return {0.3f, 0.3f};
    case kReverbRefinedSpring:
        return {0.1625f * 1.4142f, 0.1625f * 1.4142f};
    case kReverbRefinedPlate:
        return {0.3f, 0.35f};
    default:
        return {0.1625f, 0.1625f};
    }
}
