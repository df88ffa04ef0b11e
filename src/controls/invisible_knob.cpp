/*
 * An invisible knob whose drag is accelerated. The press records where it started and converts the
 * drag range into a value per unit. Each move adds a curved amount to accumulatedX and sets value
 * to valuePerPixel times half the distance from the press, plus entryValue. The release ends the
 * bracket the press opened. The wheel changes the value directly and brackets only an actual
 * change.
 */
#include "invisible_knob.h"

#include <cmath>

#include "hover_protocol.h"

namespace {

// Units of accumulated movement, halved later, that cover the whole value range.
constexpr float kDragRange = 1000.0f;
constexpr float kShiftDragRange = 4000.0f;
// Shift pressed during a drag slows it more than Shift held from the press.
constexpr float kShiftChangeDragRange = 5000.0f;
// Exponent applied to each move's size: 1 would be linear, and larger values accelerate fast moves
// more.
constexpr double kAcceleration = 1.4;

}  // namespace

CInvisableKnob::CInvisableKnob(const CRect& rect, CNewControlListener* owner, int32_t controlTag)
    : CControl(rect, owner, controlTag)
{
}

void CInvisableKnob::draw(CDrawContext*)
{
    setDirty(false);
}

CMouseEventResult CInvisableKnob::onMouseDown(CPoint& where, const CButtonState& buttons)
{
    if (!(buttons & kLButton))
        return kMouseEventNotHandled;
    beginEdit();
    // When the kit's default-value gesture applies, the value has already been reset, so the
    // bracket closes and no drag follows.
    if (checkDefaultValue(buttons)) {
        endEdit();
        return kMouseDownEventHandledButDontNeedMovedOrUpEvents;
    }
    pressPoint = where;
    lastPoint = where;
    // Starting the sum at the press x makes the distance start at 0.
    accumulatedX = where.x;
    entryValue = value;
    dragRange = (buttons & kShift) ? kShiftDragRange : kDragRange;
    dragButtons = buttons;
    // Example: a range of 1 over 1000 units gives 0.001 per unit, and over 4000 with Shift gives
    // 0.00025.
    valuePerPixel = getRange() / dragRange;
    // The first move has zero movement, so the value reported is entryValue.
    return onMouseMoved(where, buttons);
}

CMouseEventResult CInvisableKnob::onMouseMoved(CPoint& where, const CButtonState& buttons)
{
    if (!(buttons & kLButton))
        return kMouseEventHandled;
    // Example: 3 pixels up and 1 to the right count as 2 * 3 + 1 = 7; 2 down and 4 right cancel
    // out to 0.
    const auto moved = static_cast<float>(2 * (lastPoint.y - where.y) + (where.x - lastPoint.x));
    lastPoint = where;
    const auto curved = static_cast<float>(std::pow(std::fabs(static_cast<double>(moved)), kAcceleration));
    // Example: 7 ^ 1.4 ≈ 15.25, so accumulatedX goes from 100 to trunc(115.25) = 115; truncating
    // on every move drops the fractions.
    accumulatedX = std::trunc(accumulatedX + std::copysign(curved, moved));
    // Continuing the example: a press at x = 100 gives a distance of (115 - 100) / 2 = 7.5, so at
    // 0.001 per unit the value rises by 0.0075.
    const auto distance = static_cast<float>((accumulatedX - pressPoint.x) / 2);
    // The whole button state is compared, so a change in any modifier, not only Shift, takes this
    // path.
    if (buttons != dragButtons) {
        // A change of Shift mid-drag changes the speed from here on, not the value.
        dragRange = (buttons & kShift) ? kShiftChangeDragRange : kDragRange;
        const float perPixel = getRange() / dragRange;
        // Rebases the start so the value at the current distance stays the same: new rate × d +
        // (old start + (old rate − new rate) × d) = old rate × d + old start.
        entryValue += (valuePerPixel - perPixel) * distance;
        valuePerPixel = perPixel;
        dragButtons = buttons;
    }
    value = valuePerPixel * distance + entryValue;
    // Holds the value within the control's minimum and maximum before the comparison.
    bounceValue();
    if (value != getOldValue() && listener)
        listener->valueChanged(this);
    if (isDirty())
        invalid();
    return kMouseEventHandled;
}

CMouseEventResult CInvisableKnob::onMouseUp(CPoint&, const CButtonState&)
{
    endEdit();
    return kMouseEventHandled;
}

bool CInvisableKnob::onWheel(const CPoint&, const float& distance, const CButtonState&)
{
    // Returning false when the mouse is disabled lets the wheel event go to other views.
    if (!getMouseEnabled())
        return false;
    value += wheelStep * distance * wheelInc;
    bounceValue();
    // isDirty serves as the changed test here; a wheel turn that changes nothing sends no report
    // and opens no bracket.
    if (isDirty() && listener) {
        beginEdit();
        listener->valueChanged(this);
        endEdit();
    }
    if (isDirty())
        invalid();
    return true;
}

CMouseEventResult CInvisableKnob::onMouseEntered(CPoint&, const CButtonState&)
{
    return reportHoverEntered(*this);
}

CMouseEventResult CInvisableKnob::onMouseExited(CPoint&, const CButtonState&)
{
    return reportHoverExited(*this);
}
