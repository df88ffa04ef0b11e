#include "hover_protocol.h"

CNewControlListener* productListener(const CControl& control)
{
    return dynamic_cast<CNewControlListener*>(control.getListener());
}

CMouseEventResult reportHoverEntered(const CControl& control)
{
    if (CNewControlListener* listener = productListener(control))
        listener->hoverTag = control.getTag();
    return kMouseEventHandled;
}

CMouseEventResult reportHoverExited(const CControl& control)
{
    if (CNewControlListener* listener = productListener(control))
        listener->hoverTag = -1;
    return kMouseEventHandled;
}
