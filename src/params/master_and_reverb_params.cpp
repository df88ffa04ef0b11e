// Master gains, power and the reverb: its set-up switches and the per-tap sends.
#include "parameter_model.h"
#include "parameter_values.h"

namespace {

// 0.5 is unity gain, 1.0 is +12 dB.
float squaredGain(float v)
{
    // x = 0.25 gives 0.25 and x = 0 gives silence, so the gain is quadratic in the unit value.
    const float x = unitValue(v);
    return 4.0f * x * x;
}

}  // namespace

// Slot order for the audio side is 0 input gain, 1 wet gain, 2 dry gain and 3 reverb amount as a
// unit value. A change to any of these republishes all four.
void ParameterModel::publishMasterTargets()
{
    engine.master.masterTargets.store(0, engine.master.inputGain.load());
    engine.master.masterTargets.store(1, engine.master.wetGain.load());
    engine.master.masterTargets.store(2, engine.master.dryGain.load());
    engine.master.masterTargets.store(3, unitValue(engine.reverb.reverbAmount.load()));
}

void ParameterModel::applyOutputGains()
{
    // The mix splits the output gain: gain 1.0 with mix 0.25 gives wet 0.25 and dry 0.75.
    const float gain = engine.master.outputGain.load();
    const float mix = unitValue(engine.master.outputMix.load());
    engine.master.wetGain.store(gain * mix);
    engine.master.dryGain.store(gain * (1.0f - mix));
    publishMasterTargets();
}

void ParameterModel::applyReverbSendRule(int tap)
{
    // A tap sends only when the reverb is on, the out mode is 0 and that tap's switch is on.
    // Otherwise send is 0 and keep is 1.
    const bool sends = engine.reverb.reverbActive.load() != 0.0f && engine.reverb.reverbOutMode.load() == 0.0f &&
                       engine.reverb.tapReverbOn.load(tap) != 0.0f;
    const float send = sends ? unitValue(engine.reverb.tapReverbSend.load(tap)) : 0.0f;
    engine.reverb.tapSendGains.store(tap, send);
    // Keep complements send, so send 0.3 leaves keep 0.7.
    engine.reverb.tapKeepGains.store(tap, 1.0f - send);
}

ParameterModel::Conversion ParameterModel::applyMasterOrReverb(int32_t tag, float v)
{
    // Per-tap tags are tested before the switch, and the tap index is the offset from that group's
    // first tag.
    if (isTapTag(tag, kActiveRev0)) {
        engine.reverb.tapReverbOn.store(tag - kActiveRev0, onOffValue(v));
        applyReverbSendRule(tag - kActiveRev0);
        return Conversion::done;
    }
    if (isTapTag(tag, kDryWetRev0)) {
        engine.reverb.tapReverbSend.store(tag - kDryWetRev0, v);
        applyReverbSendRule(tag - kDryWetRev0);
        return Conversion::done;
    }
    switch (tag) {
    case kOnOff:
        engine.master.power.store(onOffValue(v));
        // Off: the next pass-through block flushes the engine.
        engine.requests.flushPending.store(onOffValue(v) == 0.0f);
        break;
    case kInputGain:
        engine.master.inputGainValue.store(v);
        engine.master.inputGain.store(squaredGain(v));
        publishMasterTargets();
        break;
    case kOutputGain:
        engine.master.outputGainValue.store(v);
        engine.master.outputGain.store(squaredGain(v));
        applyOutputGains();
        break;
    case kOutputMix:
        engine.master.outputMix.store(v);
        applyOutputGains();
        break;
    case kAmtRev:
        engine.reverb.reverbAmount.store(v);
        publishMasterTargets();
        break;
    case kModeRev:
        engine.reverb.reverbOutMode.store(onOffValue(v));
        // The out mode and the global reverb switch feed every tap's send rule, so all taps are
        // recomputed.
        for (int tap = 0; tap < kTapCount; ++tap)
            applyReverbSendRule(tap);
        break;
    case kTypeRev:
        engine.reverb.reverbType.store(onOffValue(v));
        // Type and variation changes ask the host to set the reverb up again, while damping has
        // its own host call.
        host.setupReverb();
        break;
    case kDampRev:
        engine.reverb.reverbDamping.store(v);
        host.setReverbDamping();
        break;
    case kActiveRev:
        host.setupReverb();
        engine.reverb.reverbActive.store(onOffValue(v));
        for (int tap = 0; tap < kTapCount; ++tap)
            applyReverbSendRule(tap);
        break;
    case kVARiationRev:
        engine.reverb.reverbVariation.store(onOffValue(v));
        host.setupReverb();
        break;
    default:
        return Conversion::notMine;
    }
    return Conversion::done;
}
