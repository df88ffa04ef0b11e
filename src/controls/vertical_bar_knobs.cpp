/*
 * Builds vertical painting bar knobs whose span is the view's height. The value variant's
 * Ctrl-click steps through up to five stored values, wrapping after the last one set.
 */
#include "vertical_bar_knobs.h"

CBarAnimKnob::CBarAnimKnob(const CRect& rect, CNewControlListener* owner, int32_t controlTag, int32_t frames,
                           int32_t frameHeight, CBitmap* strip, const CPoint& stripOffset, CRect group)
    : CPaintingBarKnob(rect, owner, controlTag, frames, frameHeight, strip, stripOffset, Axis::vertical,
                       static_cast<int32_t>(rect.getHeight()), group)
{
}

bool CBarAnimKnobValue::endsGestureAtPress(const CButtonState& buttons)
{
    // Only Ctrl with the left button and nothing else takes this path; other presses go on as a
    // normal gesture.
    if (buttons != (kLButton | kControl))
        return false;
    value = nextCycleValue();
    // A stored value outside the range would otherwise be reported as it is.
    bounceValue();
    if (isDirty() && listener)
        listener->valueChanged(this);
    return true;
}

void CBarAnimKnobValue::setCycleValue(float cycleValue, uint32_t index)
{
    if (index >= kCycleSize)
        return;
    cycleValues[index] = cycleValue;
    // The cycle ends at the last index written, not the highest. Example: setting index 2 after
    // index 4 shrinks the cycle to 0..2.
    cycleCount = static_cast<uint8_t>(index);
}

float CBarAnimKnobValue::nextCycleValue()
{
    ++cycleIndex;
    if (cycleIndex > cycleCount)
        cycleIndex = 0;
    return cycleValues[cycleIndex];
}
