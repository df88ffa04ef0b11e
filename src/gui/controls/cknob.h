// A knob: in the linear knob mode a drag moves the value by (dx - dy) over 200 pixels
// (Shift: times the zoom factor); in the circular modes the pointer's angle around the centre
// sets it. Exactly Left+Ctrl restores the default. The wheel adds distance x increment.
#pragma once

#include "gui/core/ccontrol.h"
#include "gui/image/ccolor.h"

class CKnob : public CControl {
public:
    CKnob(const CRect& size, CControlListener* listener, int32_t tag, CBitmap* background, CBitmap* handle,
          const CPoint& offset = CPoint());
    CKnob(const CKnob& other);
    ~CKnob() override;

    void draw(CDrawContext* context) override;
    CMouseEventResult onMouseDown(CPoint& where, const CButtonState& buttons) override;
    CMouseEventResult onMouseUp(CPoint& where, const CButtonState& buttons) override;
    CMouseEventResult onMouseMoved(CPoint& where, const CButtonState& buttons) override;
    bool onWheel(const CPoint& where, const float& distance, const CButtonState& buttons) override;
    using CControl::onWheel;
    // Arrow keys step by the wheel increment inside one bracket each.
    int32_t onKeyDown(VstKeyCode& keyCode) override;

    virtual void setZoomFactor(float factor) { zoomFactor = factor; }
    float getZoomFactor() const { return zoomFactor; }
    void setHandleColor(const CColor& color) { handleColor = color; }

    CLASS_METHODS(CKnob, CControl)

protected:
    // Value of the pointer's angle around the centre, over a 270 degree sweep.
    float valueFromPoint(const CPoint& where) const;

    CBitmap* handle;
    CPoint offset;
    CColor handleColor = kWhiteCColor;
    float zoomFactor = 1.5f;
    CPoint firstPoint;
    CPoint lastPoint;
    float entryState = 0.0f;
    float range = 200.0f;
    float coef = 0.0f;
    int32_t oldButtons = 0;
    bool modeLinear = false;
};
