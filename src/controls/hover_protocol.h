// The hover handlers the product controls share: entering a control puts its tag into the
// listener's hoverTag, leaving it puts -1 there (whatever the tag then is). A listener of another
// kind hears no hover. While a bar paints across its group the frame keeps the mouse with the
// pressed bar, so the bar reports the one under the pointer itself.
#pragma once

#include "gui/core/ccontrol.h"

CMouseEventResult reportHoverEntered(const CControl& control);
CMouseEventResult reportHoverExited(const CControl& control);
// Puts the painted control's tag into the painting control's listener.
void reportPaintedHover(const CControl& painter, const CControl& painted);
