/*
 * A rotary knob that draws its background and a handle at an angle taken from the normalized
 * value. It turns drags, wheel turns and arrow keys into values. onMouseDown captures the drag
 * state (start point, entry value, value per pixel) that onMouseMoved then uses in linear,
 * relative circular or absolute circular mode. The handle bitmap's reference is taken in both
 * constructors and given back in the destructor.
 */
#include "cknob.h"

#include <cmath>
#include <numbers>

#include "gui/core/cframe.h"
#include "gui/image/cbitmap.h"
#include "gui/image/cdraw_context.h"

namespace {

// Pixels of linear drag that cover the whole range: coef = range / 200, so 100 pixels covers half
// the range unless zoom widens this.
constexpr float kLinearRange = 200.0f;
// The sweep runs clockwise from 225 degrees (lower left) over 270 degrees.
constexpr double kStartAngle = 1.25 * std::numbers::pi;
constexpr double kSweep = 1.5 * std::numbers::pi;

}  // namespace

CKnob::CKnob(const CRect& rect, CControlListener* owner, int32_t controlTag, CBitmap* bitmap, CBitmap* handleBitmap,
             const CPoint& bitmapOffset)
    : CControl(rect, owner, controlTag, bitmap), handle(handleBitmap), offset(bitmapOffset)
{
    if (handle)
        handle->remember();
}

CKnob::CKnob(const CKnob& other)
    : CControl(other), handle(other.handle), offset(other.offset), handleColor(other.handleColor),
      zoomFactor(other.zoomFactor)
{
    if (handle)
        handle->remember();
}

CKnob::~CKnob()
{
    if (handle)
        handle->forget();
}

void CKnob::draw(CDrawContext* context)
{
    if (background)
        background->draw(context, size, offset);
    // The angle is measured counterclockwise from the right. Normalized 0 gives 225 degrees (lower
    // left), 0.5 gives 90 (straight up) and 1 gives -45 (lower right).
    const double angle = kStartAngle - getValueNormalized() * kSweep;
    const double radius = std::min(size.getWidth(), size.getHeight()) / 2 - 2;
    const CPoint centre(size.left + size.getWidth() / 2, size.top + size.getHeight() / 2);
    // Screen y grows downward, so the sine is subtracted.
    const CPoint tip(centre.x + std::cos(angle) * radius, centre.y - std::sin(angle) * radius);
    if (handle) {
        const CRect spot(tip.x - handle->getWidth() / 2, tip.y - handle->getHeight() / 2,
                         tip.x + handle->getWidth() / 2, tip.y + handle->getHeight() / 2);
        handle->draw(context, spot);
    } else {
        context->setFrameColor(handleColor);
        context->drawLine(centre, tip);
    }
    setDirty(false);
}

float CKnob::valueFromPoint(const CPoint& where) const
{
    const double dx = where.x - (size.left + size.getWidth() / 2);
    const double dy = (size.top + size.getHeight() / 2) - where.y;
    // dy is flipped to the mathematical orientation, so travelled is the clockwise angle from the
    // start. A point straight above the centre gives 1.25pi - 0.5pi = 0.75pi, half the sweep.
    double travelled = kStartAngle - std::atan2(dy, dx);
    while (travelled < 0)
        travelled += 2 * std::numbers::pi;
    while (travelled >= 2 * std::numbers::pi)
        travelled -= 2 * std::numbers::pi;
    // Angles in the gap below the knob go to the nearer end.
    if (travelled > kSweep)
        travelled = travelled - kSweep < (2 * std::numbers::pi - kSweep) / 2 ? kSweep : 0.0;
    // A point straight below gives 1.75pi, exactly mid-gap. Because the test above is strict, it
    // maps to 0, the minimum.
    return static_cast<float>(getMin() + travelled / kSweep * getRange());
}

CMouseEventResult CKnob::onMouseDown(CPoint& where, const CButtonState& buttons)
{
    if (!(buttons & kLButton))
        return kMouseEventNotHandled;
    beginEdit();
    // When checkDefaultValue returns true, the bracket closes at once and no move or up events
    // follow.
    if (checkDefaultValue(buttons)) {
        endEdit();
        return kMouseDownEventHandledButDontNeedMovedOrUpEvents;
    }
    firstPoint = where;
    // A point no drag can normally reach, so the first onMouseMoved is not skipped as a repeat.
    lastPoint = CPoint(-1, -1);
    entryState = value;
    oldButtons = buttons;
    modeLinear = getFrame() && getFrame()->getKnobMode() == kLinearMode;
    range = kLinearRange;
    if (buttons & kZoomModifier)
        range *= zoomFactor;
    // coef is value per pixel; with zoom, range becomes 200 times zoomFactor pixels, so dragging
    // is finer.
    coef = getRange() / range;
    if (getFrame() && getFrame()->getKnobMode() == kRelativCircularMode)
        entryState = value - valueFromPoint(where);
    return onMouseMoved(where, buttons);
}

CMouseEventResult CKnob::onMouseMoved(CPoint& where, const CButtonState& buttons)
{
    if (!(buttons & kLButton) || (where == lastPoint && buttons == oldButtons))
        return kMouseEventHandled;
    lastPoint = where;
    if (modeLinear) {
        // Moves up and moves right both raise the value, and their pixel counts add.
        const CCoord diff = (firstPoint.y - where.y) + (where.x - firstPoint.x);
        if (buttons != oldButtons) {
            // Changing Shift mid-drag keeps the value where it is and changes the speed.
            float newRange = kLinearRange;
            if (buttons & kZoomModifier)
                newRange *= zoomFactor;
            const float newCoef = getRange() / newRange;
            // This keeps entry + diff * coef unchanged. Example: coef 0.005 to 0.0005 at diff 100
            // adds 0.45 to entryState, so the value stays put and only later pixels move slower.
            entryState += static_cast<float>(diff * (coef - newCoef));
            coef = newCoef;
            oldButtons = buttons;
        }
        value = static_cast<float>(entryState + diff * coef);
    } else if (getFrame() && getFrame()->getKnobMode() == kRelativCircularMode) {
        value = entryState + valueFromPoint(where);
    } else {
        value = valueFromPoint(where);
    }
    bounceValue();
    // The listener hears only of real changes from the value before the gesture step.
    if (value != getOldValue())
        valueChanged();
    if (isDirty())
        invalid();
    return kMouseEventHandled;
}

CMouseEventResult CKnob::onMouseUp(CPoint&, const CButtonState&)
{
    endEdit();
    return kMouseEventHandled;
}

bool CKnob::onWheel(const CPoint&, const float& distance, const CButtonState& buttons)
{
    if (!getMouseEnabled())
        return false;
    const float step = (buttons & kZoomModifier) ? 0.1f * wheelInc : wheelInc;
    value += distance * step;
    bounceValue();
    if (isDirty() && listener) {
        beginEdit();
        valueChanged();
        endEdit();
    }
    return true;
}

int32_t CKnob::onKeyDown(VstKeyCode& keyCode)
{
    float direction = 0.0f;
    if (keyCode.virt == VKEY_UP || keyCode.virt == VKEY_RIGHT)
        direction = 1.0f;
    else if (keyCode.virt == VKEY_DOWN || keyCode.virt == VKEY_LEFT)
        direction = -1.0f;
    if (direction == 0.0f)
        return -1;
    const float step = (keyCode.modifier & MODIFIER_SHIFT) ? 0.1f * wheelInc : wheelInc;
    // Unlike onWheel, the step is scaled by getRange(), and Shift takes a tenth of it.
    value += direction * step * getRange();
    bounceValue();
    if (isDirty()) {
        invalid();
        beginEdit();
        valueChanged();
        endEdit();
    }
    return 1;
}
