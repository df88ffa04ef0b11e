/*
 * A momentary button whose value is the maximum only while the left button or the Return/Enter key
 * is held. Mouse and key gestures each open an edit bracket on the press and close it on the
 * release, with listener reports in between. draw shows the strip's second frame while the value
 * is at the maximum.
 */
#include "ckick_button.h"

#include "gui/image/cbitmap.h"

CKickButton::CKickButton(const CRect& rect, CControlListener* owner, int32_t controlTag, CCoord frameHeight,
                         CBitmap* bitmap, const CPoint& bitmapOffset)
    : CControl(rect, owner, controlTag, bitmap), offset(bitmapOffset), heightOfOneImage(frameHeight)
{
    setWantsFocus(true);
}

void CKickButton::draw(CDrawContext* context)
{
    CPoint where = offset;
    // The value is held to the range first, so the equality test below compares against a bounded
    // value.
    bounceValue();
    if (value == getMax())
        where.y += heightOfOneImage;
    if (background)
        background->draw(context, size, where);
    setDirty(false);
}

CMouseEventResult CKickButton::onMouseDown(CPoint& where, const CButtonState& buttons)
{
    if (!(buttons & kLButton))
        return kMouseEventNotHandled;
    entryState = value;
    beginEdit();
    // Running the move handler at once sets the pressed value from the click point itself.
    return onMouseMoved(where, buttons);
}

CMouseEventResult CKickButton::onMouseMoved(CPoint& where, const CButtonState& buttons)
{
    if (buttons & kLButton) {
        // Dragging out of the rectangle drops to the minimum, and dragging back in presses again.
        value = where.isInside(size) ? getMax() : getMin();
        if (isDirty())
            invalid();
    }
    return kMouseEventHandled;
}

CMouseEventResult CKickButton::onMouseUp(CPoint&, const CButtonState&)
{
    // A release inside reports the pressed value first and then the minimum. After dragging out,
    // value is already the minimum, so only the second report comes when that minimum is 0.
    if (value != 0.0f && listener)
        listener->valueChanged(this);
    value = getMin();
    if (listener)
        listener->valueChanged(this);
    if (isDirty())
        invalid();
    endEdit();
    return kMouseEventHandled;
}

int32_t CKickButton::onKeyDown(VstKeyCode& keyCode)
{
    if (keyCode.modifier != 0 || (keyCode.virt != VKEY_RETURN && keyCode.virt != VKEY_ENTER))
        return -1;
    // Auto-repeated key downs find the value already at the maximum, so no second bracket is
    // opened.
    if (value != getMax()) {
        beginEdit();
        value = getMax();
        invalid();
        valueChanged();
    }
    return 1;
}

int32_t CKickButton::onKeyUp(VstKeyCode& keyCode)
{
    if (keyCode.modifier != 0 || (keyCode.virt != VKEY_RETURN && keyCode.virt != VKEY_ENTER))
        return -1;
    value = getMin();
    invalid();
    valueChanged();
    endEdit();
    return 1;
}
