/*
 * Shows one frame of a vertical filmstrip chosen from the control's normalized value, with the
 * value held to 0..1 first. The constructor sets the frame height and count before asking
 * autoComputeNumSubPixmaps about the strip.
 */
#include "canim_knob.h"

#include <algorithm>
#include <cmath>

#include "gui/image/cbitmap.h"

CAnimKnob::CAnimKnob(const CRect& rect, CControlListener* owner, int32_t controlTag, int32_t frames,
                     CCoord frameHeight, CBitmap* bitmap, const CPoint& bitmapOffset)
    : CKnob(rect, owner, controlTag, bitmap, nullptr, bitmapOffset)
{
    heightOfOneImage = frameHeight;
    subPixmaps = frames;
    autoComputeNumSubPixmaps(bitmap);
}

void CAnimKnob::draw(CDrawContext* context)
{
    if (background) {
        CPoint where = offset;
        // Held to 0..1 (NaN to 0) so that no value, written past the setters, reads outside the strip.
        float normalized = getValueNormalized();
        normalized = normalized > 0.0f ? std::min(normalized, 1.0f) : 0.0f;
        // A zero frame height would divide by zero below, so the offset is left at its start.
        if (heightOfOneImage > 0) {
            const CCoord span = heightOfOneImage * (getNumSubPixmaps() - 1);
            const CCoord position = std::floor((inverseBitmap ? 1.0f - normalized : normalized) * span);
            // The truncating division rounds down to a whole frame. With 10 frames of 50, span is
            // 450; 0.5 gives position 225 and frame 4 (y + 200), and 1.0 gives 450 and frame 9,
            // the last.
            const auto frame = static_cast<int64_t>(position) / static_cast<int64_t>(heightOfOneImage);
            where.y += static_cast<CCoord>(frame) * heightOfOneImage;
        }
        background->draw(context, size, where);
    }
    setDirty(false);
}
