// The tap filters: nine bilinear second-order designs from K = tan(pi fc / fs), Q, the gain G
// and H = sqrt(2 G), run in direct form I, four or eight taps per vector (Vec4 or Vec8: the same operations).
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

template <class V>
struct BiquadCoefficients {
    V b0, b1, b2, a1, a2;
};

// The six terms of the taps from lane base on at the gains G and H.
template <class V>
struct FilterTerms {
    V p0, p1, p2, q0, q1, q2;
};

template <class V>
inline FilterTerms<V> filterTerms(const FilterDesign& d, int base, V g, V h)
{
    return {V::load(d.p0 + base) + V::load(d.p0G + base) * g,
            V::load(d.p1 + base) + V::load(d.p1G + base) * g + V::load(d.p1H + base) * h,
            V::load(d.p2 + base) + V::load(d.p2G + base) * g,
            V::load(d.q0 + base) + V::load(d.q0G + base) * g,
            V::load(d.q1 + base) + V::load(d.q1G + base) * g + V::load(d.q1H + base) * h,
            V::load(d.q2 + base) + V::load(d.q2G + base) * g};
}

// Coefficients of the taps from their terms at K.
template <class V>
inline BiquadCoefficients<V> designBiquads(const FilterTerms<V>& terms, V k)
{
    const V one = V::splat(1.0f);
    const V two = V::splat(2.0f);
    const V k2 = k * k;
    const V numeratorEven = terms.p0 + terms.p2 * k2;
    const V numeratorOdd = terms.p1 * k;
    const V denominatorEven = terms.q0 + terms.q2 * k2;
    const V denominatorOdd = terms.q1 * k;
    const V norm = one / (denominatorEven + denominatorOdd);
    return {(numeratorEven + numeratorOdd) * norm, two * (terms.p2 * k2 - terms.p0) * norm,
            (numeratorEven - numeratorOdd) * norm, two * (terms.q2 * k2 - terms.q0) * norm,
            (denominatorEven - denominatorOdd) * norm};
}

// Direct form I memories of the eight taps of one channel.
struct alignas(16) BiquadMemory {
    float x1[8], x2[8], y1[8], y2[8];  // four blocks of eight lanes, one after another
};

// Outputs beyond this cannot come from any signal the engine carries; holding the memories
// inside it keeps a filter that modulation drives unstable finite.
constexpr float kFilterMemoryLimit = 1.0e6f;

// One sample of the taps from lane base on.
template <class V>
inline V runBiquad(const BiquadCoefficients<V>& c, BiquadMemory& m, int base, V x)
{
    const V x1 = V::load(m.x1 + base);
    const V x2 = V::load(m.x2 + base);
    const V y1 = V::load(m.y1 + base);
    const V y2 = V::load(m.y2 + base);
    const V y = clamp(c.b0 * x + c.b1 * x1 + c.b2 * x2 - c.a1 * y1 - c.a2 * y2, V::splat(-kFilterMemoryLimit),
                      V::splat(kFilterMemoryLimit));
    x1.store(m.x2 + base);
    x.store(m.x1 + base);
    y1.store(m.y2 + base);
    y.store(m.y1 + base);
    return y;
}

// Saturation d x / (|x| + d): slope 1 at 0, d/2 at x = d, never reaching d.
template <class V>
inline V saturate(V x, V d)
{
    return d * x / (abs(x) + d);
}
