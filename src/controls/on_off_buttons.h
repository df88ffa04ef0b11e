// The two-state switches. The two classes live together because the tap button is the plain
// one that also answers the right button and keeps its own report order.
#pragma once

#include "cnew_control_listener.h"
#include "gui/controls/con_off_button.h"

// A left press toggles by the integer part of the value: 1.0 or more turns off, anything below
// (a 0.999 pushed in by the editor included) turns on.
class CNewOnOffButton : public COnOffButton {
public:
    CNewOnOffButton(const CRect& size, CNewControlListener* listener, int32_t tag, CBitmap* background,
                    int32_t style);

    CMouseEventResult onMouseDown(CPoint& where, const CButtonState& buttons) override;
    CMouseEventResult onMouseEntered(CPoint& where, const CButtonState& buttons) override;
    CMouseEventResult onMouseExited(CPoint& where, const CButtonState& buttons) override;
    // Shows a value from the effect; never reports it back.
    virtual void updateValue(float newValue);

protected:
    void toggle();
    // Style 1 reports before the editor's idle work, any other style after it.
    void reportInStyle(int32_t reportStyle);
};

// The tap on/off button: the left or the right button toggles, with any modifiers; the picture
// is invalidated after the report.
class COnOffButtonRight : public CNewOnOffButton {
public:
    // The base always runs style 1; the given style orders this button's own report.
    COnOffButtonRight(const CRect& size, CNewControlListener* listener, int32_t tag, CBitmap* background,
                      int32_t style);

    CMouseEventResult onMouseDown(CPoint& where, const CButtonState& buttons) override;

private:
    int32_t rightStyle;
};
