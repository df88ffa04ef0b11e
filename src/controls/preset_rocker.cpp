/*
 * A single timer ends mouse and wheel gestures. While resetValueTimer is set, a press reports into
 * the bracket already open, and a wheel notch is swallowed. Keys use their own flag instead: the
 * first arrow press opens a bracket, repeats report inside it, and the release reports the rest
 * value and closes it. removed stops and releases the timer, clears the flag and puts the value
 * back to rest.
 */
#include "preset_rocker.h"

#include "gui/core/cvstgui_timer.h"
#include "gui/image/cbitmap.h"

namespace {

constexpr int32_t kPressEndMs = 100;
constexpr int32_t kWheelEndMs = 50;

}  // namespace

CZqRockerSwitch::CZqRockerSwitch(const CRect& rect, CNewControlListener* owner, int32_t controlTag,
                                 int32_t frameHeight, CBitmap* bitmap, const CPoint& bitmapOffset, int32_t rockerStyle)
    : CRockerSwitch(rect, owner, controlTag, frameHeight, bitmap, bitmapOffset, rockerStyle)
{
}

int32_t CZqRockerSwitch::sideAt(const CPoint& where) const
{
    // The midpoint belongs to the right: with left 0 and right 40, x 20 gives +1 and x 19.9 gives
    // -1.
    return where.x < (size.left + size.right) * 0.5 ? -1 : 1;
}

void CZqRockerSwitch::draw(CDrawContext* context)
{
    // Pressed frames win over hover: the minimum shows 3, the maximum 4; otherwise hover picks 1
    // or 2, and no hover shows 0.
    int32_t frame = 0;
    if (value == getMin())
        frame = 3;
    else if (value == getMax())
        frame = 4;
    else if (hoverSide != 0)
        frame = hoverSide < 0 ? 1 : 2;
    // The strip is read from its top whatever offset was given.
    if (background)
        background->draw(context, size, CPoint(0, frame * heightOfOneImage), 1.0f);
    setDirty(false);
}

void CZqRockerSwitch::restartEndTimer(int32_t ms)
{
    // The timer is built lazily with this call's time; every later call sets the time anew before
    // restarting.
    if (!resetValueTimer)
        resetValueTimer = new CVSTGUITimer(this, ms);
    resetValueTimer->stop();
    // A press after a notch ends its gesture the press's own time later.
    resetValueTimer->setFireTime(ms);
    resetValueTimer->start();
}

CMouseEventResult CZqRockerSwitch::onMouseDown(CPoint& where, const CButtonState& buttons)
{
    if (!(buttons & kLButton))
        return kMouseEventNotHandled;
    value = sideAt(where) < 0 ? getMin() : getMax();
    invalid();
    // A bracket is opened only when no timer exists yet; otherwise the press reports into the one
    // already open.
    if (!resetValueTimer)
        beginEdit();
    if (listener)
        listener->valueChanged(this);
    restartEndTimer(kPressEndMs);
    return kMouseEventHandled;
}

CMouseEventResult CZqRockerSwitch::onMouseMoved(CPoint& where, const CButtonState& buttons)
{
    // While the left button is held, moves change nothing, so the lit half stays put during a
    // press.
    if (buttons & kLButton)
        return kMouseEventHandled;
    // Without a button held, a move counts as an entry, so the lit half follows the pointer.
    return onMouseEntered(where, buttons);
}

CMouseEventResult CZqRockerSwitch::onMouseUp(CPoint&, const CButtonState&)
{
    // The gesture stays open until the timer ends it.
    value = getRestValue();
    invalid();
    return kMouseEventHandled;
}

CMouseEventResult CZqRockerSwitch::onMouseEntered(CPoint& where, const CButtonState&)
{
    hoverSide = sideAt(where);
    invalid();
    return kMouseEventHandled;
}

CMouseEventResult CZqRockerSwitch::onMouseExited(CPoint&, const CButtonState&)
{
    hoverSide = 0;
    invalid();
    return kMouseEventHandled;
}

bool CZqRockerSwitch::onWheel(const CPoint&, const float& distance, const CButtonState&)
{
    if (!getMouseEnabled())
        return false;
    // A notch while the timer is set is taken but changes nothing.
    if (resetValueTimer)
        return true;
    // A negative distance gives the minimum; zero or a positive distance gives the maximum.
    value = distance < 0.0f ? getMin() : getMax();
    beginEdit();
    if (listener)
        listener->valueChanged(this);
    restartEndTimer(kWheelEndMs);
    return true;
}

int32_t CZqRockerSwitch::onKeyDown(VstKeyCode& keyCode)
{
    const int32_t direction = keyDirection(keyCode);
    // A key with no direction is answered -1, not taken.
    if (direction == 0)
        return -1;
    value = direction < 0 ? getMin() : getMax();
    invalid();
    if (!keyEditOpen) {
        beginEdit();
        keyEditOpen = true;
    }
    // Every repeat reports again, all inside the same bracket.
    valueChanged();
    return 1;
}

int32_t CZqRockerSwitch::onKeyUp(VstKeyCode& keyCode)
{
    if (keyDirection(keyCode) == 0)
        return -1;
    value = getRestValue();
    invalid();
    valueChanged();
    // A release with no key bracket open still reports the rest value but closes nothing.
    if (keyEditOpen) {
        keyEditOpen = false;
        endEdit();
    }
    return 1;
}

void CZqRockerSwitch::removed(CFrame* parent)
{
    // The timer is stopped before its reference is released.
    if (resetValueTimer) {
        resetValueTimer->stop();
        resetValueTimer->forget();
        resetValueTimer = nullptr;
    }
    keyEditOpen = false;
    // The value returns to rest here without any report.
    value = getRestValue();
    CRockerSwitch::removed(parent);
}
