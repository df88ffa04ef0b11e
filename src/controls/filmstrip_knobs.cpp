/*
 * Implements the rotary filmstrip knobs. A press opens an edit bracket and either closes it at
 * once with a restored value or anchors a linear drag; onMouseMoved carries the drag on and
 * onMouseUp closes it, with tracking true in between. The drag turns the pointer's rightward plus
 * upward distance from the press into a value through valuePerPixel, which computeDrag's range
 * sets. The wheel opens and closes a bracket of its own for each change. CAnimKnob3_5 replaces
 * only the restoring press, taking the value from its stored cycle.
 */
#include "filmstrip_knobs.h"

#include "gui/image/cbitmap.h"
#include "hover_protocol.h"

namespace {

// dragRange is dragScale times this: the default scale of 0.25 gives 250 pixels, and Shift with a
// fineFactor of 10 gives 2500.
constexpr float kPixelsPerScale = 1000.0f;

// Any press with Ctrl held restores, whatever other buttons are held, and so does any
// double-click.
bool restoresAtPress(const CButtonState& buttons)
{
    return (buttons & kControl) || buttons.isDoubleClick();
}

}  // namespace

CAnimKnob3::CAnimKnob3(const CRect& rect, CNewControlListener* owner, int32_t controlTag, int32_t frames,
                       int32_t frameHeight, CBitmap* strip, const CPoint& stripOffset)
    : CAnimKnob(rect, owner, controlTag, frames, static_cast<CCoord>(frameHeight), strip, stripOffset)
{
}

void CAnimKnob3::draw(CDrawContext* context)
{
    if (background) {
        // The frame is held to the strip, so no value (NaN or infinity included) reads outside it.
        const int32_t frame = frameForNormalized(value);
        background->draw(context, size, CPoint(0, frame * heightOfOneImage), 1.0f);
    }
    setDirty(false);
}

CMouseEventResult CAnimKnob3::restoreAtPress(float restored)
{
    // Both callers have checked that listener is set before this call.
    value = restored;
    // A default outside the range would otherwise be reported as it is.
    bounceValue();
    if (isDirty())
        listener->valueChanged(this);
    // This endEdit closes the beginEdit the caller made, because the press asks for no moves or
    // release.
    endEdit();
    tracking = false;
    invalid();
    return kMouseDownEventHandledButDontNeedMovedOrUpEvents;
}

void CAnimKnob3::computeDrag(const CButtonState& buttons)
{
    // Computed afresh each call, so releasing Shift drops back to the plain range and turns fine
    // mode off.
    dragRange = dragScale * kPixelsPerScale;
    setFineMode(false);
    if (buttons & kShift) {
        dragRange = dragScale * kPixelsPerScale * fineFactor;
        setFineMode(true);
    }
}

CMouseEventResult CAnimKnob3::onMouseDown(CPoint& where, const CButtonState& buttons)
{
    if (!(buttons & kLButton) || !listener)
        return kMouseEventNotHandled;
    beginEdit();
    tracking = true;
    if (restoresAtPress(buttons))
        return restoreAtPress(getDefaultValue());
    computeDrag(buttons);
    entryValue = value;
    dragButtons = buttons;
    pressPoint = where;
    // With a range of 1 and 250 pixels this is 0.004 per pixel.
    valuePerPixel = getRange() / dragRange;
    // The press runs through onMouseMoved at distance 0, so the value starts at entryValue, held
    // to the range.
    return onMouseMoved(where, buttons);
}

CMouseEventResult CAnimKnob3::onMouseMoved(CPoint& where, const CButtonState& buttons)
{
    // A move without the left button changes nothing but is still reported as handled.
    if (!(buttons & kLButton))
        return kMouseEventHandled;
    // Right and up both add: 10 pixels right and 5 down make a distance of 5.
    const auto distance = static_cast<float>((where.x - pressPoint.x) + (pressPoint.y - where.y));
    if (buttons != dragButtons) {
        // A change of Shift mid-drag changes the speed from here on, not the value.
        computeDrag(buttons);
        const float perPixel = getRange() / dragRange;
        // Shifting the entry by the old minus the new rate times the distance keeps the value at
        // this distance unchanged; only later pixels move at the new rate.
        entryValue += (valuePerPixel - perPixel) * distance;
        valuePerPixel = perPixel;
        dragButtons = buttons;
    }
    value = valuePerPixel * distance + entryValue;
    bounceValue();
    // The listener hears only of values that differ from the old value after bounceValue.
    if (value != getOldValue())
        valueChanged();
    if (isDirty())
        invalid();
    return kMouseEventHandled;
}

CMouseEventResult CAnimKnob3::onMouseUp(CPoint&, const CButtonState&)
{
    tracking = false;
    endEdit();
    return kMouseEventHandled;
}

bool CAnimKnob3::onWheel(const CPoint&, const float& distance, const CButtonState& buttons)
{
    // Distances beyond 0.1 either way count as one whole notch; smaller ones stay as fractions, so
    // 0.05 moves by a twentieth of a step.
    float notch = distance;
    if (distance > 0.1f)
        notch = 1.0f;
    else if (distance < -0.1f)
        notch = -1.0f;
    // With the defaults, Shift makes a step of 0.25 / 24.
    const float step = (buttons & kShift) ? fineWheelFactor * wheelStep : wheelStep;
    value += step * notch;
    bounceValue();
    // Without a change or a listener no bracket is opened, yet the wheel still counts as handled.
    if (isDirty() && listener) {
        tracking = true;
        beginEdit();
        listener->valueChanged(this);
        invalid();
        endEdit();
        tracking = false;
    }
    return true;
}

CMouseEventResult CAnimKnob3::onMouseEntered(CPoint&, const CButtonState&)
{
    return reportHoverEntered(*this);
}

CMouseEventResult CAnimKnob3::onMouseExited(CPoint&, const CButtonState&)
{
    return reportHoverExited(*this);
}

float CAnimKnob3::getQuantizedValue() const
{
    // Steps are frames minus one; with one frame or none the value comes back as it is.
    const auto steps = static_cast<float>(getNumSubPixmaps() - 1);
    if (steps <= 0.0f)
        return value;
    if (!fineMode)
        return static_cast<float>(static_cast<int32_t>(value * steps + 0.5f)) / steps;
    // In fine mode with a factor of 10 the same 0.51 gives 153.5, truncated to 153, so 153 / 300 =
    // 0.51.
    return static_cast<float>(static_cast<int32_t>(value * steps * fineFactor + 0.5f)) / (fineFactor * steps);
}

CMouseEventResult CAnimKnob3_5::onMouseDown(CPoint& where, const CButtonState& buttons)
{
    // Anything but a restoring left press with a listener takes the base class's drag or refusal.
    if (!(buttons & kLButton) || !listener || !restoresAtPress(buttons))
        return CAnimKnob3::onMouseDown(where, buttons);
    beginEdit();
    tracking = true;
    return restoreAtPress(nextCycleValue());
}

void CAnimKnob3_5::setCycleValue(float cycleValue, uint32_t index)
{
    if (index >= kCycleSize)
        return;
    cycleValues[index] = cycleValue;
    // The cycle ends at the index last set, so setting index 2 after index 4 shortens it to three
    // values, while index 3 and 4 keep theirs.
    cycleCount = static_cast<uint8_t>(index);
}

float CAnimKnob3_5::nextCycleValue()
{
    // The index moves on before the read: from the start, with five values set, the first restore
    // gives index 1. Past the end, including after the cycle was shortened below the current
    // index, it wraps to 0.
    ++cycleIndex;
    if (cycleIndex > cycleCount)
        cycleIndex = 0;
    return cycleValues[cycleIndex];
}
