// The kit's vertical and horizontal switches with the hover report and updateValue. They live
// together because they add the same two things to the kit's two switch directions.
#pragma once

#include "cnew_control_listener.h"
#include "gui/controls/cswitch_base.h"

class CNewVerticalSwitch : public CVerticalSwitch {
public:
    CNewVerticalSwitch(const CRect& size, CNewControlListener* listener, int32_t tag, int32_t subPixmaps,
                       CCoord heightOfOneImage, int32_t iMaxPositions, CBitmap* background, const CPoint& offset);

    CMouseEventResult onMouseEntered(CPoint& where, const CButtonState& buttons) override;
    CMouseEventResult onMouseExited(CPoint& where, const CButtonState& buttons) override;
    // Shows a value from the effect; never reports it back.
    virtual void updateValue(float newValue);
};

class CNewHorizontalSwitch : public CHorizontalSwitch {
public:
    CNewHorizontalSwitch(const CRect& size, CNewControlListener* listener, int32_t tag, int32_t subPixmaps,
                         CCoord heightOfOneImage, int32_t iMaxPositions, CBitmap* background, const CPoint& offset);

    CMouseEventResult onMouseEntered(CPoint& where, const CButtonState& buttons) override;
    CMouseEventResult onMouseExited(CPoint& where, const CButtonState& buttons) override;
    // Shows a value from the effect; never reports it back.
    virtual void updateValue(float newValue);
};
