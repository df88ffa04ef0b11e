// The window behind a frame: repaint requests, the pointer's state, the native handle, the
// keyboard focus, and the native pieces that need a window (text edit box, pop-up menu).
#pragma once

#include "cbutton_state.h"
#include "gui/image/cbase_object.h"
#include "gui/image/crect.h"

class IPlatformOptionMenu;
class IPlatformTextEdit;
class IPlatformTextEditCallback;

class IPlatformFrame : public CBaseObject {
public:
    virtual void invalidRect(const CRect& rect) = 0;
    virtual bool getCurrentMousePosition(CPoint& where) const = 0;
    virtual bool getCurrentMouseButtons(CButtonState& buttons) const = 0;
    // The native window (an HWND on Windows), or null.
    virtual void* getPlatformRepresentation() const = 0;
    // Gives the frame's own window the keyboard focus; a native box that had it loses it.
    virtual void takeKeyboardFocus() = 0;
    virtual IPlatformTextEdit* createPlatformTextEdit(IPlatformTextEditCallback* textEdit) = 0;
    virtual IPlatformOptionMenu* createPlatformOptionMenu() = 0;
};
