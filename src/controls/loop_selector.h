// A selector of a few items shown one at a time from a vertical strip (the envelope source, the
// feedback source tap): a drag steps through them, a click on the left or right half steps back
// or forward, the wheel steps too.
#pragma once

#include "cnew_control_listener.h"
#include "gui/core/ccontrol.h"
#include "loop_position.h"

class CZeqNimbarLoopSelector : public CControl {
public:
    // The strip holds itemCount frames, each as high as the view.
    CZeqNimbarLoopSelector(const CRect& size, CNewControlListener* listener, int32_t tag, CBitmap* background,
                           int32_t itemCount);

    void draw(CDrawContext* context) override;
    CMouseEventResult onMouseDown(CPoint& where, const CButtonState& buttons) override;
    CMouseEventResult onMouseUp(CPoint& where, const CButtonState& buttons) override;
    CMouseEventResult onMouseMoved(CPoint& where, const CButtonState& buttons) override;
    CMouseEventResult onMouseEntered(CPoint& where, const CButtonState& buttons) override;
    CMouseEventResult onMouseExited(CPoint& where, const CButtonState& buttons) override;
    bool onWheel(const CPoint& where, const float& distance, const CButtonState& buttons) override;
    using CControl::onWheel;
    // Shows the item the value falls in (cut, not rounded); reports nothing.
    void setValue(float newValue, bool updateSubListeners = false) override;

    CLASS_METHODS(CZeqNimbarLoopSelector, CControl)

private:
    static constexpr float kDragThreshold = 24.0f;

    LoopPosition position;
};
