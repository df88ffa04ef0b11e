/*
 * Draws one frame of a vertical bitmap strip for the control's current value and takes no input.
 * The frame is picked from the normalized value by frameForNormalized.
 */
#include "cmovie_bitmap.h"

#include "gui/image/cbitmap.h"

CMovieBitmap::CMovieBitmap(const CRect& rect, CControlListener* owner, int32_t controlTag, int32_t frames,
                           CCoord frameHeight, CBitmap* bitmap, const CPoint& bitmapOffset)
    : CControl(rect, owner, controlTag, bitmap), offset(bitmapOffset)
{
    // heightOfOneImage and subPixmaps come from a base class, so they are assigned in the body;
    // the initialiser list cannot set them.
    heightOfOneImage = frameHeight;
    subPixmaps = frames;
}

void CMovieBitmap::draw(CDrawContext* context)
{
    bounceValue();
    if (background) {
        CPoint where = offset;
        where.y += heightOfOneImage * frameForNormalized(getValueNormalized());
        background->draw(context, size, where);
    }
    setDirty(false);
}
