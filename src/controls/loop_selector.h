// A selector of a few items shown one at a time from a vertical strip (the envelope source, the
// feedback source tap): a drag steps through them, a click on the left or right half steps back
// or forward, the wheel steps too.
#pragma once

#include "loop_selector_base.h"

class CZeqNimbarLoopSelector : public CLoopSelectorBase {
public:
    // The strip holds itemCount frames, each as high as the view.
    CZeqNimbarLoopSelector(const CRect& size, CNewControlListener* listener, int32_t tag, CBitmap* background,
                           int32_t itemCount);

    void draw(CDrawContext* context) override;
    CMouseEventResult onMouseDown(CPoint& where, const CButtonState& buttons) override;
    // Shows the item the value falls in (cut, not rounded); reports nothing.
    void setValue(float newValue, bool updateSubListeners = false) override;

    CLASS_METHODS(CZeqNimbarLoopSelector, CLoopSelectorBase)

private:
    static constexpr float kDragThreshold = 24.0f;
};
