#include "tap_filter.h"

#include "engine_params.h"

namespace {

enum Term : uint8_t { kZero, kOne, kInvQ, kGOverQ, kH, kG };

struct Design {
    Term p0, p1, p2, q0, q1, q2;
};

// Rows in TapFilterCode order. Each cut design is its boost design with numerator and
// denominator exchanged.
constexpr Design kDesigns[] = {
    {kZero, kZero, kOne, kOne, kInvQ, kOne},    // low-pass
    {kZero, kGOverQ, kZero, kOne, kInvQ, kOne}, // band-pass, peak gain G
    {kOne, kZero, kZero, kOne, kInvQ, kOne},    // high-pass
    {kOne, kInvQ, kOne, kOne, kGOverQ, kOne},   // peak cut
    {kOne, kGOverQ, kOne, kOne, kInvQ, kOne},   // peak boost
    {kOne, kH, kG, kOne, kInvQ, kOne},          // low shelf boost
    {kOne, kInvQ, kOne, kOne, kH, kG},          // low shelf cut
    {kG, kH, kOne, kOne, kInvQ, kOne},          // high shelf boost
    {kOne, kInvQ, kOne, kG, kH, kOne},          // high shelf cut
};

struct Term3 {
    float* constant;
    float* g;
    float* h;
};

// Term t of one tap as constant + G weight + H weight.
void setTerm(Term3 lanes, int tap, Term term, float invQ)
{
    lanes.constant[tap] = term == kOne ? 1.0f : (term == kInvQ ? invQ : 0.0f);
    lanes.g[tap] = term == kG ? 1.0f : (term == kGOverQ ? invQ : 0.0f);
    if (lanes.h)
        lanes.h[tap] = term == kH ? 1.0f : 0.0f;
}

}  // namespace

void setFilterDesign(FilterDesign& d, int tap, int32_t code, float q)
{
    const Design& row = kDesigns[code >= kFilterLowpass && code <= kFilterHighShelfCut ? code : kFilterLowpass];
    const float invQ = 1.0f / q;
    setTerm({d.p0, d.p0G, nullptr}, tap, row.p0, invQ);
    setTerm({d.p1, d.p1G, d.p1H}, tap, row.p1, invQ);
    setTerm({d.p2, d.p2G, nullptr}, tap, row.p2, invQ);
    setTerm({d.q0, d.q0G, nullptr}, tap, row.q0, invQ);
    setTerm({d.q1, d.q1G, d.q1H}, tap, row.q1, invQ);
    setTerm({d.q2, d.q2G, nullptr}, tap, row.q2, invQ);
}
