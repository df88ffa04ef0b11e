/*
 * Works out how many frames a strip picture holds, and which frame a normalized value selects.
 */
#include "imulti_bitmap_control.h"

#include "gui/image/cbitmap.h"

void IMultiBitmapControl::autoComputeNumSubPixmaps(const CBitmap* strip)
{
    if (strip && heightOfOneImage > 0)
        subPixmaps = static_cast<int32_t>(strip->getHeight() / heightOfOneImage);
}

int32_t IMultiBitmapControl::frameForNormalized(float normalized) const
{
    const int32_t last = subPixmaps - 1;
    // Zero, negatives and strips of fewer than two frames give frame 0; 0.5 over 101 frames gives
    // int(50.5) = 50.
    if (last <= 0 || !(normalized > 0.0f))
        return 0;
    if (normalized >= 1.0f)
        return last;
    return static_cast<int32_t>(normalized * static_cast<float>(last) + 0.5f);
}
