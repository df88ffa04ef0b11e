// What the engine made of each parameter, the read-outs, and the host's view of both.
#include "parameter_model.h"
#include "parameter_values.h"

namespace {

// Per-tap families whose engine value is one lane of a block.
struct TapFamily {
    int32_t first;
    TapLanes EngineParams::*lanes;
};

constexpr TapFamily kTapFamilies[] = {
    {kDelayTimeTap0, &EngineParams::tapDelay},
    {kAmtTap0, &EngineParams::tapFeedbackAmount},
    {kAmtPostTap0, &EngineParams::tapFeedbackPost},
    {kGainTap0, &EngineParams::tapGainValue},
    {kWidthTap0, &EngineParams::tapWidthValue},
    {kPanTap0, &EngineParams::tapPanValue},
    {kTypeFilter0, &EngineParams::tapFilterTypeValue},
    {kCutFilter0, &EngineParams::tapCutoffValue},
    {kResoBandFilter0, &EngineParams::tapResoValue},
    {kGainFilter0, &EngineParams::tapFilterGainValue},
    {kSourceFilter0, &EngineParams::tapSourceValue},
    {kDepthFilter0, &EngineParams::tapDepthValue},
    {kPhaseFilter0, &EngineParams::tapPhaseFilter},
    {kActiveFilter0, &EngineParams::tapFilterOn},
    {kPrePostDrv0, &EngineParams::tapDrivePre},
    {kSaturationDrv0, &EngineParams::tapSaturationValue},
    {kActiveDrv0, &EngineParams::tapDriveOn},
    {kDryWetRev0, &EngineParams::tapReverbSend},
    {kActiveRev0, &EngineParams::tapReverbOn},
    {kOnOffTap0, &EngineParams::tapOn},
    {kLinkTap0, &EngineParams::tapLink},
    {kTapToFB0, &EngineParams::tapToFeedback},
};

const SharedFloat* scalarEngineValue(const EngineParams& p, int32_t tag)
{
    switch (tag) {
    case kOnOff: return &p.power;
    case kInputGain: return &p.inputGainValue;
    case kOutputGain: return &p.outputGainValue;
    case kOutputMix: return &p.outputMix;
    case kTimeTempoSync: return &p.timingMode;
    case kCurrentTempo: return &p.tempoValue;
    case kCurrentNote: return &p.noteValue;
    case kZoomDelay: return &p.zoomCode;
    case kSyncMod: return &p.lfoNoteSync;
    case kNumMod: return &p.lfoNumeratorValue;
    case kDenomMod: return &p.lfoDenominatorValue;
    case kFreqMod: return &p.lfoRateValue;
    case kPhaseMod: return &p.lfoPhaseValue;
    case kSourceMod: return &p.envelopeSourceValue;
    case kSpeedMod: return &p.envelopeSpeed;
    case kSynchroMod: return &p.lfoSongSync;
    case kWaveMod: return &p.waveValue;
    case kActiveMod: return &p.modulationOn;
    case kModeRev: return &p.reverbOutMode;
    case kTypeRev: return &p.reverbType;
    case kDampRev: return &p.reverbDamping;
    case kAmtRev: return &p.reverbAmount;
    case kActiveRev: return &p.reverbActive;
    case kTapTempoPad: return &p.tapTempoPadSwitch;
    case kModeFB: return &p.feedbackMode;
    case kSelectFB: return &p.feedbackSelect;
    case kGainFB: return &p.feedbackGainValue;
    case kPanRFB: return &p.feedbackPanRValue;
    case kPanLFB: return &p.feedbackPanLValue;
    case kLinkPanFB: return &p.feedbackLinkPanValue;
    case kTypeFilterFB: return &p.feedbackTypeValue;
    case kCutFilterFB: return &p.feedbackCutoffValue;
    case kResoBandFilterFB: return &p.feedbackResoValue;
    case kSourceFilterFB: return &p.feedbackSourceValue;
    case kDepthFilterFB: return &p.feedbackDepthValue;
    case kActiveFilterFB: return &p.feedbackFilterOn;
    case kSaturationDrvFB: return &p.feedbackSaturationValue;
    case kActiveDrvFB: return &p.feedbackDriveOn;
    case kActiveFB: return &p.feedbackActive;
    case kVARiationRev: return &p.reverbVariation;
    default: return nullptr;
    }
}

bool isReadOut(int32_t tag)
{
    return tag == kMeterMode || tag == kMIDILearnZeqNimbar || (tag >= kFreqModProcess && tag <= kSideTap7) ||
           tag == kBufferSize || tag == kSampleRate || tag == kMIDIEvents;
}

}  // namespace

float ParameterModel::getEngineValue(int32_t tag) const
{
    if (tag >= 0 && tag < kNumParams) {
        if (const SharedFloat* value = scalarEngineValue(engine, tag))
            return value->load();
        for (const TapFamily& family : kTapFamilies) {
            if (isTapTag(tag, family.first))
                return (engine.*family.lanes).load(tag - family.first);
        }
        return 0.0f;
    }
    return isReadOut(tag) ? readOut(tag) : 0.0f;
}

float ParameterModel::readOut(int32_t tag) const
{
    if (isTapTag(tag, kDelayTimeTap0Proces_ms))
        return static_cast<float>(engine.tapDelayMs.load(tag - kDelayTimeTap0Proces_ms));
    if (isTapTag(tag, kDelayTimeTap0Proces_note))
        return static_cast<float>(engine.tapDelayNotes.load(tag - kDelayTimeTap0Proces_note));
    if (isTapTag(tag, kDelayDisplay0))
        return engine.tapDelayShown.load(tag - kDelayDisplay0);
    if (isTapTag(tag, kSideTap0))
        return engine.tapSide.load(tag - kSideTap0);
    switch (tag) {
    case kMeterMode: return engine.meterMode.load();
    case kMIDILearnZeqNimbar: return learn.load();
    case kFreqModProcess: return engine.lfoRateFromNote.load();
    case kDelayTimeMax: return engine.wholeBarsFraction.load();
    case kBarInTime: return static_cast<float>(engine.barsInLine.load());
    case kCurrentTempoProcess: return engine.tempoBpm.load();
    case kBufferSize: return static_cast<float>(engine.lineLength.load());
    case kSampleRate: return engine.sampleRate.load();
    case kMIDIEvents: return static_cast<float>(midiTick.load());
    default: return 0.0f;
    }
}

float ParameterModel::getParameter(int32_t index)
{
    if (index == kZoomDelay) {
        // The host always reads the engine's code, never the value it sent.
        const float code = engine.zoomCode.load();
        params[kZoomDelay].store(code);
        return code;
    }
    if (index >= 0 && index < kNumParams)
        return params[index].load();
    return isReadOut(index) ? readOut(index) : 0.0f;
}

void ParameterModel::copyEngineToParameters()
{
    // Cleared before copying, so a change applied during the copy leaves it set for the next block.
    dirty.exchange(false);
    for (int32_t p = 0; p < kNumParams; ++p)
        params[p].store(getEngineValue(p));
}
