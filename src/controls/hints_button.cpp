/*
 * An on/off switch drawn from a picture of three stacked frames. draw chooses a frame from value
 * and from the hover flag that the enter and exit handlers keep. A left press flips value between
 * 0 and 1 and reports it immediately.
 */
#include "hints_button.h"

#include "gui/image/cbitmap.h"

CZqOnOffButton::CZqOnOffButton(const CRect& rect, CNewControlListener* owner, int32_t controlTag, CBitmap* bitmap)
    : COnOffButton(rect, owner, controlTag, bitmap, kPreListenerUpdate)
{
}

void CZqOnOffButton::draw(CDrawContext* context)
{
    if (background) {
        // Whole pixels, as the strip's frames are laid out.
        const auto frameHeight = static_cast<int32_t>(background->getHeight()) / 3;
        // Example: a 90-pixel picture gives frames of 30; hovering while off draws from y = 30, on
        // draws from y = 60 whether hovered or not, and off draws from y = 0.
        const int32_t frame = hovered && value == 0.0f ? 1 : value == 1.0f ? 2 : 0;
        background->draw(context, size, CPoint(0, frame * frameHeight), 1.0f);
    }
    setDirty(false);
}

CMouseEventResult CZqOnOffButton::onMouseDown(CPoint&, const CButtonState& buttons)
{
    if (!(buttons & kLButton))
        return kMouseEventNotHandled;
    // Only 0 and 1 occur here, so 1 - value swaps them.
    value = 1.0f - value;
    if (listener)
        listener->valueChanged(this);
    invalid();
    // The toggle is complete at the press, so no drag or release is needed.
    return kMouseDownEventHandledButDontNeedMovedOrUpEvents;
}

CMouseEventResult CZqOnOffButton::onMouseEntered(CPoint&, const CButtonState&)
{
    hovered = true;
    invalid();
    return kMouseEventHandled;
}

CMouseEventResult CZqOnOffButton::onMouseExited(CPoint&, const CButtonState&)
{
    hovered = false;
    invalid();
    return kMouseEventHandled;
}
