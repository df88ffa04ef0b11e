// The kick buttons: the kit's button that reports at the release, and the arrow variant that
// reports the press itself so that the editor can repeat while it is held. They live together
// because the arrow is the plain button with its own press, move and release.
#pragma once

#include "cnew_control_listener.h"
#include "gui/controls/ckick_button.h"

class CNewKickButton : public CKickButton {
public:
    CNewKickButton(const CRect& size, CNewControlListener* listener, int32_t tag, CCoord heightOfOneImage,
                   CBitmap* background, const CPoint& offset);

    CMouseEventResult onMouseEntered(CPoint& where, const CButtonState& buttons) override;
    CMouseEventResult onMouseExited(CPoint& where, const CButtonState& buttons) override;
};

// A left press reports 1.0 at once and opens the bracket; while held the picture follows the
// pointer (pressed inside, edges included); the release reports 0.0 wherever it happens and
// closes the bracket.
class CQuickKickButton : public CNewKickButton {
public:
    using CNewKickButton::CNewKickButton;

    CMouseEventResult onMouseDown(CPoint& where, const CButtonState& buttons) override;
    CMouseEventResult onMouseUp(CPoint& where, const CButtonState& buttons) override;
    CMouseEventResult onMouseMoved(CPoint& where, const CButtonState& buttons) override;
};
