/*
 * Toggles the value between minimum and maximum on a left press or a bare Return or Enter key.
 * Draws the upper or lower half of the bitmap to match. Each toggle is reported inside a beginEdit
 * and endEdit bracket.
 */
#include "con_off_button.h"

#include "gui/image/cbitmap.h"

COnOffButton::COnOffButton(const CRect& rect, CControlListener* owner, int32_t controlTag, CBitmap* bitmap,
                           int32_t buttonStyle)
    : CControl(rect, owner, controlTag, bitmap), style(buttonStyle)
{
    setWantsFocus(true);
}

void COnOffButton::draw(CDrawContext* context)
{
    if (background) {
        // Only a value equal to the maximum shows the lower half; any other value, including one
        // between min and max, shows the upper half.
        const CCoord offset = value == getMax() ? background->getHeight() / 2 : 0;
        background->draw(context, size, CPoint(0, offset));
    }
    setDirty(false);
}

void COnOffButton::reportToggle()
{
    if (!listener)
        return;
    beginEdit();
    listener->valueChanged(this);
    endEdit();
}

CMouseEventResult COnOffButton::onMouseDown(CPoint&, const CButtonState& buttons)
{
    if (!(buttons & kLButton))
        return kMouseEventNotHandled;
    // Any value other than the maximum toggles to the maximum.
    value = value == getMax() ? getMin() : getMax();
    invalid();
    // Style 1 reports before doIdleStuff and style 0 after it; any other style value never reports
    // from a press.
    if (style == kPostListenerUpdate)
        reportToggle();
    doIdleStuff();
    if (style == kPreListenerUpdate)
        reportToggle();
    return kMouseDownEventHandledButDontNeedMovedOrUpEvents;
}

int32_t COnOffButton::onKeyDown(VstKeyCode& keyCode)
{
    // Any modifier stops the toggle, and -1 leaves the key unhandled.
    if (keyCode.modifier != 0 || (keyCode.virt != VKEY_RETURN && keyCode.virt != VKEY_ENTER))
        return -1;
    value = value == getMax() ? getMin() : getMax();
    invalid();
    beginEdit();
    valueChanged();
    endEdit();
    return 1;
}
