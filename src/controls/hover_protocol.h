// The hover handlers the product controls share: entering a control puts its tag into the
// listener's hoverTag, leaving it puts -1 there (whatever the tag then is).
#pragma once

#include "cnew_control_listener.h"
#include "gui/core/ccontrol.h"

// The control's listener when it is the product's kind, else null (no hover to report).
CNewControlListener* productListener(const CControl& control);

CMouseEventResult reportHoverEntered(const CControl& control);
CMouseEventResult reportHoverExited(const CControl& control);
