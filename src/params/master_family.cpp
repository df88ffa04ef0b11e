/*
 * Converts the master section's host values into MasterParams. It stores the knob values listed in
 * kMasterFields, the gains derived from them, and the wet and dry split of the output gain. Every
 * gain change ends in publishTargets, which also reads the reverb amount through a read-only
 * ReverbParams reference. Power changes raise or clear the flush request.
 */
#include "master_family.h"

#include "engine_field.h"
#include "parameter_values.h"

namespace {

constexpr EngineField<MasterParams> kMasterFields[] = {
    valueField(kOnOff, &MasterParams::power),
    valueField(kInputGain, &MasterParams::inputGainValue),
    valueField(kOutputGain, &MasterParams::outputGainValue),
    valueField(kOutputMix, &MasterParams::outputMix),
};

}  // namespace

MasterFamily::MasterFamily(MasterParams& masterParams, const ReverbParams& reverbParams,
                           EngineRequests& engineRequests)
    : master(masterParams), reverb(reverbParams), requests(engineRequests)
{
}

bool MasterFamily::converts(int32_t tag)
{
    return holdsTag(kMasterFields, tag);
}

float MasterFamily::engineValue(int32_t tag) const
{
    return engineValueOf(master, kMasterFields, tag);
}

void MasterFamily::publishTargets()
{
    // Target slots 0 to 3 hold input gain, wet gain, dry gain and the unit reverb amount, in that
    // order.
    master.masterTargets.store(0, master.inputGain.load());
    master.masterTargets.store(1, master.wetGain.load());
    master.masterTargets.store(2, master.dryGain.load());
    master.masterTargets.store(3, unitValue(reverb.reverbAmount.load()));
}

void MasterFamily::applyOutputGains()
{
    const float gain = master.outputGain.load();
    const float mix = unitValue(master.outputMix.load());
    master.wetGain.store(gain * mix);
    // Output gain 2.0 with mix 0.5 gives wet 1.0 and dry 1.0.
    master.dryGain.store(gain * (1.0f - mix));
    publishTargets();
}

Conversion MasterFamily::apply(int32_t tag, float v)
{
    switch (tag) {
    case kOnOff:
        master.power.store(onOffValue(v));
        // Off: the next pass-through block flushes the engine.
        requests.flushPending.store(onOffValue(v) == 0.0f);
        break;
    case kInputGain:
        master.inputGainValue.store(v);
        master.inputGain.store(squaredGain(v));
        publishTargets();
        break;
    case kOutputGain:
        master.outputGainValue.store(v);
        master.outputGain.store(squaredGain(v));
        applyOutputGains();
        break;
    case kOutputMix:
        master.outputMix.store(v);
        applyOutputGains();
        break;
    // Unknown tags fall through and still answer done.
    default:
        break;
    }
    return Conversion::done;
}
