// How a window back end hands its paint requests and input to the frame.
#pragma once

#include "cbutton_state.h"
#include "gui/image/crect.h"
#include "vst/vst_key_code.h"

class CDrawContext;

// CFrame implements this and passes itself to the platform factory's createFrame, so the window it
// gets can call back into it.
class IPlatformFrameCallback {
public:
    // The virtual destructor lets deletion through this interface run the implementer's
    // destructor.
    virtual ~IPlatformFrameCallback() = default;
    virtual void platformDrawRect(CDrawContext* context, const CRect& rect) = 0;
    virtual CMouseEventResult platformOnMouseDown(CPoint& where, const CButtonState& buttons) = 0;
    virtual CMouseEventResult platformOnMouseMoved(CPoint& where, const CButtonState& buttons) = 0;
    virtual CMouseEventResult platformOnMouseUp(CPoint& where, const CButtonState& buttons) = 0;
    virtual CMouseEventResult platformOnMouseExited(CPoint& where, const CButtonState& buttons) = 0;
    virtual bool platformOnMouseWheel(const CPoint& where, const CMouseWheelAxis& axis, const float& distance,
                                      const CButtonState& buttons) = 0;
    // Key callbacks answer a bool, unlike the 1 or -1 of a view's onKeyDown.
    virtual bool platformOnKeyDown(VstKeyCode& key) = 0;
    virtual bool platformOnKeyUp(VstKeyCode& key) = 0;
};
