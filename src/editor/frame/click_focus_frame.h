// The editor's frame: a click anywhere in the window first gives the frame's own window the
// keyboard focus (away from the host's windows and from an open text box), so the keys typed
// next reach the frame's focus view; then the kit handles the press as usual.
#pragma once

#include "gui/core/cframe.h"

class MyFrame : public CFrame {
public:
    MyFrame(const CRect& size, void* systemWindow, VSTGUIEditorInterface* editor);

    CMouseEventResult platformOnMouseDown(CPoint& where, const CButtonState& buttons) override;
};
