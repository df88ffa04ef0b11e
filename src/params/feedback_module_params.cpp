// The master feedback module: gain, panning, its filter (state-variable or biquad), the
// filter's modulation and its drive. Its routing is in routing_params.cpp.
#include <cmath>

#include "parameter_model.h"
#include "parameter_values.h"

namespace {

constexpr int32_t kLastFeedbackFilterType = kFbBiquadHP;

}  // namespace

void ParameterModel::applyFeedbackFilterQ()
{
    const double r = unitValue(engine.feedbackResoValue.load());
    double q = 0.0;
    switch (engine.feedbackFilterType.load()) {
    case kFbSVFLP:
    case kFbSVFBP:
    case kFbSVFHP: q = (1.0 - std::pow(r, 0.25)) * 1.7488 + 0.2512; break;
    case kFbBiquadLP:
    case kFbBiquadHP: q = std::pow(10.0, (15.0 * r - 3.0) / 20.0); break;
    case kFbBiquadBP: q = std::pow(10.0, (27.0 * r - 3.0) / 20.0); break;
    default: return;
    }
    engine.feedbackFilterQ.fill(static_cast<float>(q));
}

void ParameterModel::applyFeedbackFilterType(float v)
{
    engine.feedbackTypeValue.store(v);
    if (pushing())
        engine.feedbackFilterType.store(kNoFilterTypeApplied);
    // Whatever the type, the signals the old filter shaped start again from silence.
    engine.requests.feedbackSignalsReset.store(true);
    const int32_t type = clampInt(truncToInt(5.0 * double(v) + 0.5), 0, kLastFeedbackFilterType);
    if (type == engine.feedbackFilterType.load())
        return;
    engine.feedbackFilterType.store(type);
    static constexpr SvfOutput kSvfOutputs[] = {kSvfLow, kSvfBand, kSvfHigh};
    if (type <= kFbSVFHP)
        engine.feedbackSvfOutput.store(kSvfOutputs[type]);
    applyFeedbackFilterQ();
}

void ParameterModel::applyFeedbackModDepths()
{
    const float source = unitValue(engine.feedbackSourceValue.load());
    const float depth = engine.feedbackModDepth.load();
    engine.feedbackLfoDepth.store((1.0f - source) * depth);
    engine.feedbackEnvDepth.store(source * depth);
}

ParameterModel::Conversion ParameterModel::applyFeedbackModule(int32_t tag, float v)
{
    switch (tag) {
    case kGainFB:
        engine.feedbackGainValue.store(v);
        engine.feedbackGains.fill(unitValue(v));
        break;
    case kPanLFB:
        engine.feedbackPanLValue.store(v);
        engine.feedbackPanMatrix.store(0, 1.0f - unitValue(v));
        engine.feedbackPanMatrix.store(2, unitValue(v));
        break;
    case kPanRFB:
        engine.feedbackPanRValue.store(v);
        engine.feedbackPanMatrix.store(1, 1.0f - unitValue(v));
        engine.feedbackPanMatrix.store(3, unitValue(v));
        break;
    case kLinkPanFB:
        engine.feedbackLinkPanValue.store(v);
        break;
    case kTypeFilterFB:
        applyFeedbackFilterType(v);
        break;
    case kCutFilterFB:
        engine.feedbackCutoffValue.store(v);
        engine.feedbackCutoff.store(cutoffHz(v));
        break;
    case kResoBandFilterFB:
        engine.feedbackResoValue.store(v);
        applyFeedbackFilterQ();
        break;
    case kSourceFilterFB:
        engine.feedbackSourceValue.store(v);
        applyFeedbackModDepths();
        break;
    case kDepthFilterFB:
        engine.feedbackDepthValue.store(v);
        engine.feedbackModDepth.store(2.0f * unitValue(v) - 1.0f);
        applyFeedbackModDepths();
        break;
    case kActiveFilterFB:
        engine.feedbackFilterOn.store(onOffValue(v));
        engine.requests.feedbackBiquadReset.store(true);
        break;
    case kSaturationDrvFB:
        engine.feedbackSaturationValue.store(v);
        engine.feedbackDriveCurve.fill(driveCurve(v));
        break;
    case kActiveDrvFB:
        engine.feedbackDriveOn.store(onOffValue(v));
        break;
    default:
        return Conversion::notMine;
    }
    return Conversion::done;
}
