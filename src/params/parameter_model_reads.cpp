// What the engine made of each parameter, the read-outs, and the host's view of both.
#include "parameter_model.h"

namespace {

bool isReadOut(int32_t tag)
{
    return tag == kMeterMode || tag == kMIDILearnZeqNimbar || (tag >= kFreqModProcess && tag <= kSideTap7) ||
           tag == kBufferSize || tag == kSampleRate || tag == kMIDIEvents;
}

}  // namespace

float ParameterModel::getEngineValue(int32_t tag) const
{
    if (tag >= 0 && tag < kNumParams) {
        float value = 0.0f;
        callOwner(*this, tag, [&](const auto& family) { value = family.engineValue(tag); });
        return value;
    }
    return isReadOut(tag) ? readOut(tag) : 0.0f;
}

float ParameterModel::readOut(int32_t tag) const
{
    if (TimingFamily::readsOut(tag))
        return timing.readOut(tag);
    if (TapChainFamily::readsOut(tag))
        return tapChain.readOut(tag);
    if (LfoFamily::readsOut(tag))
        return lfo.readOut(tag);
    switch (tag) {
    case kMeterMode: return frame.meterMode.load();
    case kMIDILearnZeqNimbar: return learn.load();
    case kBufferSize: return static_cast<float>(frame.lineLength.load());
    case kSampleRate: return frame.sampleRate.load();
    case kMIDIEvents: return static_cast<float>(midiTick.load());
    default: return 0.0f;
    }
}

float ParameterModel::getParameter(int32_t index)
{
    if (index == kZoomDelay) {
        // The host always reads the engine's code, never the value it sent.
        const float code = timing.engineValue(kZoomDelay);
        hostView.store(kZoomDelay, code);
        return code;
    }
    if (index >= 0 && index < kNumParams)
        return hostView.load(index);
    return isReadOut(index) ? readOut(index) : 0.0f;
}

void ParameterModel::copyEngineToParameters()
{
    // Cleared before copying, so a change applied during the copy leaves it set for the next block.
    dirty.exchange(false);
    for (int32_t p = 0; p < kNumParams; ++p)
        hostView.store(p, getEngineValue(p));
}
