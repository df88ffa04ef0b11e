#include "parameter_model.h"

#include <cmath>

#include "engine/rate_values.h"

namespace {

bool isHostParameter(int32_t tag)
{
    return tag >= 0 && tag < kNumParams;
}

// Ghost tags tell the editor about the parameter they stand for.
int32_t notifiedTag(int32_t tag)
{
    if (tag >= kAmtPostTap0Ghost && tag <= kAmtPostTap7Ghost)
        return kAmtPostTap0 + (tag - kAmtPostTap0Ghost);
    if (tag >= kTapToFB0Ghost && tag <= kTapToFB7Ghost)
        return kTapToFB0 + (tag - kTapToFB0Ghost);
    switch (tag) {
    case kSelectFBGhost: return kSelectFB;
    case kSyncModGhost: return kSyncMod;
    case kNumModGhost: return kNumMod;
    case kDenomModGhost: return kDenomMod;
    default: return tag;
    }
}

}  // namespace

ParameterModel::ParameterModel(EngineParams& params, ParameterModelHost& modelHost)
    : engine(params), host(modelHost)
{
}

float ParameterModel::formulaSampleRate() const
{
    return formulaRate(engine.frame.sampleRate.load());
}

void ParameterModel::endLearnSilently()
{
    learn.store(0.0f);
    controller.store(128);
}

void ParameterModel::applyParameter(int32_t tag, float value)
{
    if (std::isnan(value))
        value = 0.0f;
    endLearnSilently();
    dirty.store(true);
    host.notifyEditor(kMIDILearnZeqNimbar, 0.0f);
    if (isHostParameter(tag))
        params[tag].store(value);

    const Conversion conversion = convert(tag, value);
    // Set again now that the engine values are written: a host-view copy that ran during the
    // conversion has to run once more.
    dirty.store(true);
    if (conversion == Conversion::endsWithoutStoreBack)
        return;

    host.notifyEditor(notifiedTag(tag), value);
    if (pushing()) {
        host.invalidateZoomPoll();
        return;
    }
    storeBack();
}

ParameterModel::Conversion ParameterModel::convert(int32_t tag, float v)
{
    using Family = Conversion (ParameterModel::*)(int32_t, float);
    static constexpr Family kFamilies[] = {
        &ParameterModel::applyMasterOrReverb, &ParameterModel::applyTapChain,       &ParameterModel::applyTapFilter,
        &ParameterModel::applyTapDrive,       &ParameterModel::applyFeedbackModule, &ParameterModel::applyModulation,
        &ParameterModel::applyTiming,         &ParameterModel::applyRouting,
    };
    for (Family family : kFamilies) {
        const Conversion conversion = (this->*family)(tag, v);
        if (conversion != Conversion::notMine)
            return conversion;
    }
    switch (tag) {
    case kMeterMode:
        engine.frame.meterMode.store(v);
        engine.frame.meterPeaks.fill(0.0f);
        break;
    case kMIDILearnZeqNimbar:
        learn.store(v);
        break;
    default:  // every other tag runs the frame only
        break;
    }
    return Conversion::done;
}

void ParameterModel::storeBack()
{
    for (int32_t p = 0; p < kNumParams; ++p)
        host.storeIntoCurrentPreset(p, getEngineValue(p));
}
