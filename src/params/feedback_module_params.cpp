// The master feedback module: gain, panning, its filter (state-variable or biquad), the
// filter's modulation and its drive. Its routing is in routing_params.cpp.
#include <cmath>

#include "parameter_model.h"
#include "parameter_values.h"

namespace {

// Upper bound of the filter type code in applyFeedbackFilterType.
constexpr int32_t kLastFeedbackFilterType = kFbBiquadHP;

}  // namespace

void ParameterModel::applyFeedbackFilterQ()
{
    // The Q curve depends on the applied type. State-variable types map r = 0 to 2.0 and r = 1 to
    // 0.2512. Biquad low and high pass map these to about 0.708 and 3.98, and band pass to about
    // 0.708 and 15.85.
    const double r = unitValue(engine.feedbackModule.feedbackResoValue.load());
    double q = 0.0;
    switch (engine.feedbackModule.feedbackFilterType.load()) {
    case kFbSVFLP:
    case kFbSVFBP:
    case kFbSVFHP: q = (1.0 - std::pow(r, 0.25)) * 1.7488 + 0.2512; break;
    case kFbBiquadLP:
    case kFbBiquadHP: q = std::pow(10.0, (15.0 * r - 3.0) / 20.0); break;
    case kFbBiquadBP: q = std::pow(10.0, (27.0 * r - 3.0) / 20.0); break;
    // The not-applied marker, or any other code, returns without touching feedbackFilterQ.
    default: return;
    }
    engine.feedbackModule.feedbackFilterQ.fill(static_cast<float>(q));
}

void ParameterModel::applyFeedbackFilterType(float v)
{
    engine.feedbackModule.feedbackTypeValue.store(v);
    // Mid-push the marker replaces the applied type, so the check below compares against the
    // marker, not against the type applied before the preset.
    if (pushing())
        engine.feedbackModule.feedbackFilterType.store(kNoFilterTypeApplied);
    // Whatever the type, the signals the old filter shaped start again from silence.
    engine.requests.feedbackSignalsReset.store(true);
    // v = 0.3 gives trunc(1.5 + 0.5) = 2; v = 1.0 gives 5, which is clamped to
    // kLastFeedbackFilterType.
    const int32_t type = clampInt(truncToInt(5.0 * double(v) + 0.5), 0, kLastFeedbackFilterType);
    if (type == engine.feedbackModule.feedbackFilterType.load())
        return;
    engine.feedbackModule.feedbackFilterType.store(type);
    static constexpr SvfOutput kSvfOutputs[] = {kSvfLow, kSvfBand, kSvfHigh};
    // kSvfOutputs relies on the state-variable types being the lowest codes, in low, band, high
    // order. Biquad types keep the previous SVF output.
    if (type <= kFbSVFHP)
        engine.feedbackModule.feedbackSvfOutput.store(kSvfOutputs[type]);
    applyFeedbackFilterQ();
}

void ParameterModel::applyFeedbackModDepths()
{
    // The unit source crossfades the depth between LFO and envelope: source 0.25 with depth 0.8
    // gives LFO 0.6 and envelope 0.2.
    const float source = unitValue(engine.feedbackModule.feedbackSourceValue.load());
    const float depth = engine.feedbackModule.feedbackModDepth.load();
    engine.feedbackModule.feedbackLfoDepth.store((1.0f - source) * depth);
    engine.feedbackModule.feedbackEnvDepth.store(source * depth);
}

// Unlike FeedbackModuleFamily::apply, tags outside this module answer notMine.
ParameterModel::Conversion ParameterModel::applyFeedbackModule(int32_t tag, float v)
{
    switch (tag) {
    case kGainFB:
        engine.feedbackModule.feedbackGainValue.store(v);
        engine.feedbackModule.feedbackGains.fill(unitValue(v));
        break;
    case kPanLFB:
        engine.feedbackModule.feedbackPanLValue.store(v);
        engine.feedbackModule.feedbackPanMatrix.store(0, 1.0f - unitValue(v));
        engine.feedbackModule.feedbackPanMatrix.store(2, unitValue(v));
        break;
    case kPanRFB:
        engine.feedbackModule.feedbackPanRValue.store(v);
        engine.feedbackModule.feedbackPanMatrix.store(1, 1.0f - unitValue(v));
        engine.feedbackModule.feedbackPanMatrix.store(3, unitValue(v));
        break;
    case kLinkPanFB: engine.feedbackModule.feedbackLinkPanValue.store(v); break;
    case kTypeFilterFB:
        applyFeedbackFilterType(v);
        break;
    case kCutFilterFB:
        engine.feedbackModule.feedbackCutoffValue.store(v);
        engine.feedbackModule.feedbackCutoff.store(cutoffHz(v));
        break;
    case kResoBandFilterFB:
        engine.feedbackModule.feedbackResoValue.store(v);
        applyFeedbackFilterQ();
        break;
    case kSourceFilterFB:
        engine.feedbackModule.feedbackSourceValue.store(v);
        applyFeedbackModDepths();
        break;
    case kDepthFilterFB:
        engine.feedbackModule.feedbackDepthValue.store(v);
        // Depth maps the unit knob onto -1..1, so 0 gives -1, 0.5 gives 0 and 1 gives 1. It is
        // stored before the depth split reads it.
        engine.feedbackModule.feedbackModDepth.store(2.0f * unitValue(v) - 1.0f);
        applyFeedbackModDepths();
        break;
    case kActiveFilterFB:
        engine.feedbackModule.feedbackFilterOn.store(onOffValue(v));
        // Any on/off change raises feedbackBiquadReset.
        engine.requests.feedbackBiquadReset.store(true);
        break;
    case kSaturationDrvFB:
        engine.feedbackModule.feedbackSaturationValue.store(v);
        engine.feedbackModule.feedbackDriveCurve.fill(driveCurve(v));
        break;
    case kActiveDrvFB: engine.feedbackModule.feedbackDriveOn.store(onOffValue(v)); break;
    default:
        return Conversion::notMine;
    }
    return Conversion::done;
}
