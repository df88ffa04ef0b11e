// A drag area without a picture over a digit display. Its drag is accelerated: each movement
// (vertical counting twice) is raised to the power 1.4, so slow moves give fine steps and fast
// ones cover the range quickly.
#pragma once

#include "cnew_control_listener.h"
#include "gui/core/ccontrol.h"

class CInvisableKnob : public CControl {
public:
    CInvisableKnob(const CRect& size, CNewControlListener* listener, int32_t tag);

    void draw(CDrawContext* context) override;
    CMouseEventResult onMouseDown(CPoint& where, const CButtonState& buttons) override;
    CMouseEventResult onMouseUp(CPoint& where, const CButtonState& buttons) override;
    CMouseEventResult onMouseMoved(CPoint& where, const CButtonState& buttons) override;
    bool onWheel(const CPoint& where, const float& distance, const CButtonState& buttons) override;
    using CControl::onWheel;
    CMouseEventResult onMouseEntered(CPoint& where, const CButtonState& buttons) override;
    CMouseEventResult onMouseExited(CPoint& where, const CButtonState& buttons) override;

    // The wheel's change per notch, before the kit's wheel increment.
    virtual void setWheelStep(float step) { wheelStep = step; }

    CLASS_METHODS(CInvisableKnob, CControl)

protected:
    CPoint pressPoint;
    float dragRange = 0.0f;
    float valuePerPixel = 0.0f;
    int32_t dragButtons = 0;
    CPoint lastPoint;
    double accumulatedX = 0.0;
    float entryValue = 0.0f;
    float wheelStep = 0.01f;
};
