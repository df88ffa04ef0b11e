// A single horizontal bar without a group (0 at the left, 1 at the right): the modulation phase
// and speed. Its drag sets only its own value and pins it at either end; with Shift it moves by
// the zoom factor slower around the value it had when Shift went down.
#pragma once

#include "bar_knob_base.h"

class CBarHorizintalKnob : public CNewKnob {
public:
    CBarHorizintalKnob(const CRect& size, CNewControlListener* listener, int32_t tag, int32_t subPixmaps,
                       int32_t heightOfOneImage, CBitmap* background, const CPoint& offset);

    CMouseEventResult onMouseMoved(CPoint& where, const CButtonState& buttons) override;
    CMouseEventResult onMouseUp(CPoint& where, const CButtonState& buttons) override;
};
