// The preset strip's bank and preset load and save buttons: a left or right press reports at
// once, and the button shows pressed exactly while the listener runs (the file dialog it opens
// repaints the window meanwhile). A plain right click asks for the other byte order.
#pragma once

#include "cnew_control_listener.h"
#include "gui/controls/ckick_button.h"

class CSaveLoadButton : public CKickButton {
public:
    // Frames of the strip: 0 normal, 1 hover, 2 pressed.
    CSaveLoadButton(const CRect& size, CNewControlListener* listener, int32_t tag, int32_t heightOfOneImage,
                    CBitmap* background, const CPoint& offset);

    void draw(CDrawContext* context) override;
    CMouseEventResult onMouseDown(CPoint& where, const CButtonState& buttons) override;
    CMouseEventResult onMouseEntered(CPoint& where, const CButtonState& buttons) override;
    CMouseEventResult onMouseExited(CPoint& where, const CButtonState& buttons) override;
    int32_t onKeyDown(VstKeyCode& keyCode) override;
    int32_t onKeyUp(VstKeyCode& keyCode) override;

private:
    bool hovered = false;
};
