#include "click_focus_frame.h"

#include "gui/core/iplatform_frame.h"

MyFrame::MyFrame(const CRect& size, void* systemWindow, VSTGUIEditorInterface* editor)
    : CFrame(size, systemWindow, editor)
{
}

CMouseEventResult MyFrame::platformOnMouseDown(CPoint& where, const CButtonState& buttons)
{
    // A text box losing the keyboard ends its edit, which may reach the editor and its views.
    const SharedPointerScope<CFrame> keep(this);
    if (IPlatformFrame* window = getPlatformFrame())
        window->takeKeyboardFocus();
    return CFrame::platformOnMouseDown(where, buttons);
}
