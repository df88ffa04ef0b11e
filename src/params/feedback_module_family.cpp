/*
 * Converts the feedback module's host values into FeedbackModuleParams. Each tag first stores its
 * knob value, which kFeedbackModuleFields exposes to converts() and engineValue(). It then derives
 * what the audio side reads: gains, the pan matrix, cutoff, filter type and Q, modulation depths
 * and the drive curve. Type and resonance both end in applyFilterQ, and source and depth both end
 * in applyModulationDepths, so a change to either knob recomputes the shared result. Some changes
 * also raise reset flags in EngineRequests.
 */
#include "feedback_module_family.h"

#include <cmath>

#include "engine_field.h"
#include "parameter_values.h"

namespace {

constexpr EngineField<FeedbackModuleParams> kFeedbackModuleFields[] = {
    valueField(kGainFB, &FeedbackModuleParams::feedbackGainValue),
    valueField(kPanRFB, &FeedbackModuleParams::feedbackPanRValue),
    valueField(kPanLFB, &FeedbackModuleParams::feedbackPanLValue),
    valueField(kLinkPanFB, &FeedbackModuleParams::feedbackLinkPanValue),
    valueField(kTypeFilterFB, &FeedbackModuleParams::feedbackTypeValue),
    valueField(kCutFilterFB, &FeedbackModuleParams::feedbackCutoffValue),
    valueField(kResoBandFilterFB, &FeedbackModuleParams::feedbackResoValue),
    valueField(kSourceFilterFB, &FeedbackModuleParams::feedbackSourceValue),
    valueField(kDepthFilterFB, &FeedbackModuleParams::feedbackDepthValue),
    valueField(kActiveFilterFB, &FeedbackModuleParams::feedbackFilterOn),
    valueField(kSaturationDrvFB, &FeedbackModuleParams::feedbackSaturationValue),
    valueField(kActiveDrvFB, &FeedbackModuleParams::feedbackDriveOn),
};

constexpr int32_t kLastFeedbackFilterType = kFbBiquadHP;

}  // namespace

FeedbackModuleFamily::FeedbackModuleFamily(FeedbackModuleParams& moduleParams, EngineRequests& engineRequests,
                                           const ParameterModelHost& modelHost)
    : module(moduleParams), requests(engineRequests), host(modelHost)
{
}

bool FeedbackModuleFamily::converts(int32_t tag)
{
    return holdsTag(kFeedbackModuleFields, tag);
}

float FeedbackModuleFamily::engineValue(int32_t tag) const
{
    return engineValueOf(module, kFeedbackModuleFields, tag);
}

void FeedbackModuleFamily::applyFilterQ()
{
    // Q follows the applied type, with r as the unit resonance. State-variable types give 2.0 at r
    // = 0, falling to 0.2512 at r = 1. Biquad low and high pass rise from about 0.708 to 3.98, and
    // band pass from about 0.708 to 15.85.
    const double r = unitValue(module.feedbackResoValue.load());
    double q = 0.0;
    switch (module.feedbackFilterType.load()) {
    case kFbSVFLP:
    case kFbSVFBP:
    case kFbSVFHP: q = (1.0 - std::pow(r, 0.25)) * 1.7488 + 0.2512; break;
    case kFbBiquadLP:
    case kFbBiquadHP: q = std::pow(10.0, (15.0 * r - 3.0) / 20.0); break;
    case kFbBiquadBP: q = std::pow(10.0, (27.0 * r - 3.0) / 20.0); break;
    // Any other type code, such as the not-applied marker, leaves feedbackFilterQ untouched.
    default: return;
    }
    module.feedbackFilterQ.fill(static_cast<float>(q));
}

void FeedbackModuleFamily::applyFilterType(float v)
{
    module.feedbackTypeValue.store(v);
    // During a preset push the applied type is overwritten with kNoFilterTypeApplied, so the
    // comparison below is made against that marker instead of the previous type.
    if (host.isPushingPreset())
        module.feedbackFilterType.store(kNoFilterTypeApplied);
    // Whatever the type, the signals the old filter shaped start again from silence.
    requests.feedbackSignalsReset.store(true);
    // For example, v = 0.3 gives trunc(2.0) = 2, while v = 1.0 gives 5, which is clamped to
    // kLastFeedbackFilterType.
    const int32_t type = clampInt(truncToInt(5.0 * double(v) + 0.5), 0, kLastFeedbackFilterType);
    if (type == module.feedbackFilterType.load())
        return;
    module.feedbackFilterType.store(type);
    static constexpr SvfOutput kSvfOutputs[] = {kSvfLow, kSvfBand, kSvfHigh};
    // Indexing kSvfOutputs by type needs the state-variable types to be the lowest codes, in low,
    // band, high order. Biquad types leave the SVF output as it was.
    if (type <= kFbSVFHP)
        module.feedbackSvfOutput.store(kSvfOutputs[type]);
    applyFilterQ();
}

void FeedbackModuleFamily::applyModulationDepths()
{
    // Both depths come from the stored source knob and feedbackModDepth, so this must run after
    // either of them is stored.
    const ModulationDepths depths =
        modulationDepthsFor(module.feedbackSourceValue.load(), module.feedbackModDepth.load());
    module.feedbackLfoDepth.store(depths.lfo);
    module.feedbackEnvDepth.store(depths.envelope);
}

Conversion FeedbackModuleFamily::apply(int32_t tag, float v)
{
    // Each case stores the knob value before deriving from it. The default also answers done.
    switch (tag) {
    case kGainFB:
        module.feedbackGainValue.store(v);
        module.feedbackGains.fill(unitValue(v));
        break;
    case kPanLFB:
        module.feedbackPanLValue.store(v);
        // Left pan fills matrix slots 0 and 2 with 1 - u and u, where u = unitValue(v); u = 0.25
        // gives 0.75 and 0.25. Right pan fills slots 1 and 3 the same way.
        module.feedbackPanMatrix.store(0, 1.0f - unitValue(v));
        module.feedbackPanMatrix.store(2, unitValue(v));
        break;
    case kPanRFB:
        module.feedbackPanRValue.store(v);
        module.feedbackPanMatrix.store(1, 1.0f - unitValue(v));
        module.feedbackPanMatrix.store(3, unitValue(v));
        break;
    case kLinkPanFB:
        module.feedbackLinkPanValue.store(v);
        break;
    case kTypeFilterFB:
        applyFilterType(v);
        break;
    case kCutFilterFB:
        module.feedbackCutoffValue.store(v);
        module.feedbackCutoff.store(cutoffHz(v));
        break;
    case kResoBandFilterFB:
        module.feedbackResoValue.store(v);
        applyFilterQ();
        break;
    case kSourceFilterFB:
        module.feedbackSourceValue.store(v);
        applyModulationDepths();
        break;
    case kDepthFilterFB:
        module.feedbackDepthValue.store(v);
        // The depth is stored before the shared step reads it.
        module.feedbackModDepth.store(modulationDepth(v));
        applyModulationDepths();
        break;
    case kActiveFilterFB:
        module.feedbackFilterOn.store(onOffValue(v));
        // Raises feedbackBiquadReset whichever way the filter is switched.
        requests.feedbackBiquadReset.store(true);
        break;
    case kSaturationDrvFB:
        module.feedbackSaturationValue.store(v);
        module.feedbackDriveCurve.fill(driveCurve(v));
        break;
    case kActiveDrvFB:
        module.feedbackDriveOn.store(onOffValue(v));
        break;
    default:
        break;
    }
    return Conversion::done;
}
