// What the engine made of each parameter, the read-outs, and the host's view of both.
#include "parameter_model.h"
#include "parameter_values.h"

namespace {

// Per-tap families whose engine value is one lane of a block.
struct TapFamily {
    int32_t first;
    const TapLanes& (*lanes)(const EngineParams&);
};

// Each entry pairs a family's first host tag with an accessor for its eight-lane block.
// getEngineValue takes the first entry whose run isTapTag says holds the tag and reads lane tag -
// first, so kGainTap3 reads lane 3 of tapChain.tapGainValue. These 22 families (176 tags) and the
// 40 cases of scalarEngineValue together account for all 216 host parameters.
constexpr TapFamily kTapFamilies[] = {
    {kDelayTimeTap0, [](const EngineParams& p) -> const TapLanes& { return p.timing.tapDelay; }},
    {kAmtTap0, [](const EngineParams& p) -> const TapLanes& { return p.routing.tapFeedbackAmount; }},
    {kAmtPostTap0, [](const EngineParams& p) -> const TapLanes& { return p.routing.tapFeedbackPost; }},
    {kGainTap0, [](const EngineParams& p) -> const TapLanes& { return p.tapChain.tapGainValue; }},
    {kWidthTap0, [](const EngineParams& p) -> const TapLanes& { return p.tapChain.tapWidthValue; }},
    {kPanTap0, [](const EngineParams& p) -> const TapLanes& { return p.tapChain.tapPanValue; }},
    {kTypeFilter0, [](const EngineParams& p) -> const TapLanes& { return p.tapFilter.tapFilterTypeValue; }},
    {kCutFilter0, [](const EngineParams& p) -> const TapLanes& { return p.tapFilter.tapCutoffValue; }},
    {kResoBandFilter0, [](const EngineParams& p) -> const TapLanes& { return p.tapFilter.tapResoValue; }},
    {kGainFilter0, [](const EngineParams& p) -> const TapLanes& { return p.tapFilter.tapFilterGainValue; }},
    {kSourceFilter0, [](const EngineParams& p) -> const TapLanes& { return p.tapFilter.tapSourceValue; }},
    {kDepthFilter0, [](const EngineParams& p) -> const TapLanes& { return p.tapFilter.tapDepthValue; }},
    {kPhaseFilter0, [](const EngineParams& p) -> const TapLanes& { return p.tapFilter.tapPhaseFilter; }},
    {kActiveFilter0, [](const EngineParams& p) -> const TapLanes& { return p.tapFilter.tapFilterOn; }},
    {kPrePostDrv0, [](const EngineParams& p) -> const TapLanes& { return p.tapDrive.tapDrivePre; }},
    {kSaturationDrv0, [](const EngineParams& p) -> const TapLanes& { return p.tapDrive.tapSaturationValue; }},
    {kActiveDrv0, [](const EngineParams& p) -> const TapLanes& { return p.tapDrive.tapDriveOn; }},
    {kDryWetRev0, [](const EngineParams& p) -> const TapLanes& { return p.reverb.tapReverbSend; }},
    {kActiveRev0, [](const EngineParams& p) -> const TapLanes& { return p.reverb.tapReverbOn; }},
    {kOnOffTap0, [](const EngineParams& p) -> const TapLanes& { return p.tapChain.tapOn; }},
    {kLinkTap0, [](const EngineParams& p) -> const TapLanes& { return p.tapChain.tapLink; }},
    {kTapToFB0, [](const EngineParams& p) -> const TapLanes& { return p.routing.tapToFeedback; }},
};

// Host parameters backed by one engine value. Every other tag, per-tap ones included, gets
// nullptr, which sends getEngineValue on to kTapFamilies. kActiveRev here is the global reverb
// switch, distinct from the kActiveRev0..7 family.
const SharedFloat* scalarEngineValue(const EngineParams& p, int32_t tag)
{
    switch (tag) {
    case kOnOff: return &p.master.power;
    case kInputGain: return &p.master.inputGainValue;
    case kOutputGain: return &p.master.outputGainValue;
    case kOutputMix: return &p.master.outputMix;
    case kTimeTempoSync: return &p.timing.timingMode;
    case kCurrentTempo: return &p.timing.tempoValue;
    case kCurrentNote: return &p.timing.noteValue;
    case kZoomDelay: return &p.timing.zoomCode;
    case kSyncMod: return &p.lfo.lfoNoteSync;
    case kNumMod: return &p.lfo.lfoNumeratorValue;
    case kDenomMod: return &p.lfo.lfoDenominatorValue;
    case kFreqMod: return &p.lfo.lfoRateValue;
    case kPhaseMod: return &p.lfo.lfoPhaseValue;
    case kSourceMod: return &p.envelope.envelopeSourceValue;
    case kSpeedMod: return &p.envelope.envelopeSpeed;
    case kSynchroMod: return &p.lfo.lfoSongSync;
    case kWaveMod: return &p.lfo.waveValue;
    case kActiveMod: return &p.lfo.modulationOn;
    case kModeRev: return &p.reverb.reverbOutMode;
    case kTypeRev: return &p.reverb.reverbType;
    case kDampRev: return &p.reverb.reverbDamping;
    case kAmtRev: return &p.reverb.reverbAmount;
    case kActiveRev: return &p.reverb.reverbActive;
    case kTapTempoPad: return &p.tapChain.tapTempoPadSwitch;
    case kModeFB: return &p.routing.feedbackMode;
    case kSelectFB: return &p.routing.feedbackSelect;
    case kGainFB: return &p.feedbackModule.feedbackGainValue;
    case kPanRFB: return &p.feedbackModule.feedbackPanRValue;
    case kPanLFB: return &p.feedbackModule.feedbackPanLValue;
    case kLinkPanFB: return &p.feedbackModule.feedbackLinkPanValue;
    case kTypeFilterFB: return &p.feedbackModule.feedbackTypeValue;
    case kCutFilterFB: return &p.feedbackModule.feedbackCutoffValue;
    case kResoBandFilterFB: return &p.feedbackModule.feedbackResoValue;
    case kSourceFilterFB: return &p.feedbackModule.feedbackSourceValue;
    case kDepthFilterFB: return &p.feedbackModule.feedbackDepthValue;
    case kActiveFilterFB: return &p.feedbackModule.feedbackFilterOn;
    case kSaturationDrvFB: return &p.feedbackModule.feedbackSaturationValue;
    case kActiveDrvFB: return &p.feedbackModule.feedbackDriveOn;
    case kActiveFB: return &p.routing.feedbackActive;
    case kVARiationRev: return &p.reverb.reverbVariation;
    default: return nullptr;
    }
}

// Tags above the host range that readOut answers. The range test depends on the tag list keeping
// kFreqModProcess, kDelayTimeMax, kBarInTime, kCurrentTempoProcess and the four per-tap read-out
// families in one run. Any other tag above 215 reads 0 from both getEngineValue and getParameter.
bool isReadOut(int32_t tag)
{
    return tag == kMeterMode || tag == kMIDILearnZeqNimbar || (tag >= kFreqModProcess && tag <= kSideTap7) ||
           tag == kBufferSize || tag == kSampleRate || tag == kMIDIEvents;
}

}  // namespace

// In the host range the scalar fields are tried first, then the tap families, and a tag matching
// neither reads 0. Above it only read-outs answer, so ghost setters, bars and buttons read 0 here.
float ParameterModel::getEngineValue(int32_t tag) const
{
    if (tag >= 0 && tag < kNumParams) {
        if (const SharedFloat* value = scalarEngineValue(engine, tag))
            return value->load();
        for (const TapFamily& family : kTapFamilies) {
            if (isTapTag(tag, family.first))
                return family.lanes(engine).load(tag - family.first);
        }
        return 0.0f;
    }
    return isReadOut(tag) ? readOut(tag) : 0.0f;
}

// The four per-tap read-out runs are tested before the switch because their 32 tags have no cases
// of their own. Counts held as integers (milliseconds, notes, bars, line length, MIDI ticks) are
// converted to float for the host.
float ParameterModel::readOut(int32_t tag) const
{
    if (isTapTag(tag, kDelayTimeTap0Proces_ms))
        return static_cast<float>(engine.timing.tapDelayMs.load(tag - kDelayTimeTap0Proces_ms));
    if (isTapTag(tag, kDelayTimeTap0Proces_note))
        return static_cast<float>(engine.timing.tapDelayNotes.load(tag - kDelayTimeTap0Proces_note));
    if (isTapTag(tag, kDelayDisplay0))
        return engine.timing.tapDelayShown.load(tag - kDelayDisplay0);
    if (isTapTag(tag, kSideTap0))
        return engine.tapChain.tapSide.load(tag - kSideTap0);
    switch (tag) {
    case kMeterMode: return engine.frame.meterMode.load();
    // These two report the model's own learn and midiTick members, not engine state.
    case kMIDILearnZeqNimbar: return learn.load();
    case kFreqModProcess: return engine.lfo.lfoRateFromNote.load();
    case kDelayTimeMax: return engine.timing.wholeBarsFraction.load();
    case kBarInTime: return static_cast<float>(engine.timing.barsInLine.load());
    case kCurrentTempoProcess: return engine.timing.tempoBpm.load();
    case kBufferSize: return static_cast<float>(engine.frame.lineLength.load());
    case kSampleRate: return engine.frame.sampleRate.load();
    case kMIDIEvents: return static_cast<float>(midiTick.load());
    default: return 0.0f;
    }
}

// The host's read of a parameter. Other host parameters return the stored value, not the engine's.
float ParameterModel::getParameter(int32_t index)
{
    if (index == kZoomDelay) {
        // The host always reads the engine's code, never the value it sent.
        const float code = engine.timing.zoomCode.load();
        // Written back so the stored value agrees with what the host was just told.
        params[kZoomDelay].store(code);
        return code;
    }
    if (index >= 0 && index < kNumParams)
        return params[index].load();
    // Negative indices and non-read-out tags above 215 read 0.
    return isReadOut(index) ? readOut(index) : 0.0f;
}

void ParameterModel::copyEngineToParameters()
{
    // Cleared before copying, so a change applied during the copy leaves it set for the next block.
    dirty.exchange(false);
    // Afterwards every host parameter mirrors the engine, so getParameter returns what the engine
    // made of each value rather than what was sent.
    for (int32_t p = 0; p < kNumParams; ++p)
        params[p].store(getEngineValue(p));
}
