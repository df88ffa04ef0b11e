/*
 * Draws a three-frame button strip whose pressed frame follows the pressed flag. A left press
 * reports 1 to the listener, or 0.5 for a Ctrl press on a double-click-only button. The release
 * clears value and pressed without reporting, and hover only picks the frame. Returning
 * kMouseEventHandled from the press keeps the mouse for this button, so the release reaches
 * onMouseUp.
 */
#include "strip_kick_button.h"

#include "gui/image/cbitmap.h"

namespace {

constexpr float kDeleteRequest = 0.5f;

}  // namespace

CZqKickButton::CZqKickButton(const CRect& rect, CNewControlListener* owner, int32_t controlTag, int32_t frameHeight,
                             CBitmap* bitmap, const CPoint& bitmapOffset, bool onlyOnDoubleClick)
    : CKickButton(rect, owner, controlTag, frameHeight, bitmap, bitmapOffset), doubleClickOnly(onlyOnDoubleClick)
{
}

void CZqKickButton::draw(CDrawContext* context)
{
    // Pressed outranks hover, so the pressed frame stays even if the pointer leaves during the
    // press.
    const int32_t frame = pressed ? 2 : hovered ? 1 : 0;
    if (background)
        background->draw(context, size, CPoint(offset.x, frame * heightOfOneImage + offset.y), 1.0f);
    setDirty(false);
}

CMouseEventResult CZqKickButton::onMouseDown(CPoint&, const CButtonState& buttons)
{
    // Other buttons, and the first press of a double click on a default button, are swallowed
    // so that no view below acts on them.
    if (!(buttons & kLButton))
        return kMouseDownEventHandledButDontNeedMovedOrUpEvents;
    if (doubleClickOnly && !(buttons & kDoubleClick))
        return kMouseDownEventHandledButDontNeedMovedOrUpEvents;
    pressed = true;
    // Ctrl only counts on double-click-only buttons; anywhere else a Ctrl press reports 1 like any
    // other press.
    value = doubleClickOnly && (buttons & kControl) ? kDeleteRequest : 1.0f;
    if (listener)
        listener->valueChanged(this);
    invalid();
    return kMouseEventHandled;
}

CMouseEventResult CZqKickButton::onMouseUp(CPoint&, const CButtonState&)
{
    value = 0.0f;
    pressed = false;
    invalid();
    return kMouseEventHandled;
}

CMouseEventResult CZqKickButton::onMouseEntered(CPoint&, const CButtonState&)
{
    hovered = true;
    invalid();
    return kMouseEventHandled;
}

CMouseEventResult CZqKickButton::onMouseExited(CPoint&, const CButtonState&)
{
    hovered = false;
    invalid();
    return kMouseEventHandled;
}

int32_t CZqKickButton::onKeyDown(VstKeyCode&)
{
    return -1;
}

int32_t CZqKickButton::onKeyUp(VstKeyCode&)
{
    return -1;
}
