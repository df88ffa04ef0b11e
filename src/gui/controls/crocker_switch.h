// A three-way switch in -1..+1 with the rest value 0: held left or right (or up/down), back to
// rest on release; arrow keys do the same. Its timer (null while none runs) ends a gesture
// begun by the wheel.
#pragma once

#include "gui/core/ccontrol.h"

class CVSTGUITimer;

class CRockerSwitch : public CControl {
public:
    enum Style : int32_t { kHorizontal = 1 << 0, kVertical = 1 << 1 };

    CRockerSwitch(const CRect& size, CControlListener* listener, int32_t tag, CCoord heightOfOneImage,
                  CBitmap* background, const CPoint& offset = CPoint(), int32_t style = kHorizontal);
    CRockerSwitch(const CRockerSwitch& other);
    ~CRockerSwitch() override;

    void draw(CDrawContext* context) override;
    CMouseEventResult onMouseDown(CPoint& where, const CButtonState& buttons) override;
    CMouseEventResult onMouseUp(CPoint& where, const CButtonState& buttons) override;
    CMouseEventResult onMouseMoved(CPoint& where, const CButtonState& buttons) override;
    bool onWheel(const CPoint& where, const float& distance, const CButtonState& buttons) override;
    using CControl::onWheel;
    int32_t onKeyDown(VstKeyCode& keyCode) override;
    int32_t onKeyUp(VstKeyCode& keyCode) override;
    // The timer's expiry: back to rest, reported, bracket closed, timer released.
    CMessageResult notify(CBaseObject* sender, const char* message) override;

    float getRestValue() const { return (getMax() - getMin()) * 0.5f + getMin(); }
    CCoord getHeightOfOneImage() const { return heightOfOneImage; }

    CLASS_METHODS(CRockerSwitch, CControl)

protected:
    int32_t keyDirection(const VstKeyCode& keyCode) const;

    CPoint offset;
    CCoord heightOfOneImage;
    int32_t style;
    float entryState = 0.0f;
    CVSTGUITimer* resetValueTimer = nullptr;
};
