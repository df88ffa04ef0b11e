// The preset strip's previous/next rocker. A press or a wheel notch reports -1 or +1 at once
// and opens the host's edit bracket; a one-shot timer then reports the rest value 0 and closes
// it: 100 ms after the last press (a press meanwhile pushes the end on), 50 ms after a notch
// (notches meanwhile are swallowed). The pointer over either half shows that half lit.
#pragma once

#include "cnew_control_listener.h"
#include "gui/controls/crocker_switch.h"

class CZqRockerSwitch : public CRockerSwitch {
public:
    // Frames of the strip: 0 rest, 1 hover left, 2 hover right, 3 pressed left, 4 pressed right.
    CZqRockerSwitch(const CRect& size, CNewControlListener* listener, int32_t tag, int32_t heightOfOneImage,
                    CBitmap* background, const CPoint& offset, int32_t style);

    void draw(CDrawContext* context) override;
    CMouseEventResult onMouseDown(CPoint& where, const CButtonState& buttons) override;
    CMouseEventResult onMouseUp(CPoint& where, const CButtonState& buttons) override;
    CMouseEventResult onMouseMoved(CPoint& where, const CButtonState& buttons) override;
    CMouseEventResult onMouseEntered(CPoint& where, const CButtonState& buttons) override;
    CMouseEventResult onMouseExited(CPoint& where, const CButtonState& buttons) override;
    bool onWheel(const CPoint& where, const float& distance, const CButtonState& buttons) override;
    using CRockerSwitch::onWheel;
    // The arrows as the kit's rocker takes them, but a held key's repeats report inside the one
    // bracket its first press opened, so every bracket the host sees is closed once.
    int32_t onKeyDown(VstKeyCode& keyCode) override;
    int32_t onKeyUp(VstKeyCode& keyCode) override;
    // Closes a gesture still open, so that closing the window never leaves the host in an edit.
    void removed(CFrame* parent) override;

private:
    // -1 over the left half, +1 over the right half; the middle belongs to the right.
    int32_t sideAt(const CPoint& where) const;
    void restartEndTimer(int32_t ms);

    // -1 or +1 while the pointer is over that half, 0 while it is outside.
    int32_t hoverSide = 0;
    bool keyEditOpen = false;
};
