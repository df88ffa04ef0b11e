// Four single-precision lanes in one SSE register: the engine's unit of work (four taps, or the
// four master lanes). Thin enough that the compiler keeps everything in registers.
#pragma once

#include <xmmintrin.h>

struct Vec4 {
    __m128 v;

    static Vec4 load(const float* aligned) { return {_mm_load_ps(aligned)}; }
    static Vec4 splat(float x) { return {_mm_set1_ps(x)}; }
    static Vec4 zero() { return {_mm_setzero_ps()}; }
    static Vec4 of(float a, float b, float c, float d) { return {_mm_setr_ps(a, b, c, d)}; }
    void store(float* aligned) const { _mm_store_ps(aligned, v); }
    // For memory whose alignment the allocator does not promise on every target.
    static Vec4 loadUnaligned(const float* p) { return {_mm_loadu_ps(p)}; }
    void storeUnaligned(float* p) const { _mm_storeu_ps(p, v); }
    float lane0() const { return _mm_cvtss_f32(v); }
};

inline Vec4 operator+(Vec4 a, Vec4 b) { return {_mm_add_ps(a.v, b.v)}; }
inline Vec4 operator-(Vec4 a, Vec4 b) { return {_mm_sub_ps(a.v, b.v)}; }
inline Vec4 operator*(Vec4 a, Vec4 b) { return {_mm_mul_ps(a.v, b.v)}; }
inline Vec4 operator/(Vec4 a, Vec4 b) { return {_mm_div_ps(a.v, b.v)}; }
inline Vec4 min(Vec4 a, Vec4 b) { return {_mm_min_ps(a.v, b.v)}; }
inline Vec4 max(Vec4 a, Vec4 b) { return {_mm_max_ps(a.v, b.v)}; }
inline Vec4 abs(Vec4 a) { return {_mm_andnot_ps(_mm_set1_ps(-0.0f), a.v)}; }
inline Vec4 clamp(Vec4 x, Vec4 lo, Vec4 hi) { return min(max(x, lo), hi); }

// Lanes holding NaN or an infinity become 0; every other lane is kept.
inline Vec4 finiteOrZero(Vec4 x)
{
    const __m128 finite = _mm_cmple_ps(abs(x).v, _mm_set1_ps(3.4028235e38f));
    return {_mm_and_ps(x.v, finite)};
}

// The sum of the four lanes.
inline float sumLanes(Vec4 a)
{
    const __m128 pairs = _mm_add_ps(a.v, _mm_movehl_ps(a.v, a.v));
    return _mm_cvtss_f32(_mm_add_ss(pairs, _mm_shuffle_ps(pairs, pairs, 1)));
}
