/*
 * Turns host values for each delay tap's on/off, level, stereo width, balance and link switches,
 * and for the tap-tempo pad, into the coefficients the tap chain engine reads. Each raw value is
 * stored next to what is derived from it. apply dispatches a tag by its offset from the first tag
 * of its per-tap run, and engineValue reads raw values back through the field table. Switching a
 * tap on or off also re-applies that tap's feedback-source parameter through the parameter model,
 * using the host view's last value.
 */
#include "tap_chain_family.h"

#include "engine_field.h"
#include "parameter_model.h"
#include "parameter_values.h"

namespace {

// Each entry ties a tag, or a per-tap run of tags, to the member holding its raw value; converts
// and engineValue both search this table.
constexpr EngineField<TapChainParams> kTapChainFields[] = {
    valueField(kTapTempoPad, &TapChainParams::tapTempoPadSwitch),
    tapField(kGainTap0, &TapChainParams::tapGainValue),
    tapField(kWidthTap0, &TapChainParams::tapWidthValue),
    tapField(kPanTap0, &TapChainParams::tapPanValue),
    tapField(kOnOffTap0, &TapChainParams::tapOn),
    tapField(kLinkTap0, &TapChainParams::tapLink),
};

struct MidSide {
    float mid;
    float side;
};

// The width curve: 0 swaps and widens, 0.125 swaps, 0.5 sums to mono, 0.875 leaves the
// stereo image as it is, 1 widens.
MidSide widthCurve(float x)
{
    if (x == 0.5f)
        return {1.0f, 0.0f};  // the middle segment would leave a rounding residue here
    // At 0.125 this segment gives mid 0.498813 + 0.501187 = 1 and side 0.995262 - 1.995262 = -1,
    // the point the comment above calls a swap.
    if (x <= 0.125f)
        return {3.990504f * x + 0.501187f, 7.962096f * x - 1.995262f};
    if (x < 0.875f)
        return {1.0f, 2.6666667f * x - 1.3333334f};
    return {4.491691f - 3.990504f * x, 7.962096f * x - 5.966834f};
}

}  // namespace

TapChainFamily::TapChainFamily(TapChainParams& tapChainParams, const HostView& view, ParameterModel& model)
    : tapChain(tapChainParams), hostView(view), router(model)
{
}

bool TapChainFamily::converts(int32_t tag)
{
    return holdsTag(kTapChainFields, tag);
}

float TapChainFamily::engineValue(int32_t tag) const
{
    return engineValueOf(tapChain, kTapChainFields, tag);
}

bool TapChainFamily::readsOut(int32_t tag)
{
    return isTapTag(tag, kSideTap0);
}

float TapChainFamily::readOut(int32_t tag) const
{
    // Returns the side coefficient that applyTapWidth last stored for that tap.
    return tapChain.tapSide.load(tag - kSideTap0);
}

void TapChainFamily::applyTapOnOff(int tap, float v)
{
    tapChain.tapOn.store(tap, onOffValue(v));
    tapChain.tapOnGains.store(tap, onOffValue(v));
    bool upperActive = false;
    for (int upper = 4; upper < kTapCount; ++upper)
        upperActive = upperActive || tapChain.tapOn.load(upper) != 0.0f;
    tapChain.upperTapsActive.store(upperActive);
    // Re-chooses the tap's feedback source from what the host last asked for.
    router.applyParameter(kAmtPostTap0Ghost + tap, hostView.load(kAmtPostTap0 + tap));
}

void TapChainFamily::applyTapWidth(int tap, float v)
{
    tapChain.tapWidthValue.store(tap, v);
    // The raw value is kept even when the coefficients stay unchanged; below 0 the curve is taken
    // at 0.
    if (v > 1.0f)
        return;  // above the range the curve leaves the tap's width as it was
    const MidSide curve = widthCurve(v < 0.0f ? 0.0f : v);
    tapChain.tapMid.store(tap, curve.mid);
    tapChain.tapSide.store(tap, curve.side);
    // Direct and cross are mid plus and minus side: at 0.875 mid and side are both 1, so direct is
    // 2 and cross is 0.
    tapChain.tapWidthDirect.store(tap, curve.mid + curve.side);
    tapChain.tapWidthCross.store(tap, curve.mid - curve.side);
}

void TapChainFamily::applyTapPan(int tap, float v)
{
    tapChain.tapPanValue.store(tap, v);
    const float x = unitValue(v);
    // The nearer side stays at 1 and the other falls linearly: x 0.25 gives left 1 and right 0.5,
    // x 0.75 gives left 0.5 and right 1.
    const float left = x < 0.5f ? 1.0f : 2.0f - 2.0f * x;
    const float right = x < 0.5f ? 2.0f * x : 1.0f;
    tapChain.tapBalanceLeft.store(tap, left);
    tapChain.tapBalanceRight.store(tap, right);
    tapChain.tapBalanceTargetLeft.store(tap, 0.5f * left);
    tapChain.tapBalanceTargetRight.store(tap, 0.5f * right);
}

Conversion TapChainFamily::apply(int32_t tag, float v)
{
    if (isTapTag(tag, kOnOffTap0)) {
        applyTapOnOff(tag - kOnOffTap0, v);
    } else if (isTapTag(tag, kGainTap0)) {
        tapChain.tapGainValue.store(tag - kGainTap0, v);
        tapChain.tapGains.store(tag - kGainTap0, squaredGain(v));
    } else if (isTapTag(tag, kWidthTap0)) {
        applyTapWidth(tag - kWidthTap0, v);
    } else if (isTapTag(tag, kPanTap0)) {
        applyTapPan(tag - kPanTap0, v);
    } else if (isTapTag(tag, kLinkTap0)) {
        tapChain.tapLink.store(tag - kLinkTap0, onOffValue(v));
    } else if (tag == kTapTempoPad) {
        tapChain.tapTempoPadSwitch.store(onOffValue(v));
    }
    // A tag that matches no branch stores nothing and still returns done.
    return Conversion::done;
}
