/*
 * Adds the same two things to the kit's vertical and horizontal switches. Pointer entry and exit
 * go through the shared hover report helpers, whose answer becomes the mouse answer. updateValue
 * hands the value to setValue with false as its second argument.
 */
#include "switches.h"

#include "hover_protocol.h"

CNewVerticalSwitch::CNewVerticalSwitch(const CRect& rect, CNewControlListener* owner, int32_t controlTag,
                                       int32_t frames, CCoord frameHeight, int32_t maxPositions, CBitmap* bitmap,
                                       const CPoint& bitmapOffset)
    : CVerticalSwitch(rect, owner, controlTag, frames, frameHeight, maxPositions, bitmap, bitmapOffset)
{
}

CMouseEventResult CNewVerticalSwitch::onMouseEntered(CPoint&, const CButtonState&)
{
    // Whether the entry counts as handled is decided by the helper, not here.
    return reportHoverEntered(*this);
}

CMouseEventResult CNewVerticalSwitch::onMouseExited(CPoint&, const CButtonState&)
{
    return reportHoverExited(*this);
}

void CNewVerticalSwitch::updateValue(float newValue)
{
    setValue(newValue, false);
}

CNewHorizontalSwitch::CNewHorizontalSwitch(const CRect& rect, CNewControlListener* owner, int32_t controlTag,
                                           int32_t frames, CCoord frameHeight, int32_t maxPositions,
                                           CBitmap* bitmap, const CPoint& bitmapOffset)
    : CHorizontalSwitch(rect, owner, controlTag, frames, frameHeight, maxPositions, bitmap, bitmapOffset)
{
}

CMouseEventResult CNewHorizontalSwitch::onMouseEntered(CPoint&, const CButtonState&)
{
    return reportHoverEntered(*this);
}

CMouseEventResult CNewHorizontalSwitch::onMouseExited(CPoint&, const CButtonState&)
{
    return reportHoverExited(*this);
}

void CNewHorizontalSwitch::updateValue(float newValue)
{
    setValue(newValue, false);
}
