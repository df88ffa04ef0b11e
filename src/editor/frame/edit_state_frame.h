// The frame the editor opens: besides the focus on click it records the edit brackets its
// controls send on their way to the editor (which tells the host about parameters only), and
// the tag of the control touched last, which the editor's idle and its list selectors read.
//
// Only the GUI thread touches the frame. The MIDI handling on the audio thread learns what is
// being edited from the editor object, which the frame's brackets reach first.
#pragma once

#include <cstdint>

#include "click_focus_frame.h"

class NewFrame : public MyFrame {
public:
    NewFrame(const CRect& size, void* systemWindow, VSTGUIEditorInterface* editor);

    void beginEdit(int32_t tag) override;
    void endEdit(int32_t tag) override;

    // Whether an edit is open (between a begin and the next end, not counted) and the tag of the
    // last begin or end of edit.
    virtual int32_t getEditingTag(bool& isEditing) const;
    // The tag of the last begin or end of edit, or of the last setLastTag.
    virtual int32_t getLastTag() const;
    virtual void setLastTag(int32_t tag);

private:
    bool editing = false;
    int32_t editingTag = 0;
    int32_t lastTag = 0;
};
