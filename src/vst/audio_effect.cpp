/*
 * Bridges the C entry points of the AEffect record to an AudioEffect object. The constructor fills
 * the record with four static trampolines and stores this in its object field. Each trampoline
 * recovers the object through fromAeffect and forwards the call; when the record or its object is
 * null it does nothing or answers 0. dispatcher maps host opcodes onto virtual hooks, checking
 * buffers and ranges first, so a derived class only overrides the hooks. Editor, replacing and
 * chunk capabilities are bits in cEffect.flags that the setters turn on and off, and callHost goes
 * the other way, passing the record to the host callback.
 */
#include "audio_effect.h"

#include <cstdint>

#include "aeff_editor.h"
#include "opcodes.h"

namespace {

intptr_t VSTCALLBACK dispatchEffect(AEffect* e, int32_t opcode, int32_t index, intptr_t value, void* ptr,
                                    float opt)
{
    AudioEffect* effect = AudioEffect::fromAeffect(e);
    if (!effect)
        return 0;
    // effClose ends the object's life. The virtual close runs through dispatcher first, then the
    // object is deleted, and the record goes with it because cEffect is a member. The host is
    // answered 1 without the object being touched again.
    if (opcode == effClose) {
        effect->dispatcher(opcode, index, value, ptr, opt);
        delete effect;
        return 1;
    }
    return effect->dispatcher(opcode, index, value, ptr, opt);
}

void VSTCALLBACK processReplacingEntry(AEffect* e, float** inputs, float** outputs, int32_t sampleFrames)
{
    if (AudioEffect* effect = AudioEffect::fromAeffect(e))
        effect->processReplacing(inputs, outputs, sampleFrames);
}

void VSTCALLBACK setParameterEntry(AEffect* e, int32_t index, float value)
{
    if (AudioEffect* effect = AudioEffect::fromAeffect(e))
        effect->setParameter(index, value);
}

float VSTCALLBACK getParameterEntry(AEffect* e, int32_t index)
{
    AudioEffect* effect = AudioEffect::fromAeffect(e);
    return effect ? effect->getParameter(index) : 0.0f;
}

}  // namespace

AudioEffect::AudioEffect(audioMasterCallback host, int32_t programs, int32_t params)
    : audioMaster(host), numPrograms(programs), numParams(params)
{
    cEffect.magic = kEffectMagic;
    cEffect.dispatcher = dispatchEffect;
    cEffect.setParameter = setParameterEntry;
    cEffect.getParameter = getParameterEntry;
    cEffect.processReplacing = processReplacingEntry;
    cEffect.numPrograms = programs;
    cEffect.numParams = params;
    // These are defaults of one input and two outputs, which derived classes change through
    // setNumInputs and setNumOutputs.
    cEffect.numInputs = 1;
    cEffect.numOutputs = 2;
    cEffect.ioRatio = 1.0f;
    // fromAeffect relies on this pointer to get from the record back to the object.
    cEffect.object = this;
    cEffect.version = 1;
}

AudioEffect::~AudioEffect()
{
    // The effect owns the editor last passed to setEditor and deletes it here.
    delete editor;
}

AudioEffect* AudioEffect::fromAeffect(AEffect* effect)
{
    // The cast from void* is valid only for records filled by this constructor; a null record
    // yields null.
    return effect ? static_cast<AudioEffect*>(effect->object) : nullptr;
}

void AudioEffect::processReplacing(float**, float**, int32_t) {}

int32_t AudioEffect::getChunk(void** data, bool)
{
    if (data)
        *data = nullptr;
    return 0;
}

int32_t AudioEffect::setChunk(void*, int32_t, bool)
{
    return 0;
}

void AudioEffect::setEditor(AEffEditor* newEditor)
{
    editor = newEditor;
    if (editor)
        cEffect.flags |= effFlagsHasEditor;
    else
        cEffect.flags &= ~effFlagsHasEditor;
}

// The claim can only be set while an editor exists; with none the flag is cleared whatever claimed
// says.
void AudioEffect::claimEditorWindow(bool claimed)
{
    if (claimed && editor)
        cEffect.flags |= effFlagsHasEditor;
    else
        cEffect.flags &= ~effFlagsHasEditor;
}

void AudioEffect::canProcessReplacing(bool state)
{
    if (state)
        cEffect.flags |= effFlagsCanReplacing;
    else
        cEffect.flags &= ~effFlagsCanReplacing;
}

void AudioEffect::programsAreChunks(bool state)
{
    if (state)
        cEffect.flags |= effFlagsProgramChunks;
    else
        cEffect.flags &= ~effFlagsProgramChunks;
}

intptr_t AudioEffect::callHost(int32_t opcode, int32_t index, intptr_t value, void* ptr, float opt)
{
    // Without a host callback every request answers 0.
    return audioMaster ? audioMaster(&cEffect, opcode, index, value, ptr, opt) : 0;
}

int32_t AudioEffect::getMasterVersion()
{
    const intptr_t version = callHost(audioMasterVersion);
    // Zero or negative answers, as from a missing host, are reported as version 0.
    return version > 0 ? static_cast<int32_t>(version) : 0;
}

void AudioEffect::setParameterAutomated(int32_t index, float value)
{
    // The local value is set for any index, but only indices 0 to numParams - 1 are reported to
    // the host as automation.
    setParameter(index, value);
    if (isHostParameter(index))
        callHost(audioMasterAutomate, index, 0, nullptr, value);
}

intptr_t AudioEffect::dispatcher(int32_t opcode, int32_t index, intptr_t value, void* ptr, float opt)
{
    char* text = static_cast<char*>(ptr);
    switch (opcode) {
    case effOpen:
        open();
        return 0;
    case effClose:
        close();
        return 0;
    case effSetProgram:
        // Out-of-range program numbers are ignored. With 16 programs, a value of 16 or -1 leaves
        // the current program unchanged.
        if (value >= 0 && value < numPrograms)
            setProgram(static_cast<int32_t>(value));
        return 0;
    case effGetProgram:
        return getProgram();
    case effSetProgramName:
        // Text opcodes are skipped when the host passes no buffer, so the text hooks can write to
        // their argument without checking it.
        if (text)
            setProgramName(text);
        return 0;
    case effGetProgramName:
        if (text)
            getProgramName(text);
        return 0;
    case effGetParamLabel:
        if (text)
            getParameterLabel(index, text);
        return 0;
    case effGetParamDisplay:
        if (text)
            getParameterDisplay(index, text);
        return 0;
    case effGetParamName:
        if (text)
            getParameterName(index, text);
        return 0;
    case effSetSampleRate:
        setSampleRate(opt);
        return 0;
    case effSetBlockSize:
        setBlockSize(static_cast<int32_t>(value));
        return 0;
    case effMainsChanged:
        // A value of 0 switches the effect off; any other value switches it on.
        if (value == 0)
            suspend();
        else
            resume();
        return 0;
    case effEditGetRect:
        // The rectangle is offered only while the effect still claims a window. An editor whose
        // claim was withdrawn therefore answers 0 here, even though it exists.
        return editor && claimsEditorWindow() && editor->getRect(static_cast<ERect**>(ptr)) ? 1 : 0;
    case effEditOpen:
        return editor && editor->open(ptr) ? 1 : 0;
    case effEditClose:
        if (editor)
            editor->close();
        return 0;
    case effEditIdle:
        if (editor)
            editor->idle();
        return 0;
    case effGetChunk:
        // A non-zero index becomes the isPreset argument; a missing out-pointer answers size 0.
        return ptr ? getChunk(static_cast<void**>(ptr), index != 0) : 0;
    case effSetChunk:
        // A size that does not fit the chunk interface is refused rather than cut.
        if (value < 0 || value > INT32_MAX)
            return -1;
        return setChunk(ptr, static_cast<int32_t>(value), index != 0);
    case effCanBeAutomated:
        return isHostParameter(index) ? 1 : 0;
    case effGetVstVersion:
        return kVstVersion;
    default:
        return 0;
    }
}
