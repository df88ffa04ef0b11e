// Controls that show one frame of a vertical strip: the frame height and the frame count.
#pragma once

#include <cstdint>

#include "gui/image/cpoint.h"

class CBitmap;

class IMultiBitmapControl {
public:
    virtual ~IMultiBitmapControl() = default;
    virtual void setHeightOfOneImage(const CCoord& height) { heightOfOneImage = height; }
    virtual CCoord getHeightOfOneImage() const { return heightOfOneImage; }
    virtual void setNumSubPixmaps(int32_t count) { subPixmaps = count; }
    int32_t getNumSubPixmaps() const { return subPixmaps; }
    // Frame count from the strip's height, when both are known.
    void autoComputeNumSubPixmaps(const CBitmap* strip);
    // The frame a normalized value shows, int(v x (frames - 1) + 0.5), held to the strip so that
    // no value (NaN included, which shows the first frame) reaches outside the picture.
    int32_t frameForNormalized(float normalized) const;

protected:
    CCoord heightOfOneImage = 0;
    int32_t subPixmaps = 0;
};
