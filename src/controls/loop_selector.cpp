/*
 * A loop selector whose strip stacks one frame per item, each as high as the view. Its press only
 * opens the edit bracket and records a possible click; the base's move and release do the
 * stepping. setValue maps an outside value to an item by truncating.
 */
#include "loop_selector.h"

#include <algorithm>
#include <cmath>

#include "gui/image/cbitmap.h"

CZeqNimbarLoopSelector::CZeqNimbarLoopSelector(const CRect& rect, CNewControlListener* owner, int32_t controlTag,
                                               CBitmap* strip, int32_t itemCount)
    : CLoopSelectorBase(rect, owner, controlTag, strip, std::max(itemCount - 1, 1), kDragThreshold)
{
}

void CZeqNimbarLoopSelector::draw(CDrawContext* context)
{
    // Example: a view 20 pixels high showing item 3 draws from y = 60.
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

void CZeqNimbarLoopSelector::setValue(float newValue, bool)
{
    // NaN counts as the first item; values outside 0..1 as the nearer end.
    const float held = std::isnan(newValue) ? 0.0f : std::clamp(newValue, 0.0f, 1.0f);
    // Example: maxIndex 4 and a value of 0.6 give 2.4, truncated to item 2.
    position.index = static_cast<int32_t>(held * static_cast<float>(position.maxIndex));
    // The unclamped value is stored, and false keeps sub-listeners from being updated.
    CControl::setValue(newValue, false);
    setDirty(true);
}
