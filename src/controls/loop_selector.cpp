#include "loop_selector.h"

#include <algorithm>
#include <cmath>

#include "gui/image/cbitmap.h"
#include "hover_protocol.h"

CZeqNimbarLoopSelector::CZeqNimbarLoopSelector(const CRect& rect, CNewControlListener* owner, int32_t controlTag,
                                               CBitmap* strip, int32_t itemCount)
    : CControl(rect, owner, controlTag, strip), position(std::max(itemCount - 1, 1))
{
}

void CZeqNimbarLoopSelector::draw(CDrawContext* context)
{
    if (background)
        background->draw(context, size, CPoint(0, getHeight() * position.index));
    setDirty(false);
}

CMouseEventResult CZeqNimbarLoopSelector::onMouseDown(CPoint& where, const CButtonState& buttons)
{
    if (!(buttons & kLButton))
        return kMouseEventNotHandled;
    beginEdit();
    position.press(where);
    return kMouseEventHandled;
}

CMouseEventResult CZeqNimbarLoopSelector::onMouseMoved(CPoint& where, const CButtonState& buttons)
{
    if (!(buttons & kLButton))
        return kMouseEventHandled;
    if (!listener)
        return kMouseEventNotHandled;
    position.drag(where, kDragThreshold);
    value = position.value();
    // Every move is reported, also one that stays on the same item.
    listener->valueChanged(this);
    invalid();
    return kMouseEventHandled;
}

CMouseEventResult CZeqNimbarLoopSelector::onMouseUp(CPoint& where, const CButtonState&)
{
    if (position.clickPending) {
        position.click(where, size);
        value = position.value();
        if (listener)
            listener->valueChanged(this);
        invalid();
    }
    endEdit();
    return kMouseEventHandled;
}

CMouseEventResult CZeqNimbarLoopSelector::onMouseEntered(CPoint&, const CButtonState&)
{
    return reportHoverEntered(*this);
}

CMouseEventResult CZeqNimbarLoopSelector::onMouseExited(CPoint&, const CButtonState&)
{
    const CMouseEventResult result = reportHoverExited(*this);
    setDirty(true);
    return result;
}

bool CZeqNimbarLoopSelector::onWheel(const CPoint&, const float& distance, const CButtonState&)
{
    beginEdit();
    position.wheel(distance);
    value = position.value();
    if (isDirty()) {
        valueChanged();
        invalid();
    }
    endEdit();
    return true;
}

void CZeqNimbarLoopSelector::setValue(float newValue, bool)
{
    // NaN counts as the first item; values outside 0..1 as the nearer end.
    const float held = std::isnan(newValue) ? 0.0f : std::clamp(newValue, 0.0f, 1.0f);
    position.index = static_cast<int32_t>(held * static_cast<float>(position.maxIndex));
    CControl::setValue(newValue, false);
    setDirty(true);
}
