/*
 * A CNewKnob on the horizontal axis, built with the view's width. Its move handler sets the value
 * from the pointer, holds it in range and reports only real changes. The release closes the edit
 * bracket and ends the gesture.
 */
#include "horizontal_bar_knob.h"

CBarHorizintalKnob::CBarHorizintalKnob(const CRect& rect, CNewControlListener* owner, int32_t controlTag,
                                       int32_t frames, int32_t frameHeight, CBitmap* strip,
                                       const CPoint& stripOffset)
    : CNewKnob(rect, owner, controlTag, frames, frameHeight, strip, stripOffset, Axis::horizontal,
               static_cast<int32_t>(rect.getWidth()))
{
}

CMouseEventResult CBarHorizintalKnob::onMouseMoved(CPoint& where, const CButtonState& buttons)
{
    // Moves that takesMove refuses are still claimed as handled, so nothing else acts on them.
    if (!takesMove(where, buttons))
        return kMouseEventHandled;
    value = pointerValue(where, buttons);
    bounceValue();
    // Moves that leave the value unchanged, including those pinned at an end, produce no report.
    if (value != getOldValue() && listener)
        listener->valueChanged(this);
    if (isDirty())
        invalid();
    return kMouseEventHandled;
}

CMouseEventResult CBarHorizintalKnob::onMouseUp(CPoint&, const CButtonState&)
{
    endEdit();
    // Lets the kit run its pending idle work, such as redraws, as soon as the gesture ends.
    doIdleStuff();
    return kMouseEventHandled;
}
