// The preset strip's hints switch: a left press toggles and reports without an edit bracket;
// its strip has a third picture for the pointer over it while off. Return toggles inside a
// bracket, as the kit's button does; key releases are not taken.
#pragma once

#include "cnew_control_listener.h"
#include "gui/controls/con_off_button.h"

class CZqOnOffButton : public COnOffButton {
public:
    // Frames, each a third of the picture: 0 off, 1 hover while off, 2 on.
    CZqOnOffButton(const CRect& size, CNewControlListener* listener, int32_t tag, CBitmap* background);

    void draw(CDrawContext* context) override;
    CMouseEventResult onMouseDown(CPoint& where, const CButtonState& buttons) override;
    CMouseEventResult onMouseEntered(CPoint& where, const CButtonState& buttons) override;
    CMouseEventResult onMouseExited(CPoint& where, const CButtonState& buttons) override;

private:
    bool hovered = false;
};
