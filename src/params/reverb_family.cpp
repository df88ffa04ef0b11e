/*
 * Converts the reverb's tags into ReverbParams and reads them back through a field table. apply
 * stores each value and then either recomputes the per-tap send and keep gains or asks the host or
 * the master family to react. A tap sends only while the reverb is active, the output mode is 0
 * and that tap's switch is on. Its send gain is unitValue of the send level and its keep gain is
 * the rest, so the two always sum to 1.
 */
#include "reverb_family.h"

#include "engine_field.h"
#include "parameter_values.h"

namespace {

// Each entry ties a tag, or the first of eight per-tap tags, to the field that engineValue reads
// back.
constexpr EngineField<ReverbParams> kReverbFields[] = {
    valueField(kModeRev, &ReverbParams::reverbOutMode),
    valueField(kTypeRev, &ReverbParams::reverbType),
    valueField(kDampRev, &ReverbParams::reverbDamping),
    valueField(kAmtRev, &ReverbParams::reverbAmount),
    valueField(kActiveRev, &ReverbParams::reverbActive),
    valueField(kVARiationRev, &ReverbParams::reverbVariation),
    tapField(kDryWetRev0, &ReverbParams::tapReverbSend),
    tapField(kActiveRev0, &ReverbParams::tapReverbOn),
};

}  // namespace

ReverbFamily::ReverbFamily(ReverbParams& reverbParams, MasterFamily& masterFamily, ParameterModelHost& modelHost)
    : reverb(reverbParams), master(masterFamily), host(modelHost)
{
}

bool ReverbFamily::converts(int32_t tag)
{
    return holdsTag(kReverbFields, tag);
}

float ReverbFamily::engineValue(int32_t tag) const
{
    return engineValueOf(reverb, kReverbFields, tag);
}

void ReverbFamily::applySendRule(int tap)
{
    // Example: with active 1, output mode 0, the tap on and a send of 0.3, the send gain is 0.3
    // and the keep gain 0.7; if any condition fails they are 0 and 1.
    const bool sends = reverb.reverbActive.load() != 0.0f && reverb.reverbOutMode.load() == 0.0f &&
                       reverb.tapReverbOn.load(tap) != 0.0f;
    const float send = sends ? unitValue(reverb.tapReverbSend.load(tap)) : 0.0f;
    reverb.tapSendGains.store(tap, send);
    reverb.tapKeepGains.store(tap, 1.0f - send);
}

void ReverbFamily::applySendRules()
{
    for (int tap = 0; tap < kTapCount; ++tap)
        applySendRule(tap);
}

Conversion ReverbFamily::apply(int32_t tag, float v)
{
    if (isTapTag(tag, kActiveRev0)) {
        reverb.tapReverbOn.store(tag - kActiveRev0, onOffValue(v));
        applySendRule(tag - kActiveRev0);
        return Conversion::done;
    }
    if (isTapTag(tag, kDryWetRev0)) {
        reverb.tapReverbSend.store(tag - kDryWetRev0, v);
        applySendRule(tag - kDryWetRev0);
        return Conversion::done;
    }
    switch (tag) {
    case kAmtRev:
        reverb.reverbAmount.store(v);
        // The amount reaches the engine only through the targets the master family publishes.
        master.publishTargets();
        break;
    case kModeRev:
        reverb.reverbOutMode.store(onOffValue(v));
        // The output mode takes part in every tap's send rule, so all eight taps are recomputed.
        applySendRules();
        break;
    case kTypeRev:
        reverb.reverbType.store(onOffValue(v));
        host.setupReverb();
        break;
    case kDampRev:
        reverb.reverbDamping.store(v);
        host.setReverbDamping();
        break;
    case kActiveRev:
        // Unlike the type and variation cases, setupReverb runs here before the new switch value
        // is stored.
        host.setupReverb();
        reverb.reverbActive.store(onOffValue(v));
        // The active switch takes part in every tap's send rule, so all eight taps are recomputed.
        applySendRules();
        break;
    case kVARiationRev:
        reverb.reverbVariation.store(onOffValue(v));
        host.setupReverb();
        break;
    default:
        break;
    }
    return Conversion::done;
}
