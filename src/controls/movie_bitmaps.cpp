/*
 * Both strips pass pointer entry and exit to the shared hover reports. Both take values from the
 * effect through updateValue, which calls setValue with sub-listener updates off. Only the button
 * handles a press: a left press opens an edit bracket, sets 0.0, reports it to the listener if
 * there is one, redraws and closes the bracket.
 */
#include "movie_bitmaps.h"

#include "hover_protocol.h"

CNewMovieBitmap::CNewMovieBitmap(const CRect& rect, CNewControlListener* owner, int32_t controlTag,
                                 int32_t frames, CCoord frameHeight, CBitmap* bitmap, const CPoint& bitmapOffset)
    : CMovieBitmap(rect, owner, controlTag, frames, frameHeight, bitmap, bitmapOffset)
{
}

CMouseEventResult CNewMovieBitmap::onMouseEntered(CPoint&, const CButtonState&)
{
    return reportHoverEntered(*this);
}

CMouseEventResult CNewMovieBitmap::onMouseExited(CPoint&, const CButtonState&)
{
    return reportHoverExited(*this);
}

void CNewMovieBitmap::updateValue(float newValue)
{
    setValue(newValue, false);
}

CMovieBitmapButton::CMovieBitmapButton(const CRect& rect, CNewControlListener* owner, int32_t controlTag,
                                       int32_t frames, int32_t frameHeight, CBitmap* bitmap,
                                       const CPoint& bitmapOffset)
    : CMovieBitmap(rect, owner, controlTag, frames, static_cast<CCoord>(frameHeight), bitmap, bitmapOffset)
{
}

CMouseEventResult CMovieBitmapButton::onMouseDown(CPoint&, const CButtonState& buttons)
{
    // A press without the left button falls through unhandled; a left press with other buttons
    // also held still counts.
    if (!(buttons & kLButton))
        return kMouseEventNotHandled;
    beginEdit();
    value = 0.0f;
    if (listener)
        listener->valueChanged(this);
    invalid();
    endEdit();
    // No moved or up events follow, so the whole click, report included, is finished here.
    return kMouseDownEventHandledButDontNeedMovedOrUpEvents;
}

CMouseEventResult CMovieBitmapButton::onMouseEntered(CPoint&, const CButtonState&)
{
    return reportHoverEntered(*this);
}

CMouseEventResult CMovieBitmapButton::onMouseExited(CPoint&, const CButtonState&)
{
    return reportHoverExited(*this);
}

void CMovieBitmapButton::updateValue(float newValue)
{
    setValue(newValue, false);
}
