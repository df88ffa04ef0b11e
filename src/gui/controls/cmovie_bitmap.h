// Shows frame int(normalized value x (frames - 1) + 0.5) of a vertical strip; no input.
#pragma once

#include "gui/core/ccontrol.h"
#include "imulti_bitmap_control.h"

class CMovieBitmap : public CControl, public IMultiBitmapControl {
public:
    CMovieBitmap(const CRect& size, CControlListener* listener, int32_t tag, int32_t subPixmaps,
                 CCoord heightOfOneImage, CBitmap* background, const CPoint& offset = CPoint());

    void draw(CDrawContext* context) override;

    CLASS_METHODS(CMovieBitmap, CControl)

protected:
    CPoint offset;
};
