/*
 * An invisible control that sends one value report per left press, with its own edit bracket
 * around the report.
 */
#include "invisible_kick_button.h"

CInvisableKickButton::CInvisableKickButton(const CRect& rect, CNewControlListener* owner, int32_t controlTag)
    : CControl(rect, owner, controlTag)
{
}

void CInvisableKickButton::draw(CDrawContext*)
{
    // Nothing is drawn; only the dirty flag is cleared, so the control never asks for a redraw
    // again.
    setDirty(false);
}

CMouseEventResult CInvisableKickButton::onMouseDown(CPoint&, const CButtonState& buttons)
{
    if (!(buttons & kLButton))
        return kMouseEventNotHandled;
    beginEdit();
    if (listener)
        listener->valueChanged(this);
    endEdit();
    // The report is complete at the press, so drags and the release are not wanted.
    return kMouseDownEventHandledButDontNeedMovedOrUpEvents;
}
