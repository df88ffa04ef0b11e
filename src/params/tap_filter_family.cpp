/*
 * Converts each tap's filter parameters into engine coefficients. A type picks a filter code, and
 * the code decides how the resonance knob maps to Q and how the gain knob maps to a linear gain.
 * Raw knob values are stored so later handlers can re-derive coefficients from them; a type
 * change, for example, reads the stored gain and resonance. Changes the audio side must act on at
 * once set one bit per tap in the engine request masks.
 */
#include "tap_filter_family.h"

#include <cmath>

#include "engine_field.h"
#include "parameter_values.h"

namespace {

constexpr EngineField<TapFilterParams> kTapFilterFields[] = {
    tapField(kTypeFilter0, &TapFilterParams::tapFilterTypeValue),
    tapField(kCutFilter0, &TapFilterParams::tapCutoffValue),
    tapField(kResoBandFilter0, &TapFilterParams::tapResoValue),
    tapField(kGainFilter0, &TapFilterParams::tapFilterGainValue),
    tapField(kSourceFilter0, &TapFilterParams::tapSourceValue),
    tapField(kDepthFilter0, &TapFilterParams::tapDepthValue),
    tapField(kPhaseFilter0, &TapFilterParams::tapPhaseFilter),
    tapField(kActiveFilter0, &TapFilterParams::tapFilterOn),
};

constexpr int32_t kTapFilterTypeCount = 8;

// The filter code of a type; PEAK tells cut from boost by the gain knob.
TapFilterCode tapFilterCodeFor(int32_t type, float gainValue)
{
    // Indexed by the rounded type number 0 to 7; the peak type is resolved from the gain knob
    // before this table is read.
    static constexpr TapFilterCode kCodes[kTapFilterTypeCount] = {
        kFilterLowpass,        kFilterBandpass,    kFilterHighpass,        kFilterPeakCut,
        kFilterLowShelfBoost, kFilterLowShelfCut, kFilterHighShelfBoost, kFilterHighShelfCut};
    if (type == kTapPEAK)
        return unitValue(gainValue) < 0.5f ? kFilterPeakCut : kFilterPeakBoost;
    return kCodes[type];
}

bool hasSharpResonance(int32_t code)
{
    return code == kFilterBandpass || code == kFilterPeakCut || code == kFilterPeakBoost;
}

float tapFilterQFor(int32_t code, float resonanceValue)
{
    // Sharp-resonance codes span -3 to 40 dB of Q across unitValue's 0 to 1, the others -3 to 24
    // dB.
    const double k = hasSharpResonance(code) ? 43.0 : 27.0;
    return decibelsToGain(k * unitValue(resonanceValue) - 3.0);
}

// The gain a code takes from the gain knob (+-18 dB); low- and high-pass have none of their own.
bool tapFilterGainFor(int32_t code, float gainValue, float& gain)
{
    const double g = unitValue(gainValue);
    switch (code) {
    case kFilterBandpass:
    case kFilterLowShelfBoost:
    case kFilterHighShelfBoost: gain = decibelsToGain(36.0 * g - 18.0); return true;
    case kFilterLowShelfCut:
    case kFilterHighShelfCut: gain = decibelsToGain(18.0 - 36.0 * g); return true;
    case kFilterPeakCut:
    // Peak gain is the distance from the knob's centre: g 0.25 gives 9 dB, with cut or boost
    // carried by the code rather than by a sign.
    case kFilterPeakBoost: gain = decibelsToGain(std::fabs(2.0 * g - 1.0) * 18.0); return true;
    // Low- and high-pass leave the caller's gain untouched and return false.
    default: return false;
    }
}

float rootGainFor(float gain)
{
    return std::sqrt(2.0f * gain);
}

}  // namespace

TapFilterFamily::TapFilterFamily(TapFilterParams& tapFilterParams, EngineRequests& engineRequests,
                                 const ParameterModelHost& modelHost)
    : tapFilter(tapFilterParams), requests(engineRequests), host(modelHost)
{
}

bool TapFilterFamily::converts(int32_t tag)
{
    return holdsTag(kTapFilterFields, tag);
}

float TapFilterFamily::engineValue(int32_t tag) const
{
    return engineValueOf(tapFilter, kTapFilterFields, tag);
}

void TapFilterFamily::applyType(int tap, float v)
{
    tapFilter.tapFilterTypeValue.store(tap, v);
    // Forgetting every tap's applied type makes each pushed type count as new below, so it always
    // requests a reset.
    if (host.isPushingPreset()) {
        // Every pushed type sets its coefficients and clears its history, even the same type.
        for (int t = 0; t < kTapCount; ++t)
            tapFilter.tapFilterTypeApplied.store(t, kNoFilterTypeApplied);
    }
    // Rounds 7v to the nearest type: v 0.5 gives 4.0 and type 4. A v outside 0 to 1 can give a
    // type outside the table; it is recorded as applied but leaves code, Q and gain as they were.
    const int32_t type = truncToInt(7.0 * double(v) + 0.5);
    const bool newType = type != tapFilter.tapFilterTypeApplied.load(tap);
    if (newType) {
        tapFilter.tapFilterTypeApplied.store(tap, type);
        if (type >= 0 && type < kTapFilterTypeCount) {
            const float gainValue = tapFilter.tapFilterGainValue.load(tap);
            const TapFilterCode code = tapFilterCodeFor(type, gainValue);
            tapFilter.tapFilterCode.store(tap, code);
            tapFilter.tapFilterQ.store(tap, tapFilterQFor(code, tapFilter.tapResoValue.load(tap)));
            float gain = 0.0f;
            if (tapFilterGainFor(code, gainValue, gain))
                tapFilter.tapFilterGain.store(tap, gain);
        }
    }
    // A type change starts without a glide; the requests follow the coefficients they go with.
    tapFilter.tapFilterRootGain.store(tap, rootGainFor(tapFilter.tapFilterGain.load(tap)));
    // A reset is requested only for a new type; the gain jump bit is set on every call, repeated
    // types included.
    if (newType)
        requests.tapFilterReset.fetchOr(1u << tap);
    requests.tapFilterGainJump.fetchOr(1u << tap);
}

void TapFilterFamily::applyGain(int tap, float v)
{
    tapFilter.tapFilterGainValue.store(tap, v);
    // Only the peak codes switch here; the threshold matches tapFilterCodeFor, so 0.5 counts as
    // boost in both.
    int32_t code = tapFilter.tapFilterCode.load(tap);
    if (code == kFilterPeakCut || code == kFilterPeakBoost) {
        code = unitValue(v) >= 0.5f ? kFilterPeakBoost : kFilterPeakCut;
        tapFilter.tapFilterCode.store(tap, code);
    }
    float gain = 0.0f;
    // For low- and high-pass the stored gain stays as it was, and the root gain below is
    // recomputed from it unchanged.
    if (tapFilterGainFor(code, v, gain))
        tapFilter.tapFilterGain.store(tap, gain);
    // The audio code glides towards the new gains.
    tapFilter.tapFilterRootGain.store(tap, rootGainFor(tapFilter.tapFilterGain.load(tap)));
}

void TapFilterFamily::applyModulationDepths(int tap)
{
    // Both depths are re-derived from the stored source and depth, so each knob's handler stores
    // its value first.
    const ModulationDepths depths =
        modulationDepthsFor(tapFilter.tapSourceValue.load(tap), tapFilter.tapModDepth.load(tap));
    tapFilter.tapLfoDepth.store(tap, depths.lfo);
    tapFilter.tapEnvDepth.store(tap, depths.envelope);
}

Conversion TapFilterFamily::apply(int32_t tag, float v)
{
    if (isTapTag(tag, kTypeFilter0)) {
        applyType(tag - kTypeFilter0, v);
    } else if (isTapTag(tag, kCutFilter0)) {
        tapFilter.tapCutoffValue.store(tag - kCutFilter0, v);
        tapFilter.tapCutoff.store(tag - kCutFilter0, cutoffHz(v));
    } else if (isTapTag(tag, kResoBandFilter0)) {
        const int tap = tag - kResoBandFilter0;
        tapFilter.tapResoValue.store(tap, v);
        // Q is re-derived with the current code, so resonance follows the sharp or broad range of
        // the type last applied.
        tapFilter.tapFilterQ.store(tap, tapFilterQFor(tapFilter.tapFilterCode.load(tap), v));
    } else if (isTapTag(tag, kGainFilter0)) {
        applyGain(tag - kGainFilter0, v);
    } else if (isTapTag(tag, kActiveFilter0)) {
        const int tap = tag - kActiveFilter0;
        const float on = onOffValue(v);
        tapFilter.tapFilterOn.store(tap, on);
        // Wet and dry are complementary, and each on/off change asks the audio side to reset that
        // tap's filter.
        tapFilter.tapFilterWet.store(tap, on);
        tapFilter.tapFilterDry.store(tap, 1.0f - on);
        requests.tapFilterReset.fetchOr(1u << tap);
    } else if (isTapTag(tag, kSourceFilter0)) {
        tapFilter.tapSourceValue.store(tag - kSourceFilter0, v);
        applyModulationDepths(tag - kSourceFilter0);
    } else if (isTapTag(tag, kDepthFilter0)) {
        const int tap = tag - kDepthFilter0;
        tapFilter.tapDepthValue.store(tap, v);
        // The depth is stored already converted, because applyModulationDepths reads the converted
        // value rather than the raw knob.
        tapFilter.tapModDepth.store(tap, modulationDepth(v));
        applyModulationDepths(tap);
    } else if (isTapTag(tag, kPhaseFilter0)) {
        const int tap = tag - kPhaseFilter0;
        tapFilter.tapPhaseFilter.store(tap, onOffValue(v));
        // On selects LFO output 2 for this tap, off selects output 1.
        tapFilter.tapLfoSource.store(tap, onOffValue(v) != 0.0f ? kLfoOut2 : kLfoOut1);
    }
    return Conversion::done;
}
