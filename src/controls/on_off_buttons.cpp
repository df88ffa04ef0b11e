/*
 * The plain switch toggles on a left press, redraws, then reports in the order its style chooses.
 * The tap switch toggles on either button, reports in its stored style, and only then redraws.
 * Both decide the new state from the integer part of the value: 1.7 truncates to 1 and turns off,
 * 0.5 truncates to 0 and turns on, and -1.5 truncates to -1 and also turns off.
 */
#include "on_off_buttons.h"

#include <cmath>

#include "hover_protocol.h"

CNewOnOffButton::CNewOnOffButton(const CRect& rect, CNewControlListener* owner, int32_t controlTag,
                                 CBitmap* bitmap, int32_t buttonStyle)
    : COnOffButton(rect, owner, controlTag, bitmap, buttonStyle)
{
}

void CNewOnOffButton::toggle()
{
    // trunc keeps this a float comparison: no conversion of an odd value to an integer.
    value = std::trunc(value) != 0.0f ? 0.0f : 1.0f;
}

void CNewOnOffButton::reportInStyle(int32_t reportStyle)
{
    // With kPostListenerUpdate the listener hears the toggle before the idle work runs; any other
    // style runs the idle work first.
    if (reportStyle == kPostListenerUpdate) {
        reportToggle();
        doIdleStuff();
    } else {
        doIdleStuff();
        reportToggle();
    }
}

CMouseEventResult CNewOnOffButton::onMouseDown(CPoint&, const CButtonState& buttons)
{
    if (!(buttons & kLButton))
        return kMouseEventNotHandled;
    toggle();
    invalid();
    reportInStyle(style);
    return kMouseDownEventHandledButDontNeedMovedOrUpEvents;
}

CMouseEventResult CNewOnOffButton::onMouseEntered(CPoint&, const CButtonState&)
{
    return reportHoverEntered(*this);
}

CMouseEventResult CNewOnOffButton::onMouseExited(CPoint&, const CButtonState&)
{
    return reportHoverExited(*this);
}

void CNewOnOffButton::updateValue(float newValue)
{
    setValue(newValue, false);
}

COnOffButtonRight::COnOffButtonRight(const CRect& rect, CNewControlListener* owner, int32_t controlTag,
                                     CBitmap* bitmap, int32_t buttonStyle)
    : CNewOnOffButton(rect, owner, controlTag, bitmap, kPostListenerUpdate), rightStyle(buttonStyle)
{
}

CMouseEventResult COnOffButtonRight::onMouseDown(CPoint&, const CButtonState& buttons)
{
    if (!(buttons & (kLButton | kRButton)))
        return kMouseEventNotHandled;
    toggle();
    reportInStyle(rightStyle);
    // The redraw comes after the report here, whereas the plain button redraws before reporting.
    invalid();
    return kMouseDownEventHandledButDontNeedMovedOrUpEvents;
}
