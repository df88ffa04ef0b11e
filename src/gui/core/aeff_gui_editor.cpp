/*
 * Connects host editor calls to the frame: idle passes and keys go down to it, and edit brackets
 * from controls go up to the effect, but only when the effect is an AudioEffectX.
 */
#include "aeff_gui_editor.h"

#include "cframe.h"
#include "platform_factory.h"
#include "vst/audio_effect_x.h"

AEffGUIEditor::AEffGUIEditor(AudioEffect* owner) : AEffEditor(owner)
{
    // Built where the kit has no window back end, the editor claims no window to hosts.
    if (owner)
        owner->claimEditorWindow(defaultPlatformFactory().makesWindows());
}

bool AEffGUIEditor::getRect(ERect** out)
{
    if (!out)
        return false;
    *out = &rect;
    return true;
}

bool AEffGUIEditor::open(void* parentWindow)
{
    return AEffEditor::open(parentWindow);
}

void AEffGUIEditor::idle()
{
    if (frame)
        frame->idle();
}

// The flag stops idle from being re-entered when work done inside it asks for idle again, for
// example through a control's doIdleStuff.
void AEffGUIEditor::doIdleStuff()
{
    if (inIdle)
        return;
    inIdle = true;
    idle();
    inIdle = false;
}

bool AEffGUIEditor::onKeyDown(VstKeyCode& keyCode)
{
    // The frame returns -1 when no view took the key; that becomes false for the host, and so does
    // having no frame.
    return frame && frame->onKeyDown(keyCode) != -1;
}

bool AEffGUIEditor::onKeyUp(VstKeyCode& keyCode)
{
    return frame && frame->onKeyUp(keyCode) != -1;
}

bool AEffGUIEditor::setKnobMode(int32_t mode)
{
    // Only modes from kCircularMode through kLinearMode are accepted; any other value leaves the
    // mode unchanged.
    if (mode < kCircularMode || mode > kLinearMode)
        return false;
    knobMode = mode;
    return true;
}

void AEffGUIEditor::beginEdit(int32_t index)
{
    // Effects of any other type get no bracket.
    if (auto* effectX = dynamic_cast<AudioEffectX*>(effect))
        effectX->beginEdit(index);
}

void AEffGUIEditor::endEdit(int32_t index)
{
    if (auto* effectX = dynamic_cast<AudioEffectX*>(effect))
        effectX->endEdit(index);
}
