/*
 * Gives the editor's default behaviour: it binds to its effect, reports no rectangle, and keeps
 * the parent window while open.
 */
#include "aeff_editor.h"

#include "audio_effect.h"

AEffEditor::AEffEditor(AudioEffect* owner) : effect(owner)
{
    if (effect)
        effect->setEditor(this);
}

bool AEffEditor::getRect(ERect** rect)
{
    if (rect)
        *rect = nullptr;
    return false;
}

bool AEffEditor::open(void* parentWindow)
{
    // Kept even though open answers false, so isOpen is true until close.
    systemWindow = parentWindow;
    return false;
}

void AEffEditor::close()
{
    systemWindow = nullptr;
}
