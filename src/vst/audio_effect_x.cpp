/*
 * Extends the base dispatcher with the VST 2 opcodes, answering each from a virtual hook. Text and
 * identity queries return 1 only when a buffer is given and the hook reports success. Key opcodes
 * are unpacked into a VstKeyCode and offered to the editor, and every other opcode falls through
 * to AudioEffect::dispatcher. The host-service methods wrap callHost, and edit gestures are sent
 * only for indices within the parameter count.
 */
#include "audio_effect_x.h"

#include "aeff_editor.h"
#include "opcodes.h"

namespace {

// The host packs a key as the character in index, the virtual key in value and the modifiers in opt.
VstKeyCode hostKey(int32_t index, intptr_t value, float opt)
{
    VstKeyCode key;
    key.character = index;
    // Only the low byte of value is kept, so a value of 321 becomes virt 65.
    key.virt = static_cast<uint8_t>(value);
    // A float outside the byte (NaN included) would be undefined to convert; it carries no modifiers.
    key.modifier = opt >= 0.0f && opt < 256.0f ? static_cast<uint8_t>(opt) : 0;
    return key;
}

}  // namespace

AudioEffectX::AudioEffectX(audioMasterCallback host, int32_t programs, int32_t params)
    : AudioEffect(host, programs, params)
{
}

void AudioEffectX::resume()
{
    // Only an answer of exactly 1 counts; the host is then asked for MIDI with value 1.
    if (canDo("receiveVstMidiEvent") == 1)
        callHost(audioMasterWantMidi, 0, 1);
}

VstTimeInfo* AudioEffectX::getTimeInfo(int32_t filter)
{
    // The host returns an address as an integer. An answer of 0, as when no callback exists, gives
    // a null pointer.
    return reinterpret_cast<VstTimeInfo*>(callHost(audioMasterGetTime, 0, filter));
}

bool AudioEffectX::updateDisplay()
{
    return callHost(audioMasterUpdateDisplay) != 0;
}

bool AudioEffectX::beginEdit(int32_t index)
{
    return isHostParameter(index) && callHost(audioMasterBeginEdit, index) != 0;
}

bool AudioEffectX::endEdit(int32_t index)
{
    return isHostParameter(index) && callHost(audioMasterEndEdit, index) != 0;
}

intptr_t AudioEffectX::dispatcher(int32_t opcode, int32_t index, intptr_t value, void* ptr, float opt)
{
    char* text = static_cast<char*>(ptr);
    switch (opcode) {
    case effProcessEvents:
        return processEvents(static_cast<VstEvents*>(ptr));
    case effGetProgramNameIndexed:
        return text && getProgramNameIndexed(static_cast<int32_t>(value), index, text) ? 1 : 0;
    case effGetPlugCategory:
        return getPlugCategory();
    case effGetEffectName:
        return text && getEffectName(text) ? 1 : 0;
    case effGetVendorString:
        return text && getVendorString(text) ? 1 : 0;
    case effGetProductString:
        return text && getProductString(text) ? 1 : 0;
    case effGetVendorVersion:
        return getVendorVersion();
    case effCanDo:
        return text ? canDo(text) : 0;
    case effEditKeyDown:
    case effEditKeyUp: {
        // Without an editor, key events go unused and answer 0.
        if (!editor)
            return 0;
        VstKeyCode key = hostKey(index, value, opt);
        const bool used = opcode == effEditKeyDown ? editor->onKeyDown(key) : editor->onKeyUp(key);
        return used ? 1 : 0;
    }
    default:
        return AudioEffect::dispatcher(opcode, index, value, ptr, opt);
    }
}
