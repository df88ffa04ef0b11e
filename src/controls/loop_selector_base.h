// What the two loop selectors share: their place among the items, a drag that steps through
// them, a click on the left or right half that steps back or forward, the wheel and the hover
// reports. Each selector draws its own strip, takes its own presses and maps an outside value to
// an item its own way.
#pragma once

#include "cnew_control_listener.h"
#include "gui/core/ccontrol.h"
#include "loop_position.h"

class CLoopSelectorBase : public CControl {
public:
    CMouseEventResult onMouseUp(CPoint& where, const CButtonState& buttons) override;
    CMouseEventResult onMouseMoved(CPoint& where, const CButtonState& buttons) override;
    CMouseEventResult onMouseEntered(CPoint& where, const CButtonState& buttons) override;
    CMouseEventResult onMouseExited(CPoint& where, const CButtonState& buttons) override;
    bool onWheel(const CPoint& where, const float& distance, const CButtonState& buttons) override;
    using CControl::onWheel;

protected:
    // A drag steps one item per dragThreshold pixels.
    CLoopSelectorBase(const CRect& size, CNewControlListener* listener, int32_t tag, CBitmap* background,
                      int32_t lastIndex, float dragThreshold);

    LoopPosition position;

private:
    float dragThreshold;
};
