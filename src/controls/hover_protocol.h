// The hover handlers the product controls share: entering a control puts its tag into the
// listener's hoverTag, leaving it puts -1 there (whatever the tag then is). A listener of another
// kind hears no hover.
#pragma once

#include "gui/core/ccontrol.h"

CMouseEventResult reportHoverEntered(const CControl& control);
CMouseEventResult reportHoverExited(const CControl& control);
