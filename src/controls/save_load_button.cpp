/*
 * Draws a three-frame button strip and reports each left or right press to the listener at once.
 * After the call it puts the value back to 0, so no release is ever awaited. The bare right button
 * sends 0.5 instead of 1, which lets the listener tell the two apart. Hover only picks the frame.
 */
#include "save_load_button.h"

#include "gui/image/cbitmap.h"

namespace {

constexpr float kOtherByteOrder = 0.5f;

}  // namespace

CSaveLoadButton::CSaveLoadButton(const CRect& rect, CNewControlListener* owner, int32_t controlTag,
                                 int32_t frameHeight, CBitmap* bitmap, const CPoint& bitmapOffset)
    : CKickButton(rect, owner, controlTag, frameHeight, bitmap, bitmapOffset)
{
}

void CSaveLoadButton::draw(CDrawContext* context)
{
    // Frame 2 needs a non-zero value, which holds only during onMouseDown's listener call.
    // Otherwise hover picks frame 1 over frame 0.
    const int32_t frame = hovered && value == 0.0f ? 1 : value != 0.0f ? 2 : 0;
    if (background)
        background->draw(context, size, CPoint(offset.x, frame * heightOfOneImage + offset.y), 1.0f);
    setDirty(false);
}

CMouseEventResult CSaveLoadButton::onMouseDown(CPoint&, const CButtonState& buttons)
{
    if (!(buttons & (kLButton | kRButton)) || !listener)
        return kMouseEventNotHandled;
    // Only the bare right button: a modifier or a double click makes it a plain press.
    value = buttons == kRButton ? kOtherByteOrder : 1.0f;
    listener->valueChanged(this);
    // Cleared right after the call, so the next draw shows the normal or hover frame again.
    value = 0.0f;
    invalid();
    return kMouseDownEventHandledButDontNeedMovedOrUpEvents;
}

CMouseEventResult CSaveLoadButton::onMouseEntered(CPoint&, const CButtonState&)
{
    hovered = true;
    invalid();
    return kMouseEventHandled;
}

CMouseEventResult CSaveLoadButton::onMouseExited(CPoint&, const CButtonState&)
{
    hovered = false;
    invalid();
    return kMouseEventHandled;
}

int32_t CSaveLoadButton::onKeyDown(VstKeyCode&)
{
    return -1;
}

int32_t CSaveLoadButton::onKeyUp(VstKeyCode&)
{
    return -1;
}
