// The preset strip's one-shot buttons (default bank and preset, memos, manual): a left press
// reports at once and shows the pressed picture until the release, which reports nothing. The
// default buttons act only on the second press of a double click, and with Ctrl ask to delete.
#pragma once

#include "cnew_control_listener.h"
#include "gui/controls/ckick_button.h"

class CZqKickButton : public CKickButton {
public:
    // Frames of the strip: 0 normal, 1 hover, 2 pressed.
    CZqKickButton(const CRect& size, CNewControlListener* listener, int32_t tag, int32_t heightOfOneImage,
                  CBitmap* background, const CPoint& offset, bool doubleClickOnly);

    void draw(CDrawContext* context) override;
    CMouseEventResult onMouseDown(CPoint& where, const CButtonState& buttons) override;
    CMouseEventResult onMouseUp(CPoint& where, const CButtonState& buttons) override;
    CMouseEventResult onMouseEntered(CPoint& where, const CButtonState& buttons) override;
    CMouseEventResult onMouseExited(CPoint& where, const CButtonState& buttons) override;
    // Keys are ignored: a key release would report 0, which the default buttons read as a delete.
    int32_t onKeyDown(VstKeyCode& keyCode) override;
    int32_t onKeyUp(VstKeyCode& keyCode) override;

    // Shown from the accepted press to the release; the strip clears it (and marks the button
    // dirty) when its action ends without a release reaching the button.
    bool pressed = false;

private:
    bool hovered = false;
    bool doubleClickOnly;
};
