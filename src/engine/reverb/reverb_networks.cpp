#include "reverb_networks.h"

#include "reverb_algorithm.h"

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
constexpr float kPlateAllpass[8] = {-0.17071f, 0.17071f, -0.17071f, -0.17071f,
                                    0.17071f,  -0.17071f, -0.17071f, 0.17071f};

// out[j] = sum over k of (-1)^popcount(j & k) in[k]: three stages of butterflies.
inline void hadamard8(float (&v)[8])
{
    const float a0 = v[0] + v[1], a1 = v[0] - v[1], a2 = v[2] + v[3], a3 = v[2] - v[3];
    const float a4 = v[4] + v[5], a5 = v[4] - v[5], a6 = v[6] + v[7], a7 = v[6] - v[7];
    const float b0 = a0 + a2, b1 = a1 + a3, b2 = a0 - a2, b3 = a1 - a3;
    const float b4 = a4 + a6, b5 = a5 + a7, b6 = a4 - a6, b7 = a5 - a7;
    v[0] = b0 + b4;
    v[1] = b1 + b5;
    v[2] = b2 + b6;
    v[3] = b3 + b7;
    v[4] = b0 - b4;
    v[5] = b1 - b5;
    v[6] = b2 - b6;
    v[7] = b3 - b7;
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
    const float damping = c.plateDamping.load();
    const float mixGain = c.plateMixGain.load();
    float* s = state.reverbLineState;
    float low[8];
    float mixed[8];
    for (int j = 0; j < 8; ++j) {
        const float raw = lines.read(j);
        low[j] = lowpass(s[j], raw, damping);
        const float blended = raw + 0.45f * (low[j] - raw);
        mixed[j] = mixGain * lines.allpassMinus(8 + j, blended, kPlateAllpass[j]);
    }

    const float input = in * c.plateInputGain.load();
    const int32_t injectAt = (lines.write + lines.mask - plateInjectDistance) & lines.mask;
    for (int j = 0; j < 8; ++j)
        lines.buffers[j][injectAt] += input;

    hadamard8(mixed);
    for (int j = 0; j < 8; ++j)
        lines.store(j, mixed[j]);

    return {0.5f * (low[0] - low[3] + low[5] - low[6]), 0.5f * (low[2] - low[1] + low[4] + low[7])};
}

StereoSample runReverbBandPass(ReverbState& state, const SharedReverbCoefficients& c, StereoSample z, float offset)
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
