// The product's effect: identity for the host, the engine and parameter model wired to the
// preset store and the editor, the texts; its MIDI side is in product_effect_midi.cpp.
#include "product_effect.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "cpu_features.h"
#include "debug_trace.h"
#include "editor_link/editor_factory.h"
#include "host_links.h"
#include "model/effect_identity.h"
#include "texts/parameter_display.h"
#include "texts/parameter_hints.h"
#include "texts/parameter_names.h"
#include "texts/version_text.h"
#include "vst/aeff_editor.h"
#include "vst/opcodes.h"

namespace {

constexpr const char* kCanDoYes[] = {"offline",  "plugAsChannelInsert", "1in1out",           "1in2out",
                                     "2in2out", "receiveVstMidiEvent", "receiveVstTimeInfo"};

// Copies a constant text into a host buffer of the given size, always terminated.
void copyHostText(char* text, const char* source, size_t size)
{
    const size_t length = strnlen(source, size - 1);
    std::memcpy(text, source, length);
    text[length] = 0;
}

bool hasStereoChannels(float* const* inputs, float* const* outputs)
{
    return inputs && outputs && inputs[0] && inputs[1] && outputs[0] && outputs[1];
}

}  // namespace

ZeqNimbar::ZeqNimbar(audioMasterCallback host) : CPresetSystemEffect(host), mxcsrMask(chooseMxcsrMask())
{
    cEffect.setParameter = hostSetParameter;
    cEffect.getParameter = hostGetParameter;
    engine.reset(new (std::nothrow) Engine(engineState, *this, mxcsrMask));
    resume();
    loadMidiMapFromRegistry();  // over a map with every controller unmapped
    view = createEditor(this, *this);  // binds itself as this effect's editor; the base deletes it
    attachEditor(view);
    setNumInputs(2);
    setNumOutputs(2);
    canProcessReplacing(true);
    setUniqueID(kUniqueID);
    storeTemplateAndLoadDefaults();
    selectPreset(0);
    debugTrace("Zeq Nimbar Polyrepeat::start effect");
}

ZeqNimbar::~ZeqNimbar()
{
    // A host may delete the effect with the editor's window still open. It closes first, while
    // everything it reports to (a name typed into the box, the store, the engine) still exists.
    if (AEffEditor* openEditor = getEditor())
        openEditor->close();
    saveMidiMapToRegistry();
    engine.reset();
    debugTrace("Zeq Nimbar Polyrepeat::stop effect");
}

void ZeqNimbar::setSampleRate(float sampleRate)
{
    AudioEffectX::setSampleRate(sampleRate);
    if (engine)
        engine->setSampleRate(sampleRate);
}

void ZeqNimbar::resume()
{
    AudioEffectX::resume();
    if (engine)
        engine->resume();
    model.endLearnSilently();
}

void ZeqNimbar::suspend()
{
    if (engine)
        engine->suspend();
    model.endLearnSilently();
}

void ZeqNimbar::processReplacing(float** inputs, float** outputs, int32_t sampleFrames)
{
    // A block of no frames (a negative count is none) still runs the block's start: hosts send
    // them to deliver changes while the transport stands. It touches no sample, so its channel
    // pointers may be null.
    const int32_t frames = std::max(sampleFrames, 0);
    if (!engine || (frames > 0 && !hasStereoChannels(inputs, outputs)))
        return;
    engine->process(inputs, outputs, frames);
    if (model.paramsDirty())
        model.copyEngineToParameters();
}

void ZeqNimbar::setParameter(int32_t index, float value)
{
    applyParameter(index, value);
}

float ZeqNimbar::getParameter(int32_t index)
{
    return model.getParameter(index);
}

void ZeqNimbar::selectPreset(int32_t index)
{
    selections.fetch_add(1, std::memory_order_acq_rel);
    CPresetSystemEffect::selectPreset(index);
}

void ZeqNimbar::applyParameter(int32_t tag, float value)
{
    model.applyParameter(tag, value);
}

float ZeqNimbar::getEngineValue(int32_t tag)
{
    return model.getEngineValue(tag);
}

void ZeqNimbar::copyEngineToParameters()
{
    model.copyEngineToParameters();
}

void ZeqNimbar::readOutputMeters(float* left, float* right)
{
    if (engine)
        engine->readOutputMeters(left, right);
}

void ZeqNimbar::readInputMeters(float* left, float* right)
{
    if (engine)
        engine->readInputMeters(left, right);
}

void ZeqNimbar::restartDelayFade(int32_t tag)
{
    if (engine && tag >= kDelayTimeTap0 && tag <= kDelayTimeTap7)
        engine->restartDelayFade(tag - kDelayTimeTap0);
}

void ZeqNimbar::setPanic(bool on)
{
    if (engine)
        engine->setPanic(on);
}

void ZeqNimbar::setupReverb()
{
    if (engine)
        engine->setupReverb();
}

void ZeqNimbar::setReverbDamping()
{
    if (engine)
        engine->setReverbDamping();
}

void ZeqNimbar::notifyEditor(int32_t tag, float value)
{
    if (view)
        view->setParameter(tag, value);
}

void ZeqNimbar::setTempoDisplay(float tempoValue)
{
    if (view)
        view->setTempoDisplay(tempoValue);
}

void ZeqNimbar::updateDelayGraph()
{
    if (view)
        view->updateDelayGraph();
}

void ZeqNimbar::updateModFreqDisplay()
{
    if (view)
        view->updateModFreqDisplay();
}

void ZeqNimbar::invalidateZoomPoll()
{
    if (view)
        view->invalidateZoomPoll();
}

void ZeqNimbar::storeIntoCurrentPreset(int32_t index, float value)
{
    CPresetSystemEffect::setParameter(index, value);
}

std::optional<double> ZeqNimbar::hostTempo()
{
    const VstTimeInfo* info = getTimeInfo(kVstTempoValid);
    if (!info || !(info->flags & kVstTempoValid))
        return std::nullopt;
    return info->tempo;
}

std::optional<double> ZeqNimbar::hostSongPosition()
{
    const VstTimeInfo* info = getTimeInfo(kVstPpqPosValid);
    if (!info || !(info->flags & kVstPpqPosValid))
        return std::nullopt;
    return info->ppqPos;
}

// The block prologue's decisions land in the preset it started with, never in one selected since.
void ZeqNimbar::followedHostTempo(float tempoValue, uint32_t generation)
{
    if (generation == presetGeneration() && !isPushingPreset())
        CPresetSystemEffect::setParameter(kCurrentTempo, tempoValue);
}

void ZeqNimbar::fittedTapDelay(int32_t tap, float delayFraction, uint32_t generation)
{
    if (generation == presetGeneration() && !isPushingPreset() && tap >= 0 && tap < kTapCount)
        CPresetSystemEffect::setParameter(kDelayTimeTap0 + tap, delayFraction);
}

void ZeqNimbar::getParameterName(int32_t index, char* text)
{
    copyParameterName(index, text);
}

void ZeqNimbar::getParameterLabel(int32_t index, char* text)
{
    copyParameterLabel(index, text);
}

bool ZeqNimbar::getEffectName(char* name)
{
    copyHostText(name, kEffectName, kVstMaxEffectNameLen);
    return true;
}

bool ZeqNimbar::getVendorString(char* text)
{
    copyHostText(text, kVendorString, kVstMaxVendorStrLen);
    return true;
}

bool ZeqNimbar::getProductString(char* text)
{
    copyHostText(text, kProductString, kVstMaxProductStrLen);
    return true;
}

int32_t ZeqNimbar::getVendorVersion()
{
    getVersionText(nullptr);
    return kVendorVersion;
}

int32_t ZeqNimbar::getVersionText(char* text)
{
    char built[32];
    const size_t length = formatVersionText(kVersionLiteral, built, sizeof(built));
    if (text)
        std::memcpy(text, built, std::min(length, sizeof(built) - 1) + 1);
    return static_cast<int32_t>(length);
}

int32_t ZeqNimbar::canDo(const char* text)
{
    for (const char* yes : kCanDoYes) {
        if (std::strcmp(text, yes) == 0)
            return 1;
    }
    return 0;
}

int32_t ZeqNimbar::getPlugCategory()
{
    return kPlugCategEffect;
}

// The texts for the host's parameter display and the editor's hint line.
namespace {

// The display texts read the effect's engine values and its (overridable) formatters.
class EffectDisplaySource final : public ParameterDisplaySource {
public:
    explicit EffectDisplaySource(ZeqNimbar& effect) : effect(effect) {}

    float engineValue(int32_t tag) override { return effect.getEngineValue(tag); }
    void formatDelayMs(float fraction, char* text, int16_t decimals) override
    {
        effect.formatDelayMs(fraction, text, decimals);
    }
    void formatGainDb(float gain, char* text, int16_t decimals) override
    {
        effect.formatGainDb(gain, text, decimals);
    }

private:
    ZeqNimbar& effect;
};

}  // namespace

void ZeqNimbar::getParameterDisplay(int32_t index, char* text)
{
    EffectDisplaySource source(*this);
    writeParameterDisplay(index, source, text);
}

void ZeqNimbar::formatDelayMs(float fraction, char* text, int16_t decimals)
{
    // The engine's copies of line length and rate: atomics, as any thread may ask for a text.
    formatDelayMilliseconds(fraction, static_cast<float>(engineState.frame.lineLength.load()),
                            engineState.frame.sampleRate.load(), text, decimals);
}

void ZeqNimbar::formatGainDb(float gain, char* text, int16_t decimals)
{
    formatGainDecibels(gain, text, decimals);
}

void ZeqNimbar::getParameterHint(int32_t tag, char* text)
{
    writeParameterHint(tag, text);
}
