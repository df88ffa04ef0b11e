// A knob that shows one frame of a vertical filmstrip. With a strip and a frame height the
// frame count is the strip's height over the frame height.
#pragma once

#include "cknob.h"
#include "imulti_bitmap_control.h"

class CAnimKnob : public CKnob, public IMultiBitmapControl {
public:
    CAnimKnob(const CRect& size, CControlListener* listener, int32_t tag, int32_t subPixmaps,
              CCoord heightOfOneImage, CBitmap* background, const CPoint& offset = CPoint());

    // Frame floor(value x span) cut down to a whole frame; values outside 0..1 show the end frames.
    void draw(CDrawContext* context) override;
    void setInverseBitmap(bool state) { inverseBitmap = state; }

    CLASS_METHODS(CAnimKnob, CKnob)

protected:
    bool inverseBitmap = false;
};
