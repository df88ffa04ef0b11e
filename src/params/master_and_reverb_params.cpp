// Master gains, power and the reverb: its set-up switches and the per-tap sends.
#include "parameter_model.h"
#include "parameter_values.h"

namespace {

// 0.5 is unity gain, 1.0 is +12 dB.
float squaredGain(float v)
{
    const float x = unitValue(v);
    return 4.0f * x * x;
}

}  // namespace

void ParameterModel::publishMasterTargets()
{
    engine.masterTargets.store(0, engine.inputGain.load());
    engine.masterTargets.store(1, engine.wetGain.load());
    engine.masterTargets.store(2, engine.dryGain.load());
    engine.masterTargets.store(3, unitValue(engine.reverbAmount.load()));
}

void ParameterModel::applyOutputGains()
{
    const float gain = engine.outputGain.load();
    const float mix = unitValue(engine.outputMix.load());
    engine.wetGain.store(gain * mix);
    engine.dryGain.store(gain * (1.0f - mix));
    publishMasterTargets();
}

void ParameterModel::applyReverbSendRule(int tap)
{
    const bool sends = engine.reverbActive.load() != 0.0f && engine.reverbOutMode.load() == 0.0f &&
                       engine.tapReverbOn.load(tap) != 0.0f;
    const float send = sends ? unitValue(engine.tapReverbSend.load(tap)) : 0.0f;
    engine.tapSendGains.store(tap, send);
    engine.tapKeepGains.store(tap, 1.0f - send);
}

ParameterModel::Conversion ParameterModel::applyMasterOrReverb(int32_t tag, float v)
{
    if (isTapTag(tag, kActiveRev0)) {
        engine.tapReverbOn.store(tag - kActiveRev0, onOffValue(v));
        applyReverbSendRule(tag - kActiveRev0);
        return Conversion::done;
    }
    if (isTapTag(tag, kDryWetRev0)) {
        engine.tapReverbSend.store(tag - kDryWetRev0, v);
        applyReverbSendRule(tag - kDryWetRev0);
        return Conversion::done;
    }
    switch (tag) {
    case kOnOff:
        engine.power.store(onOffValue(v));
        // Off: the next pass-through block flushes the engine.
        engine.requests.flushPending.store(onOffValue(v) == 0.0f);
        break;
    case kInputGain:
        engine.inputGainValue.store(v);
        engine.inputGain.store(squaredGain(v));
        publishMasterTargets();
        break;
    case kOutputGain:
        engine.outputGainValue.store(v);
        engine.outputGain.store(squaredGain(v));
        applyOutputGains();
        break;
    case kOutputMix:
        engine.outputMix.store(v);
        applyOutputGains();
        break;
    case kAmtRev:
        engine.reverbAmount.store(v);
        publishMasterTargets();
        break;
    case kModeRev:
        engine.reverbOutMode.store(onOffValue(v));
        for (int tap = 0; tap < kTapCount; ++tap)
            applyReverbSendRule(tap);
        break;
    case kTypeRev:
        engine.reverbType.store(onOffValue(v));
        host.setupReverb();
        break;
    case kDampRev:
        engine.reverbDamping.store(v);
        host.setReverbDamping();
        break;
    case kActiveRev:
        host.setupReverb();
        engine.reverbActive.store(onOffValue(v));
        for (int tap = 0; tap < kTapCount; ++tap)
            applyReverbSendRule(tap);
        break;
    case kVARiationRev:
        engine.reverbVariation.store(onOffValue(v));
        host.setupReverb();
        break;
    default:
        return Conversion::notMine;
    }
    return Conversion::done;
}
