// Tap filters: type, cutoff, resonance, gain, on/off, and the modulation of the cutoff.
#include <cmath>

#include "parameter_model.h"
#include "parameter_values.h"

namespace {

// Matches the size of the type-to-code table; rounded types outside 0 to 7 leave the coefficients
// alone.
constexpr int32_t kTapFilterTypeCount = 8;

// The filter code of a type; PEAK tells cut from boost by the gain knob.
TapFilterCode tapFilterCodeFor(int32_t type, float gainValue)
{
    static constexpr TapFilterCode kCodes[kTapFilterTypeCount] = {
        kFilterLowpass,        kFilterBandpass,    kFilterHighpass,        kFilterPeakCut,
        kFilterLowShelfBoost, kFilterLowShelfCut, kFilterHighShelfBoost, kFilterHighShelfCut};
    if (type == kTapPEAK)
        return unitValue(gainValue) < 0.5f ? kFilterPeakCut : kFilterPeakBoost;
    // Other types index the table directly, so type must already lie in 0 to 7.
    return kCodes[type];
}

bool hasSharpResonance(int32_t code)
{
    return code == kFilterBandpass || code == kFilterPeakCut || code == kFilterPeakBoost;
}

float tapFilterQFor(int32_t code, float resonanceValue)
{
    const double k = hasSharpResonance(code) ? 43.0 : 27.0;
    // Example: a broad code at resonance 0.5 gives 27 * 0.5 - 3 = 10.5 dB, converted to a linear
    // factor.
    return decibelsToGain(k * unitValue(resonanceValue) - 3.0);
}

// The gain a code takes from the gain knob (+-18 dB); low- and high-pass have none of their own.
bool tapFilterGainFor(int32_t code, float gainValue, float& gain)
{
    const double g = unitValue(gainValue);
    switch (code) {
    case kFilterBandpass:
    case kFilterLowShelfBoost:
    // At g 0.75 these codes get 36 * 0.75 - 18 = 9 dB; the cut shelves below mirror this to -9 dB.
    case kFilterHighShelfBoost: gain = decibelsToGain(36.0 * g - 18.0); return true;
    case kFilterLowShelfCut:
    case kFilterHighShelfCut: gain = decibelsToGain(18.0 - 36.0 * g); return true;
    case kFilterPeakCut:
    case kFilterPeakBoost: gain = decibelsToGain(std::fabs(2.0 * g - 1.0) * 18.0); return true;
    default: return false;
    }
}

float rootGainFor(float gain)
{
    // Square root of twice the gain, recomputed from the stored gain after every type or gain
    // change.
    return std::sqrt(2.0f * gain);
}

}  // namespace

void ParameterModel::applyTapFilterType(int tap, float v)
{
    engine.tapFilter.tapFilterTypeValue.store(tap, v);
    // While a preset is pushed, every tap's applied type is cleared, so the type below always
    // counts as new and resets the filter.
    if (pushing()) {
        // Every pushed type sets its coefficients and clears its history, even the same type.
        for (int t = 0; t < kTapCount; ++t)
            engine.tapFilter.tapFilterTypeApplied.store(t, kNoFilterTypeApplied);
    }
    // Nearest of eight types: v 0.3 gives 2.6 and type 2, v 1 gives 7.5 and type 7.
    const int32_t type = truncToInt(7.0 * double(v) + 0.5);
    const bool newType = type != engine.tapFilter.tapFilterTypeApplied.load(tap);
    if (newType) {
        engine.tapFilter.tapFilterTypeApplied.store(tap, type);
        // An out-of-range type is still stored as applied, so repeating it is not new and requests
        // no reset.
        if (type >= 0 && type < kTapFilterTypeCount) {
            const float gainValue = engine.tapFilter.tapFilterGainValue.load(tap);
            const TapFilterCode code = tapFilterCodeFor(type, gainValue);
            engine.tapFilter.tapFilterCode.store(tap, code);
            engine.tapFilter.tapFilterQ.store(tap, tapFilterQFor(code, engine.tapFilter.tapResoValue.load(tap)));
            float gain = 0.0f;
            if (tapFilterGainFor(code, gainValue, gain))
                engine.tapFilter.tapFilterGain.store(tap, gain);
        }
    }
    // A type change starts without a glide; the requests follow the coefficients they go with.
    engine.tapFilter.tapFilterRootGain.store(tap, rootGainFor(engine.tapFilter.tapFilterGain.load(tap)));
    if (newType)
        engine.requests.tapFilterReset.fetchOr(1u << tap);
    // Every call asks the audio side to jump to the new gain; only a new type also asks it to
    // reset the filter's history.
    engine.requests.tapFilterGainJump.fetchOr(1u << tap);
}

void ParameterModel::applyTapFilterGain(int tap, float v)
{
    engine.tapFilter.tapFilterGainValue.store(tap, v);
    int32_t code = engine.tapFilter.tapFilterCode.load(tap);
    // Peak filters flip between cut and boost as the knob crosses its centre; other codes keep
    // their code.
    if (code == kFilterPeakCut || code == kFilterPeakBoost) {
        code = unitValue(v) >= 0.5f ? kFilterPeakBoost : kFilterPeakCut;
        engine.tapFilter.tapFilterCode.store(tap, code);
    }
    float gain = 0.0f;
    if (tapFilterGainFor(code, v, gain))
        engine.tapFilter.tapFilterGain.store(tap, gain);
    // The audio code glides towards the new gains.
    engine.tapFilter.tapFilterRootGain.store(tap, rootGainFor(engine.tapFilter.tapFilterGain.load(tap)));
}

void ParameterModel::applyTapModDepths(int tap)
{
    const float source = unitValue(engine.tapFilter.tapSourceValue.load(tap));
    const float depth = engine.tapFilter.tapModDepth.load(tap);
    // Splits one signed depth between LFO and envelope by the source knob: source 0.25 and depth
    // 0.8 give LFO 0.6 and envelope 0.2.
    engine.tapFilter.tapLfoDepth.store(tap, (1.0f - source) * depth);
    engine.tapFilter.tapEnvDepth.store(tap, source * depth);
}

ParameterModel::Conversion ParameterModel::applyTapFilter(int32_t tag, float v)
{
    if (isTapTag(tag, kTypeFilter0)) {
        applyTapFilterType(tag - kTypeFilter0, v);
    } else if (isTapTag(tag, kCutFilter0)) {
        engine.tapFilter.tapCutoffValue.store(tag - kCutFilter0, v);
        engine.tapFilter.tapCutoff.store(tag - kCutFilter0, cutoffHz(v));
    } else if (isTapTag(tag, kResoBandFilter0)) {
        const int tap = tag - kResoBandFilter0;
        engine.tapFilter.tapResoValue.store(tap, v);
        // Q follows the current code, so the same knob position gives a higher Q on bandpass and
        // peak codes.
        engine.tapFilter.tapFilterQ.store(tap, tapFilterQFor(engine.tapFilter.tapFilterCode.load(tap), v));
    } else if (isTapTag(tag, kGainFilter0)) {
        applyTapFilterGain(tag - kGainFilter0, v);
    } else if (isTapTag(tag, kActiveFilter0)) {
        const int tap = tag - kActiveFilter0;
        const float on = onOffValue(v);
        engine.tapFilter.tapFilterOn.store(tap, on);
        engine.tapFilter.tapFilterWet.store(tap, on);
        engine.tapFilter.tapFilterDry.store(tap, 1.0f - on);
        // Switching a filter on or off also requests a reset of that tap's filter state.
        engine.requests.tapFilterReset.fetchOr(1u << tap);
    } else if (isTapTag(tag, kSourceFilter0)) {
        engine.tapFilter.tapSourceValue.store(tag - kSourceFilter0, v);
        applyTapModDepths(tag - kSourceFilter0);
    } else if (isTapTag(tag, kDepthFilter0)) {
        const int tap = tag - kDepthFilter0;
        engine.tapFilter.tapDepthValue.store(tap, v);
        // Maps the knob to a signed depth from -1 to 1; 0.5 gives 0, so both derived depths become
        // 0.
        engine.tapFilter.tapModDepth.store(tap, 2.0f * unitValue(v) - 1.0f);
        applyTapModDepths(tap);
    } else if (isTapTag(tag, kPhaseFilter0)) {
        const int tap = tag - kPhaseFilter0;
        engine.tapFilter.tapPhaseFilter.store(tap, onOffValue(v));
        // The phase switch picks the LFO output for the tap: on takes output 2, off output 1.
        engine.tapFilter.tapLfoSource.store(tap, onOffValue(v) != 0.0f ? kLfoOut2 : kLfoOut1);
    } else {
        // Tags outside the filter's runs store nothing and report notMine.
        return Conversion::notMine;
    }
    return Conversion::done;
}
