// Eight single-precision lanes in one AVX register: all eight taps at once, in the frame loop
// built for processors with AVX. Every operation is the lane-wise one of Vec4, so both give the
// same bits. Only for code compiled with AVX.
#pragma once

#if !defined(__AVX__)
#error "vec8.h is for code built with AVX"
#endif

#include <immintrin.h>

#include "vec4.h"

struct Vec8 {
    __m256 v;

    // The engine's eight-lane blocks are 16-byte aligned; unaligned access costs nothing then.
    static Vec8 load(const float* p) { return {_mm256_loadu_ps(p)}; }
    static Vec8 splat(float x) { return {_mm256_set1_ps(x)}; }
    static Vec8 zero() { return {_mm256_setzero_ps()}; }
    static Vec8 halves(Vec4 lower, Vec4 upper)
    {
        return {_mm256_insertf128_ps(_mm256_castps128_ps256(lower.v), upper.v, 1)};
    }
    void store(float* p) const { _mm256_storeu_ps(p, v); }
    Vec4 lower() const { return {_mm256_castps256_ps128(v)}; }
    Vec4 upper() const { return {_mm256_extractf128_ps(v, 1)}; }
};

inline Vec8 operator+(Vec8 a, Vec8 b) { return {_mm256_add_ps(a.v, b.v)}; }
inline Vec8 operator-(Vec8 a, Vec8 b) { return {_mm256_sub_ps(a.v, b.v)}; }
inline Vec8 operator*(Vec8 a, Vec8 b) { return {_mm256_mul_ps(a.v, b.v)}; }
inline Vec8 operator/(Vec8 a, Vec8 b) { return {_mm256_div_ps(a.v, b.v)}; }
inline Vec8 min(Vec8 a, Vec8 b) { return {_mm256_min_ps(a.v, b.v)}; }
inline Vec8 max(Vec8 a, Vec8 b) { return {_mm256_max_ps(a.v, b.v)}; }
inline Vec8 abs(Vec8 a) { return {_mm256_andnot_ps(_mm256_set1_ps(-0.0f), a.v)}; }
inline Vec8 clamp(Vec8 x, Vec8 lo, Vec8 hi) { return min(max(x, lo), hi); }
