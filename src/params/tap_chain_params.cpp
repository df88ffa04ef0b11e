// The tap chain's own switches and gains: on/off, level, stereo width, balance, link, tap pad.
#include "parameter_model.h"
#include "parameter_values.h"

namespace {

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
    if (x <= 0.125f)
        return {3.990504f * x + 0.501187f, 7.962096f * x - 1.995262f};
    if (x < 0.875f)
        return {1.0f, 2.6666667f * x - 1.3333334f};
    return {4.491691f - 3.990504f * x, 7.962096f * x - 5.966834f};
}

}  // namespace

void ParameterModel::applyTapOnOff(int tap, float v)
{
    engine.tapChain.tapOn.store(tap, onOffValue(v));
    engine.tapChain.tapOnGains.store(tap, onOffValue(v));
    bool upperActive = false;
    for (int upper = 4; upper < kTapCount; ++upper)
        upperActive = upperActive || engine.tapChain.tapOn.load(upper) != 0.0f;
    engine.tapChain.upperTapsActive.store(upperActive);
    // Re-chooses the tap's feedback source from what the host last asked for.
    applyParameter(kAmtPostTap0Ghost + tap, hostView(kAmtPostTap0 + tap));
}

void ParameterModel::applyTapWidth(int tap, float v)
{
    engine.tapChain.tapWidthValue.store(tap, v);
    if (v > 1.0f)
        return;  // above the range the curve leaves the tap's width as it was
    const MidSide curve = widthCurve(v < 0.0f ? 0.0f : v);
    engine.tapChain.tapMid.store(tap, curve.mid);
    engine.tapChain.tapSide.store(tap, curve.side);
    engine.tapChain.tapWidthDirect.store(tap, curve.mid + curve.side);
    engine.tapChain.tapWidthCross.store(tap, curve.mid - curve.side);
}

void ParameterModel::applyTapPan(int tap, float v)
{
    engine.tapChain.tapPanValue.store(tap, v);
    const float x = unitValue(v);
    const float left = x < 0.5f ? 1.0f : 2.0f - 2.0f * x;
    const float right = x < 0.5f ? 2.0f * x : 1.0f;
    engine.tapChain.tapBalanceLeft.store(tap, left);
    engine.tapChain.tapBalanceRight.store(tap, right);
    engine.tapChain.tapBalanceTargetLeft.store(tap, 0.5f * left);
    engine.tapChain.tapBalanceTargetRight.store(tap, 0.5f * right);
}

ParameterModel::Conversion ParameterModel::applyTapChain(int32_t tag, float v)
{
    if (isTapTag(tag, kOnOffTap0)) {
        applyTapOnOff(tag - kOnOffTap0, v);
    } else if (isTapTag(tag, kGainTap0)) {
        const float x = unitValue(v);
        engine.tapChain.tapGainValue.store(tag - kGainTap0, v);
        engine.tapChain.tapGains.store(tag - kGainTap0, 4.0f * x * x);
    } else if (isTapTag(tag, kWidthTap0)) {
        applyTapWidth(tag - kWidthTap0, v);
    } else if (isTapTag(tag, kPanTap0)) {
        applyTapPan(tag - kPanTap0, v);
    } else if (isTapTag(tag, kLinkTap0)) {
        engine.tapChain.tapLink.store(tag - kLinkTap0, onOffValue(v));
    } else if (tag == kTapTempoPad) {
        engine.tapChain.tapTempoPadSwitch.store(onOffValue(v));
    } else {
        return Conversion::notMine;
    }
    return Conversion::done;
}
