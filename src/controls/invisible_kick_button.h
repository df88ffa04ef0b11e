// A click area without a picture over a column head: a left press reports the value it holds,
// which the editor turns into a reset of that column. It shows nothing and does not hover.
#pragma once

#include "cnew_control_listener.h"
#include "gui/core/ccontrol.h"

class CInvisableKickButton : public CControl {
public:
    CInvisableKickButton(const CRect& size, CNewControlListener* listener, int32_t tag);

    void draw(CDrawContext* context) override;
    CMouseEventResult onMouseDown(CPoint& where, const CButtonState& buttons) override;

    CLASS_METHODS(CInvisableKickButton, CControl)
};
