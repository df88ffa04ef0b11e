// A button that is on while held: a left press opens the edit bracket, the value is the
// maximum while the pointer is inside (edges included), and the release reports.
#pragma once

#include "gui/core/ccontrol.h"

class CKickButton : public CControl {
public:
    CKickButton(const CRect& size, CControlListener* listener, int32_t tag, CCoord heightOfOneImage,
                CBitmap* background, const CPoint& offset = CPoint());

    void draw(CDrawContext* context) override;
    CMouseEventResult onMouseDown(CPoint& where, const CButtonState& buttons) override;
    CMouseEventResult onMouseUp(CPoint& where, const CButtonState& buttons) override;
    CMouseEventResult onMouseMoved(CPoint& where, const CButtonState& buttons) override;
    // Return without modifiers presses (maximum, bracket opened) and releases (minimum, closed).
    int32_t onKeyDown(VstKeyCode& keyCode) override;
    int32_t onKeyUp(VstKeyCode& keyCode) override;

    CCoord getHeightOfOneImage() const { return heightOfOneImage; }

    CLASS_METHODS(CKickButton, CControl)

protected:
    CPoint offset;
    CCoord heightOfOneImage;
    float entryState = 0.0f;
};
