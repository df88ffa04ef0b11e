/*
 * A loop selector that shows its current item from a horizontal strip while closed. A plain press
 * opens it into a row of cells drawn above the other views, with two overlay bitmaps marking the
 * current cell and the hovered cell. While the row is open, moves track the hovered cell, a press
 * takes that cell and closes the row, and the wheel only closes it. Ctrl-left or a double click on
 * the closed control falls back to the base's drag and half-click stepping. Each instance, copies
 * included, takes its own reference to both overlays and drops it in the destructor.
 */
#include "loop_selector_with_list.h"

#include <algorithm>
#include <cmath>

#include "gui/core/cframe.h"
#include "gui/image/cbitmap.h"

namespace {

// Null overlays are allowed; the helpers skip them.
void hold(CBitmap* bitmap)
{
    if (bitmap)
        bitmap->remember();
}

void release(CBitmap* bitmap)
{
    if (bitmap)
        bitmap->forget();
}

}  // namespace

CZeqNimbarLoopSelectorWithList::CZeqNimbarLoopSelectorWithList(const CRect& closed, const CRect& row,
                                                               CNewControlListener* owner, int32_t controlTag,
                                                               CBitmap* strip, CBitmap* hover, CBitmap* current,
                                                               int32_t itemCount)
    : CLoopSelectorBase(closed, owner, controlTag, strip, itemCount - 1, kDragThreshold),
      closedRect(closed),
      listRect(row),
      cellWidth(closed.getWidth()),
      openRect(closed),
      hoverOverlay(hover),
      currentOverlay(current)
{
    hold(hoverOverlay);
    hold(currentOverlay);
}

CZeqNimbarLoopSelectorWithList::CZeqNimbarLoopSelectorWithList(const CZeqNimbarLoopSelectorWithList& other)
    : CLoopSelectorBase(other),
      closedRect(other.closedRect),
      listRect(other.listRect),
      cellWidth(other.cellWidth),
      listOpen(other.listOpen),
      openRect(other.openRect),
      hoverIndex(other.hoverIndex),
      hoverOverlay(other.hoverOverlay),
      currentOverlay(other.currentOverlay)
{
    // The copy shares the same bitmaps, so it needs its own references to balance its destructor.
    hold(hoverOverlay);
    hold(currentOverlay);
}

CZeqNimbarLoopSelectorWithList::~CZeqNimbarLoopSelectorWithList()
{
    release(hoverOverlay);
    release(currentOverlay);
}

CRect CZeqNimbarLoopSelectorWithList::cellAt(const CRect& rect, int32_t offsetInCells) const
{
    CRect cell = rect;
    // Example: a cellWidth of 30 and an offset of −2 shift the rectangle 60 pixels left.
    return cell.offset(offsetInCells * cellWidth, 0);
}

void CZeqNimbarLoopSelectorWithList::draw(CDrawContext* context)
{
    if (!listOpen) {
        if (background)
            background->draw(context, size, CPoint(position.index * cellWidth, 0));
    } else {
        if (background)
            background->draw(context, openRect, CPoint());
        // The marks go on the row's own cells: the current item's cell is closedRect unless the
        // editor set another item while the row was open.
        const CRect firstCell(openRect.left, openRect.top, openRect.left + cellWidth, openRect.bottom);
        if (currentOverlay)
            currentOverlay->draw(context, cellAt(firstCell, position.index), CPoint(), 1.0f);
        if (hoverOverlay)
            hoverOverlay->draw(context, cellAt(firstCell, hoverIndex), CPoint(), 1.0f);
    }
    setDirty(false);
}

void CZeqNimbarLoopSelectorWithList::openList()
{
    if (CFrame* frame = getFrame()) {
        // Added again, the control is drawn over every other view and offered the mouse first.
        frame->removeView(this, false);
        frame->addView(this);
    }
    // The current item's cell lies exactly where the closed control was.
    openRect = cellAt(listRect, -position.index);
    // Example: with listRect.left at 100, cellWidth 30 and item 2, openRect begins at 40, so cell
    // 2 covers 100..130; the hover starts on the current item.
    hoverIndex = position.index;
    listOpen = true;
    // Widening the view to the whole row makes every cell receive the mouse.
    setViewSize(openRect, true);
    invalid();
}

void CZeqNimbarLoopSelectorWithList::takeHoveredItem()
{
    position.index = hoverIndex;
    // Closes the row before computing the value, so the redraw below shows the closed frame.
    looseFocus();
    // The row can have up to kMaxCells cells, so a hovered cell past the last item is pulled back
    // to maxIndex.
    position.hold();
    value = position.value();
    // Reported even when it is the current item.
    if (listener)
        listener->valueChanged(this);
    invalid();
}

void CZeqNimbarLoopSelectorWithList::looseFocus()
{
    if (!listOpen)
        return;
    // Closing twice does nothing, because of the early return above.
    listOpen = false;
    setViewSize(closedRect, true);
    invalid();
    // The row's area is repainted through the frame, since after the resize the control no longer
    // covers it.
    if (parentFrame)
        parentFrame->invalidRect(openRect);
}

void CZeqNimbarLoopSelectorWithList::trackHover(const CPoint& where)
{
    if (openRect.pointInside(where)) {
        // Cell edges are whole pixels; a point on a shared edge belongs to the lower cell.
        for (int32_t cell = 0; cell < kMaxCells; ++cell) {
            const double left = std::trunc(openRect.left + cell * cellWidth);
            const double right = std::trunc(openRect.left + (cell + 1) * cellWidth);
            // Example: with openRect.left 40 and cellWidth 30, x = 70 falls in cell 0 (40..70)
            // before cell 1 (70..100) is tested.
            if (where.x >= left && where.x <= right) {
                hoverIndex = cell;
                break;
            }
        }
    }
    invalid();
}

CMouseEventResult CZeqNimbarLoopSelectorWithList::onMouseDown(CPoint& where, const CButtonState& buttons)
{
    // Any button, not only the left one, opens the row or takes an item.
    if (buttons.getButtonState() == 0)
        return kMouseEventNotHandled;
    beginEdit();
    if (listOpen) {
        takeHoveredItem();
    } else if (buttons == (kLButton | kControl) || buttons.isDoubleClick()) {
        // The bracket stays open until the release.
        position.press(where);
        // The base's release later performs the half-click step and closes the bracket.
        return kMouseEventHandled;
    } else {
        openList();
    }
    // Closes the bracket opened above around opening the row, or around the report sent by
    // takeHoveredItem.
    endEdit();
    return kMouseDownEventHandledButDontNeedMovedOrUpEvents;
}

CMouseEventResult CZeqNimbarLoopSelectorWithList::onMouseMoved(CPoint& where, const CButtonState& buttons)
{
    if (listOpen) {
        trackHover(where);
        return kMouseEventHandled;
    }
    // When closed, this is the base's drag, which ignores moves without the left button.
    return CLoopSelectorBase::onMouseMoved(where, buttons);
}

bool CZeqNimbarLoopSelectorWithList::onWheel(const CPoint& where, const float& distance, const CButtonState& buttons)
{
    if (listOpen) {
        // A wheel turn over the open row closes it without changing the item.
        looseFocus();
        return true;
    }
    return CLoopSelectorBase::onWheel(where, distance, buttons);
}

void CZeqNimbarLoopSelectorWithList::setValue(float newValue, bool)
{
    // Held to the strip: NaN counts as the first item, values outside 0..1 as the nearer end.
    const float held = std::isnan(newValue) ? 0.0f : std::clamp(newValue, 0.0f, 1.0f);
    // Rounds instead of truncating: with maxIndex 4, 0.6 gives 2.9, so item 2, and 0.65 gives 3.1,
    // so item 3.
    position.index = static_cast<int32_t>(static_cast<float>(position.maxIndex) * held + 0.5f);
    position.hold();
    // The raw value is stored, not the clamped one, and sub-listeners are not updated.
    CControl::setValue(newValue, false);
    setDirty(true);
}
