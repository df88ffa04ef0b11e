#include "edit_state_frame.h"

NewFrame::NewFrame(const CRect& size, void* systemWindow, VSTGUIEditorInterface* editor)
    : MyFrame(size, systemWindow, editor)
{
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
