// The master feedback module: one stereo source through gain, pan matrix, an optional
// state-variable or biquad filter with a modulated cutoff, a clamp and an optional drive.
// Lanes are (L, R, L, R) throughout; lanes 2 and 3 shadow 0 and 1.
#pragma once

#include <emmintrin.h>

#include <cstdint>

#include "feedback_module_params.h"
#include "vec4.h"

constexpr float kFeedbackLimit = 16.0f;
// Beyond this the band state's cubic term would flip and grow it at the next sub-step instead of
// pulling it back (|1 - B^2 / 6| > 1), so the filter could run away; within it nothing changes.
constexpr float kSvfBandLimit = 3.4641016f;  // sqrt(12)

struct alignas(16) MasterFeedbackState {
    alignas(16) float cutoffSmoothed[4] = {0.5f, 0.5f, 0.5f, 0.5f};
    alignas(16) float svfLow[4] = {};
    alignas(16) float svfBand[4] = {};
    alignas(16) float svfHigh[4] = {};
    alignas(16) float biquadX1[4] = {};
    alignas(16) float biquadX2[4] = {};
    alignas(16) float biquadY1[4] = {};
    alignas(16) float biquadY2[4] = {};

    void zeroFilters();
    void zeroBiquad();
};

// The module's engine values for one block, brought into range.
struct alignas(16) MasterFeedbackSettings {
    alignas(16) float gains[4];
    alignas(16) float panMatrix[4];  // (1 - panL, 1 - panR, panL, panR)
    alignas(16) float filterQ[4];    // damping for the state-variable types, Q for the biquads
    alignas(16) float driveCurve[4];
    float cutoff;                    // Hz
    float lfoDepth, envDepth;
    int32_t filterType;  // FeedbackFilterType, or -1: no filter
    int32_t svfOutput;   // SvfOutput
    bool driveOn;
};

struct MasterFeedbackTables {
    const float* octave;  // centre entry = factor 1
    const float* svf;     // per half hertz
    const float* tan;     // per half hertz
    Vec4 fastSmoothPole;
    Vec4 fastSmoothGain;
};

namespace master_feedback_detail {

// position is never negative; through uint32_t the index needs no sign extension.
inline float tableAt(const float* table, float position)
{
    return table[static_cast<uint32_t>(_mm_cvttss_si32(_mm_set_ss(position)))];
}

// The state-variable filter's damping scale at f, lane by lane: min(2 / f - f / 2, 2)^2 / 4. It
// depends on the control alone, so a loop over frames works it out four frames at a time.
inline Vec4 svfDampingScale(Vec4 f)
{
    const Vec4 d = min(Vec4::splat(2.0f) / f - Vec4::splat(0.5f) * f, Vec4::splat(2.0f));
    return d * d * Vec4::splat(0.25f);
}

// Sub-steps 1-4 update the band state, sub-step 5 does not; the outputs are weighted
// 1/16, 1/16, 1/8, 1/4, 1/2 (a running average). which: the SvfOutput averaged; scale:
// svfDampingScale at f.
template <int32_t which>
[[gnu::always_inline]] inline Vec4 runSvf(MasterFeedbackState& s, const MasterFeedbackSettings& m, Vec4 x, float f,
                                          float scale)
{
    const Vec4 damping = Vec4::load(m.filterQ) * Vec4::splat(scale);
    const Vec4 F = Vec4::splat(f);
    const Vec4 sixth = Vec4::splat(1.0f / 6.0f);
    const Vec4 limit = Vec4::splat(kSvfBandLimit);
    Vec4 low = Vec4::load(s.svfLow);
    Vec4 band = Vec4::load(s.svfBand);
    Vec4 high = Vec4::load(s.svfHigh);
    const auto named = [&] { return which == kSvfLow ? low : (which == kSvfBand ? band : high); };
    Vec4 average = Vec4::zero();
    const Vec4 half = Vec4::splat(0.5f);
    // band' = band + F high - band^3 / 6 with high = x - damping band - low', expanded so that each
    // sub-step's terms come from the previous state side by side instead of one after another.
    const Vec4 bandKeep = Vec4::splat(1.0f) - F * (damping + F);
    const Vec4 Fx = F * x;
    for (int step = 0; step < 5; ++step) {
        const Vec4 work = x - damping * band;
        const Vec4 nextBand = bandKeep * band + (Fx - F * low) - (band * band) * (band * sixth);
        low = low + F * band;
        high = work - low;
        if (step < 4)
            band = clamp(nextBand, Vec4::zero() - limit, limit);
        average = step == 0 ? named() : (average + named()) * half;
    }
    low.store(s.svfLow);
    band.store(s.svfBand);
    high.store(s.svfHigh);
    return average;
}

// The tap filters' low-, band- (gain 1) and high-pass designs, from K and Q.
[[gnu::always_inline]] inline Vec4 runBiquad(MasterFeedbackState& s, const MasterFeedbackSettings& m, Vec4 x, float k)
{
    const float q = m.filterQ[0];
    const float kk = k * k;
    const float norm = 1.0f / (1.0f + k / q + kk);
    float b0, b1, b2;
    switch (m.filterType) {
    case 3: b0 = kk * norm; b1 = 2.0f * b0; b2 = b0; break;
    case 4: b0 = k / q * norm; b1 = 0.0f; b2 = -b0; break;
    default: b0 = norm; b1 = -2.0f * norm; b2 = norm; break;
    }
    const float a1 = 2.0f * (kk - 1.0f) * norm;
    const float a2 = (1.0f - k / q + kk) * norm;
    const Vec4 x1 = Vec4::load(s.biquadX1);
    const Vec4 x2 = Vec4::load(s.biquadX2);
    const Vec4 y1 = Vec4::load(s.biquadY1);
    const Vec4 y2 = Vec4::load(s.biquadY2);
    const Vec4 y = Vec4::splat(b0) * x + Vec4::splat(b1) * x1 + Vec4::splat(b2) * x2 - Vec4::splat(a1) * y1 -
                   Vec4::splat(a2) * y2;
    x1.store(s.biquadX2);
    x.store(s.biquadX1);
    y1.store(s.biquadY2);
    y.store(s.biquadY1);
    return y;
}

}  // namespace master_feedback_detail

// The module's filter control for one sample, from the LFO's first output and the envelope, both
// -1..1: the cutoff glides toward its modulated target and becomes what the filter type reads, the
// state-variable f or the biquad's K (0 without a filter). It depends on the modulation only, so
// the frame loop works it out ahead of the signal.
[[gnu::always_inline]] inline float masterFeedbackControl(MasterFeedbackState& s, const MasterFeedbackSettings& m,
                                                          const MasterFeedbackTables& tables, float lfo,
                                                          float envelope)
{
    using namespace master_feedback_detail;
    const float modulation = m.envDepth * envelope + m.lfoDepth * lfo;
    const float position = _mm_cvtss_f32(
        _mm_min_ss(_mm_max_ss(_mm_set_ss(2000.0f * (modulation + 1.0f)), _mm_set_ss(0.0f)), _mm_set_ss(4000.0f)));
    const Vec4 target = Vec4::of(m.cutoff * tableAt(tables.octave, position), 0.0f, 0.0f, 0.0f);
    const Vec4 smoothed = clamp(target * tables.fastSmoothGain + Vec4::load(s.cutoffSmoothed) * tables.fastSmoothPole,
                                Vec4::splat(20.0f), Vec4::splat(20000.0f));
    smoothed.store(s.cutoffSmoothed);
    const float cutoff = smoothed.lane0();
    if (m.filterType >= 0 && m.filterType <= 2)
        return tableAt(tables.svf, cutoff * 2.0f);
    if (m.filterType >= 3)
        return tableAt(tables.tan, cutoff * 2.0f);
    return 0.0f;
}

// What the module's signal runs through, as its settings choose it: a loop over frames picks it
// once, so that no frame asks again.
enum class ModuleFilterPath { kNone, kSvfLow, kSvfBand, kSvfHigh, kBiquad };

inline ModuleFilterPath moduleFilterPath(const MasterFeedbackSettings& m)
{
    if (m.filterType >= 3)
        return ModuleFilterPath::kBiquad;
    if (m.filterType < 0)
        return ModuleFilterPath::kNone;
    return m.svfOutput == kSvfLow ? ModuleFilterPath::kSvfLow
           : m.svfOutput == kSvfBand ? ModuleFilterPath::kSvfBand
                                     : ModuleFilterPath::kSvfHigh;
}

// One sample of the module's signal through path (moduleFilterPath of m): source (L, R, L, R), the
// sample's control and, for the state-variable paths, svfDampingScale of it. The result is what
// goes into every tap's lanes.
template <ModuleFilterPath path>
[[gnu::always_inline]] inline Vec4 runMasterFeedbackOn(MasterFeedbackState& s, const MasterFeedbackSettings& m,
                                                       Vec4 source, float control, float dampingScale)
{
    using namespace master_feedback_detail;
    const Vec4 gained = Vec4::load(m.gains) * source;
    const Vec4 p = Vec4::load(m.panMatrix) * gained;
    // (p0 + p1, p2 + p3) into every pair of lanes.
    const __m128 pairs = _mm_add_ps(p.v, _mm_shuffle_ps(p.v, p.v, _MM_SHUFFLE(2, 3, 0, 1)));
    Vec4 signal{_mm_shuffle_ps(pairs, pairs, _MM_SHUFFLE(2, 0, 2, 0))};

    if constexpr (path == ModuleFilterPath::kSvfLow)
        signal = runSvf<kSvfLow>(s, m, signal, control, dampingScale);
    else if constexpr (path == ModuleFilterPath::kSvfBand)
        signal = runSvf<kSvfBand>(s, m, signal, control, dampingScale);
    else if constexpr (path == ModuleFilterPath::kSvfHigh)
        signal = runSvf<kSvfHigh>(s, m, signal, control, dampingScale);
    else if constexpr (path == ModuleFilterPath::kBiquad)
        signal = runBiquad(s, m, signal, control);

    const Vec4 limit = Vec4::splat(kFeedbackLimit);
    signal = clamp(signal, Vec4::zero() - limit, limit);
    if (m.driveOn) {
        const Vec4 d = Vec4::load(m.driveCurve);
        signal = d * signal / (d + abs(signal));
    }
    return signal;
}

// The same with the path chosen per call; always_inline, so that a loop that took path once
// for many frames branches once per frame on it and no more.
[[gnu::always_inline]] inline Vec4 runMasterFeedback(ModuleFilterPath path, MasterFeedbackState& s,
                                                     const MasterFeedbackSettings& m, Vec4 source, float control,
                                                     float dampingScale)
{
    using enum ModuleFilterPath;
    switch (path) {
    case kSvfLow: return runMasterFeedbackOn<kSvfLow>(s, m, source, control, dampingScale);
    case kSvfBand: return runMasterFeedbackOn<kSvfBand>(s, m, source, control, dampingScale);
    case kSvfHigh: return runMasterFeedbackOn<kSvfHigh>(s, m, source, control, dampingScale);
    case kBiquad: return runMasterFeedbackOn<kBiquad>(s, m, source, control, dampingScale);
    case kNone: break;
    }
    return runMasterFeedbackOn<kNone>(s, m, source, control, dampingScale);
}

// The same with the path and the damping scale worked out for the sample.
inline Vec4 runMasterFeedback(MasterFeedbackState& s, const MasterFeedbackSettings& m, Vec4 source, float control)
{
    const ModuleFilterPath path = moduleFilterPath(m);
    const bool svf = path != ModuleFilterPath::kNone && path != ModuleFilterPath::kBiquad;
    const float scale = svf ? master_feedback_detail::svfDampingScale(Vec4::splat(control)).lane0() : 0.0f;
    return runMasterFeedback(path, s, m, source, control, scale);
}
