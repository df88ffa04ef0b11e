/*
 * Implements a three-position switch. The value jumps to the minimum or maximum while held and
 * returns to the midpoint rest value on release. A mouse press, a key press or a burst of wheel
 * events opens an edit bracket. The matching mouse release, key release or timer expiry closes it.
 * Each wheel event restarts a timer, and its notify puts the value back to rest and frees the
 * timer.
 */
#include "crocker_switch.h"

#include "gui/core/cvstgui_timer.h"
#include "gui/image/cbitmap.h"

namespace {

// Each wheel event restarts this countdown, so rest follows 200 ms after the last event of a
// burst.
constexpr int32_t kWheelResetMs = 200;

}  // namespace

CRockerSwitch::CRockerSwitch(const CRect& rect, CControlListener* owner, int32_t controlTag, CCoord frameHeight,
                             CBitmap* bitmap, const CPoint& bitmapOffset, int32_t rockerStyle)
    : CControl(rect, owner, controlTag, bitmap), offset(bitmapOffset), heightOfOneImage(frameHeight), style(rockerStyle)
{
    // With the range -1..1, the rest value works out to 0.
    setMin(-1.0f);
    setMax(1.0f);
    value = 0.0f;
    setDirty(false);
    setWantsFocus(true);
}

// The copy starts with no timer of its own.
CRockerSwitch::CRockerSwitch(const CRockerSwitch& other)
    : CControl(other),
      offset(other.offset),
      heightOfOneImage(other.heightOfOneImage),
      style(other.style),
      entryState(other.entryState)
{
}

CRockerSwitch::~CRockerSwitch()
{
    if (resetValueTimer)
        resetValueTimer->forget();
}

void CRockerSwitch::draw(CDrawContext* context)
{
    CPoint where = offset;
    bounceValue();
    // Frame 0 shows the minimum or any other value, frame 1 the rest value, and frame 2 the
    // maximum. With a frame height of 20, the maximum reads 40 pixels down.
    if (value == getMax())
        where.y += 2 * heightOfOneImage;
    else if (value == getRestValue())
        where.y += heightOfOneImage;
    if (background)
        background->draw(context, size, where);
    setDirty(false);
}

CMouseEventResult CRockerSwitch::onMouseDown(CPoint& where, const CButtonState& buttons)
{
    if (!(buttons & kLButton))
        return kMouseEventNotHandled;
    // Remembered so that dragging outside the switch restores the value from before the press.
    entryState = value;
    beginEdit();
    // The press itself sets the value through the same code as a drag.
    return onMouseMoved(where, buttons);
}

CMouseEventResult CRockerSwitch::onMouseMoved(CPoint& where, const CButtonState& buttons)
{
    if (!(buttons & kLButton))
        return kMouseEventHandled;
    // Horizontally, with left 0 and width 40, x 19 picks the minimum and x 20 the maximum.
    if (where.isInside(size)) {
        if (style & kHorizontal)
            value = where.x < size.left + size.getWidth() / 2 ? getMin() : getMax();
        else
            value = where.y < size.top + size.getHeight() / 2 ? getMin() : getMax();
    } else {
        value = entryState;
    }
    if (isDirty()) {
        valueChanged();
        invalid();
    }
    return kMouseEventHandled;
}

CMouseEventResult CRockerSwitch::onMouseUp(CPoint&, const CButtonState&)
{
    // A release always reports and closes the bracket that onMouseDown opened.
    value = getRestValue();
    if (isDirty())
        invalid();
    valueChanged();
    endEdit();
    return kMouseEventHandled;
}

bool CRockerSwitch::onWheel(const CPoint&, const float& distance, const CButtonState&)
{
    if (!getMouseEnabled())
        return false;
    // A positive distance picks the minimum; a negative or zero distance picks the maximum.
    value = distance > 0 ? getMin() : getMax();
    if (isDirty()) {
        invalid();
        // Only the first changing event of a burst opens a bracket; later ones fall inside it
        // until the timer fires.
        if (!resetValueTimer)
            beginEdit();
        valueChanged();
    }
    if (!resetValueTimer)
        resetValueTimer = new CVSTGUITimer(this, kWheelResetMs);
    // Stop followed by start restarts the full interval.
    resetValueTimer->stop();
    resetValueTimer->start();
    return true;
}

int32_t CRockerSwitch::keyDirection(const VstKeyCode& keyCode) const
{
    // Any modifier gives no direction, so the key is left unhandled.
    if (keyCode.modifier != 0)
        return 0;
    if (style & kHorizontal)
        return keyCode.virt == VKEY_LEFT ? -1 : keyCode.virt == VKEY_RIGHT ? 1 : 0;
    return keyCode.virt == VKEY_UP ? -1 : keyCode.virt == VKEY_DOWN ? 1 : 0;
}

int32_t CRockerSwitch::onKeyDown(VstKeyCode& keyCode)
{
    const int32_t direction = keyDirection(keyCode);
    if (direction == 0)
        return -1;
    value = direction < 0 ? getMin() : getMax();
    invalid();
    // The key press opens the bracket and onKeyUp closes it.
    beginEdit();
    valueChanged();
    return 1;
}

int32_t CRockerSwitch::onKeyUp(VstKeyCode& keyCode)
{
    if (keyDirection(keyCode) == 0)
        return -1;
    value = getRestValue();
    invalid();
    valueChanged();
    endEdit();
    return 1;
}

CMessageResult CRockerSwitch::notify(CBaseObject* sender, const char* message)
{
    // Other senders and messages go to the base class.
    if (sender != resetValueTimer || message != CVSTGUITimer::kMsgTimer)
        return CControl::notify(sender, message);
    value = getRestValue();
    valueChanged();
    endEdit();
    // The timer is released and its pointer cleared, so the next wheel event makes a new one and
    // opens a new bracket.
    resetValueTimer->forget();
    resetValueTimer = nullptr;
    return kMessageNotified;
}
