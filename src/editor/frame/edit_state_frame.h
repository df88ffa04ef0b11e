// The frame the editor opens: besides the focus on click it records the edit brackets its
// controls send on their way to the editor (which tells the host about parameters only), the
// tag of the control touched last, which the editor's idle and its list selectors read, and the
// buttons and keys a click was pressed with, which its release reports with.
//
// Only the GUI thread touches the frame. The MIDI handling on the audio thread learns what is
// being edited from the editor object, which the frame's brackets reach first.
#pragma once

#include <cstdint>

#include "click_focus_frame.h"

class NewFrame : public MyFrame {
public:
    NewFrame(const CRect& size, void* systemWindow, VSTGUIEditorInterface* editor);

    CMouseEventResult onMouseDown(CPoint& where, const CButtonState& buttons) override;
    CMouseEventResult onMouseUp(CPoint& where, const CButtonState& buttons) override;
    void beginEdit(int32_t tag) override;
    void endEdit(int32_t tag) override;

    // Whether an edit is open (between a begin and the next end, not counted) and the tag of the
    // last begin or end of edit.
    virtual int32_t getEditingTag(bool& isEditing) const;
    // The tag of the last begin or end of edit, or of the last setLastTag.
    virtual int32_t getLastTag() const;
    virtual void setLastTag(int32_t tag);

    // The buttons and keys of the gesture a control reports from: while a release is handed out,
    // those its press held (a kick button reports the click at the release, when the system no
    // longer reads the released button as held); otherwise those held now.
    CButtonState getGestureButtons() const;

private:
    CButtonState pressButtons;
    bool releasing = false;
    bool editing = false;
    int32_t editingTag = 0;
    int32_t lastTag = 0;
};
