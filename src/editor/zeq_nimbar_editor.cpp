/*
 * Answers the host's size request with a fixed rectangle, keeps the effect's version text, and
 * never opens a window.
 */
#include "zeq_nimbar_editor.h"

#include "shell/zeq_nimbar.h"

ZeqNimbarEditor::ZeqNimbarEditor(ZeqNimbar* owner) : CPresetSystemEditor(owner)
{
    owner->getVersionText(version);
}

bool ZeqNimbarEditor::getRect(ERect** out)
{
    // A null out is refused; otherwise it points at the editor's own rect, which lasts as long as
    // the editor.
    if (!out)
        return false;
    *out = &rect;
    return true;
}

bool ZeqNimbarEditor::open(void*)
{
    return false;
}
