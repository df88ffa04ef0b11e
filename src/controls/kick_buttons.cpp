/*
 * CNewKickButton adds the shared hover reports to the kit's kick button. CQuickKickButton replaces
 * press, move and release: it reports 1.0 as soon as the button is pressed and 0.0 at the release.
 * While the button is held, moves change only the picture.
 */
#include "kick_buttons.h"

#include "hover_protocol.h"

CNewKickButton::CNewKickButton(const CRect& rect, CNewControlListener* owner, int32_t controlTag,
                               CCoord frameHeight, CBitmap* bitmap, const CPoint& bitmapOffset)
    : CKickButton(rect, owner, controlTag, frameHeight, bitmap, bitmapOffset)
{
}

CMouseEventResult CNewKickButton::onMouseEntered(CPoint&, const CButtonState&)
{
    return reportHoverEntered(*this);
}

CMouseEventResult CNewKickButton::onMouseExited(CPoint&, const CButtonState&)
{
    return reportHoverExited(*this);
}

CMouseEventResult CQuickKickButton::onMouseDown(CPoint& where, const CButtonState& buttons)
{
    // A press from another button opens no bracket, so the release has nothing to close.
    if (!(buttons & kLButton))
        return kMouseEventNotHandled;
    beginEdit();
    // Saves the value before the press so the move handler can tell the pressed look from the
    // resting look.
    entryState = value;
    value = 1.0f;
    if (listener)
        listener->valueChanged(this);
    // Passing the press point straight to the move handler sets the picture at once.
    return onMouseMoved(where, buttons);
}

CMouseEventResult CQuickKickButton::onMouseMoved(CPoint& where, const CButtonState& buttons)
{
    if (buttons & kLButton) {
        if (where.isInside(size))
            value = entryState == 0.0f ? 1.0f : 0.0f;
        else
            value = entryState;
        if (isDirty())
            invalid();
    }
    return kMouseEventHandled;
}

CMouseEventResult CQuickKickButton::onMouseUp(CPoint&, const CButtonState&)
{
    // Forced to 0 whatever entryState or the pointer position was, so every release reports the
    // same value.
    value = 0.0f;
    if (listener)
        listener->valueChanged(this);
    if (isDirty())
        invalid();
    endEdit();
    return kMouseEventHandled;
}
