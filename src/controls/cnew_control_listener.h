// The listener every product control reports to. Beside the kit's listener it holds the tag of
// the control under the mouse, which the controls write on enter and exit and the editor's idle
// reads to show that control's hint.
#pragma once

#include <cstdint>

#include "gui/core/ccontrol_listener.h"

class CNewControlListener : public CControlListener {
public:
    // -1: no control under the mouse.
    int32_t hoverTag = -1;
};
