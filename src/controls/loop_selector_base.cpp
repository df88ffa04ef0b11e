/*
 * The shared behaviour of the loop selectors. Each selector's press opens the edit bracket and
 * records a possible click. Every left-button move steps through LoopPosition::drag and reports.
 * The release turns a press that stayed put into a half-click step and closes the bracket. The
 * wheel steps and reports inside a bracket of its own.
 */
#include "loop_selector_base.h"

#include "hover_protocol.h"

CLoopSelectorBase::CLoopSelectorBase(const CRect& rect, CNewControlListener* owner, int32_t controlTag,
                                     CBitmap* strip, int32_t lastIndex, float threshold)
    : CControl(rect, owner, controlTag, strip), position(lastIndex), dragThreshold(threshold)
{
}

CMouseEventResult CLoopSelectorBase::onMouseMoved(CPoint& where, const CButtonState& buttons)
{
    if (!(buttons & kLButton))
        return kMouseEventHandled;
    // Without a listener the drag is refused before the position changes, so nothing moves
    // unreported.
    if (!listener)
        return kMouseEventNotHandled;
    position.drag(where, dragThreshold);
    value = position.value();
    // Every move is reported, also one that stays on the same item.
    listener->valueChanged(this);
    invalid();
    return kMouseEventHandled;
}

CMouseEventResult CLoopSelectorBase::onMouseUp(CPoint& where, const CButtonState&)
{
    // Set only when the press moved no more than 3 pixels since the last step, so a drag that took
    // steps does not also click.
    if (position.clickPending) {
        position.click(where, size);
        value = position.value();
        if (listener)
            listener->valueChanged(this);
        invalid();
    }
    // The bracket is closed here whether or not a click happened.
    endEdit();
    return kMouseEventHandled;
}

CMouseEventResult CLoopSelectorBase::onMouseEntered(CPoint&, const CButtonState&)
{
    return reportHoverEntered(*this);
}

CMouseEventResult CLoopSelectorBase::onMouseExited(CPoint&, const CButtonState&)
{
    const CMouseEventResult result = reportHoverExited(*this);
    // Marked dirty so the control redraws after the pointer leaves it.
    setDirty(true);
    return result;
}

bool CLoopSelectorBase::onWheel(const CPoint&, const float& distance, const CButtonState&)
{
    beginEdit();
    position.wheel(distance);
    value = position.value();
    // isDirty is the changed test here: a notch at an end, or one below 0.1, reports nothing but
    // is still bracketed.
    if (isDirty()) {
        valueChanged();
        invalid();
    }
    endEdit();
    return true;
}
