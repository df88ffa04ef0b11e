/*
 * Free functions that write a control's tag, or -1, into its listener's hoverTag, but only when
 * that listener is a CNewControlListener.
 */
#include "hover_protocol.h"

#include "cnew_control_listener.h"

namespace {

// The kit lets anyone replace a control's listener, so the kind is checked, not assumed.
CNewControlListener* productListener(const CControl& control)
{
    // Yields null both for a missing listener and for one of another kind, and each caller then
    // does nothing.
    return dynamic_cast<CNewControlListener*>(control.getListener());
}

}  // namespace

CMouseEventResult reportHoverEntered(const CControl& control)
{
    if (CNewControlListener* listener = productListener(control))
        listener->hoverTag = control.getTag();
    // The event counts as handled even when no listener was told.
    return kMouseEventHandled;
}

CMouseEventResult reportHoverExited(const CControl& control)
{
    if (CNewControlListener* listener = productListener(control))
        listener->hoverTag = -1;
    return kMouseEventHandled;
}

void reportPaintedHover(const CControl& painter, const CControl& painted)
{
    // The painter's listener is the one told, because the painted control does not have the mouse.
    if (CNewControlListener* listener = productListener(painter))
        listener->hoverTag = painted.getTag();
}
