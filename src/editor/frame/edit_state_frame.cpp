/*
 * Records the frame's edit brackets and click buttons. beginEdit and endEdit forward to CFrame,
 * then store the tag as both the editing and the last tag, along with whether an edit is open. A
 * press stores its buttons and keys so that getGestureButtons can return them while the release
 * runs.
 */
#include "edit_state_frame.h"

NewFrame::NewFrame(const CRect& size, void* systemWindow, VSTGUIEditorInterface* editor)
    : MyFrame(size, systemWindow, editor)
{
}

CMouseEventResult NewFrame::onMouseDown(CPoint& where, const CButtonState& buttons)
{
    // What the system reads as held; a double click is a kind of press, not a key.
    pressButtons = buttons.getButtonState() | buttons.getModifierState();
    return MyFrame::onMouseDown(where, buttons);
}

CMouseEventResult NewFrame::onMouseUp(CPoint& where, const CButtonState& buttons)
{
    // Raised only while the base release runs, so a control reporting from inside it reads the
    // press's buttons.
    releasing = true;
    const CMouseEventResult result = MyFrame::onMouseUp(where, buttons);
    releasing = false;
    return result;
}

CButtonState NewFrame::getGestureButtons() const
{
    return releasing ? pressButtons : getCurrentMouseButtons();
}

void NewFrame::beginEdit(int32_t tag)
{
    CFrame::beginEdit(tag);
    editingTag = tag;
    lastTag = tag;
    editing = true;
}

void NewFrame::endEdit(int32_t tag)
{
    CFrame::endEdit(tag);
    editingTag = tag;
    lastTag = tag;
    editing = false;
}

int32_t NewFrame::getEditingTag(bool& isEditing) const
{
    isEditing = editing;
    return editingTag;
}

int32_t NewFrame::getLastTag() const
{
    return lastTag;
}

void NewFrame::setLastTag(int32_t tag)
{
    lastTag = tag;
}
