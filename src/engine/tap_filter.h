// The tap filters: nine bilinear second-order designs from K = tan(pi fc / fs), Q, the gain G
// and H = sqrt(2 G), run in direct form I, four taps per vector.
//
// Every design has the shape
//   b0 = (p0 + p1 K + p2 K^2) / a0   b1 = 2 (p2 K^2 - p0) / a0   b2 = (p0 - p1 K + p2 K^2) / a0
//   a0 =  q0 + q1 K + q2 K^2         a1 = 2 (q2 K^2 - q0) / a0   a2 = (q0 - q1 K + q2 K^2) / a0
// where each of p0..q2 is one of 0, 1, 1/Q, G/Q, H, G. Q and the design stay fixed for a block
// while G and H glide, so each term is kept as c + cG G + cH H with per-tap constants, and the
// per-sample work is the same for every tap.
#pragma once

#include <cstdint>

#include "vec4.h"

// Fourteen blocks of eight lanes, one after another, so every block stays 16-byte aligned.
struct alignas(16) FilterDesign {
    float p0[8], p0G[8];
    float p1[8], p1G[8], p1H[8];
    float p2[8], p2G[8];
    float q0[8], q0G[8];
    float q1[8], q1G[8], q1H[8];
    float q2[8], q2G[8];
};

// Sets tap t's terms for a filter code 0..8 (TapFilterCode; other codes give the low-pass) at Q.
void setFilterDesign(FilterDesign& design, int tap, int32_t code, float q);

struct BiquadCoefficients {
    Vec4 b0, b1, b2, a1, a2;
};

// The six terms of four taps (lanes base..base+3 of the design) at the gains G and H.
struct FilterTerms {
    Vec4 p0, p1, p2, q0, q1, q2;
};

inline FilterTerms filterTerms(const FilterDesign& d, int base, Vec4 g, Vec4 h)
{
    return {Vec4::load(d.p0 + base) + Vec4::load(d.p0G + base) * g,
            Vec4::load(d.p1 + base) + Vec4::load(d.p1G + base) * g + Vec4::load(d.p1H + base) * h,
            Vec4::load(d.p2 + base) + Vec4::load(d.p2G + base) * g,
            Vec4::load(d.q0 + base) + Vec4::load(d.q0G + base) * g,
            Vec4::load(d.q1 + base) + Vec4::load(d.q1G + base) * g + Vec4::load(d.q1H + base) * h,
            Vec4::load(d.q2 + base) + Vec4::load(d.q2G + base) * g};
}

// Coefficients of four taps from their terms at K.
inline BiquadCoefficients designBiquads(const FilterTerms& terms, Vec4 k)
{
    const Vec4 one = Vec4::splat(1.0f);
    const Vec4 two = Vec4::splat(2.0f);
    const Vec4 k2 = k * k;
    const Vec4 numeratorEven = terms.p0 + terms.p2 * k2;
    const Vec4 numeratorOdd = terms.p1 * k;
    const Vec4 denominatorEven = terms.q0 + terms.q2 * k2;
    const Vec4 denominatorOdd = terms.q1 * k;
    const Vec4 norm = one / (denominatorEven + denominatorOdd);
    return {(numeratorEven + numeratorOdd) * norm, two * (terms.p2 * k2 - terms.p0) * norm,
            (numeratorEven - numeratorOdd) * norm, two * (terms.q2 * k2 - terms.q0) * norm,
            (denominatorEven - denominatorOdd) * norm};
}

// Direct form I memories of four taps of one channel.
struct alignas(16) BiquadMemory {
    float x1[4], x2[4], y1[4], y2[4];  // four blocks of four lanes, one after another
};

// Outputs beyond this cannot come from any signal the engine carries; holding the memories
// inside it keeps a filter that modulation drives unstable finite.
constexpr float kFilterMemoryLimit = 1.0e6f;

inline Vec4 runBiquad(const BiquadCoefficients& c, BiquadMemory& m, Vec4 x)
{
    const Vec4 x1 = Vec4::load(m.x1);
    const Vec4 x2 = Vec4::load(m.x2);
    const Vec4 y1 = Vec4::load(m.y1);
    const Vec4 y2 = Vec4::load(m.y2);
    const Vec4 y = clamp(c.b0 * x + c.b1 * x1 + c.b2 * x2 - c.a1 * y1 - c.a2 * y2, Vec4::splat(-kFilterMemoryLimit),
                         Vec4::splat(kFilterMemoryLimit));
    x1.store(m.x2);
    x.store(m.x1);
    y1.store(m.y2);
    y.store(m.y1);
    return y;
}

// Saturation d x / (|x| + d): slope 1 at 0, d/2 at x = d, never reaching d.
inline Vec4 saturate(Vec4 x, Vec4 d)
{
    return d * x / (abs(x) + d);
}
