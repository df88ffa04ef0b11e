#include "imulti_bitmap_control.h"

#include "gui/image/cbitmap.h"

void IMultiBitmapControl::autoComputeNumSubPixmaps(const CBitmap* strip)
{
    if (strip && heightOfOneImage > 0)
        subPixmaps = static_cast<int32_t>(strip->getHeight() / heightOfOneImage);
}
