// The filter-type selector: closed it shows one item of a horizontal strip; a press opens it in
// place into a row of all items, the current one lying where the closed control was, and a press
// in the row takes the item under the pointer. Exactly the left button with Ctrl, or a double
// click, drags and clicks through the items as the plain selector does instead.
#pragma once

#include "loop_selector_base.h"

class CZeqNimbarLoopSelectorWithList : public CLoopSelectorBase {
public:
    // closedRect is one item large; listRect starts at its left edge and spans the whole row.
    // The overlays mark the item under the pointer and the current one; each is held with a
    // reference of the control's own.
    CZeqNimbarLoopSelectorWithList(const CRect& closedRect, const CRect& listRect, CNewControlListener* listener,
                                   int32_t tag, CBitmap* strip, CBitmap* hoverOverlay, CBitmap* currentOverlay,
                                   int32_t itemCount);
    CZeqNimbarLoopSelectorWithList(const CZeqNimbarLoopSelectorWithList& other);
    ~CZeqNimbarLoopSelectorWithList() override;
    CZeqNimbarLoopSelectorWithList& operator=(const CZeqNimbarLoopSelectorWithList&) = delete;

    void draw(CDrawContext* context) override;
    CMouseEventResult onMouseDown(CPoint& where, const CButtonState& buttons) override;
    // While the row is open a move marks the item under the pointer, and the wheel closes it.
    CMouseEventResult onMouseMoved(CPoint& where, const CButtonState& buttons) override;
    bool onWheel(const CPoint& where, const float& distance, const CButtonState& buttons) override;
    using CLoopSelectorBase::onWheel;
    // Shows the nearest item; reports nothing.
    void setValue(float newValue, bool updateSubListeners = false) override;
    // Closes an open row without changing anything; the editor's idle calls it too.
    void looseFocus() override;

    bool isListOpen() const { return listOpen; }

    CLASS_METHODS(CZeqNimbarLoopSelectorWithList, CLoopSelectorBase)

private:
    static constexpr float kDragThreshold = 16.0f;
    // The row is searched over at most this many cells.
    static constexpr int32_t kMaxCells = 10;

    void openList();
    void takeHoveredItem();
    void trackHover(const CPoint& where);
    CRect cellAt(const CRect& rect, int32_t offsetInCells) const;

    CRect closedRect;
    CRect listRect;
    double cellWidth;
    bool listOpen = false;
    CRect openRect;
    int32_t hoverIndex = 0;
    CBitmap* hoverOverlay;
    CBitmap* currentOverlay;
};
