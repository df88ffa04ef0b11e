/*
 * Creates draw contexts that own a new bitmap and draw into its pixels. The result is copied into
 * another context as an ordinary bitmap draw at full opacity.
 */
#include "coffscreen_context.h"

#include "cbitmap.h"

namespace {

constexpr CCoord kLargestSide = 16384;

}  // namespace

COffscreenContext* COffscreenContext::create(CFrame*, CCoord width, CCoord height)
{
    // Both sides must lie between 1 and kLargestSide. The negated test also rejects NaN, since
    // every comparison with NaN is false.
    if (!(width >= 1 && height >= 1 && width <= kLargestSide && height <= kLargestSide))
        return nullptr;
    return new COffscreenContext(new CBitmap(width, height));
}

COffscreenContext::COffscreenContext(CBitmap* owned)
    : CDrawContext(owned->pixels(), CRect(0, 0, owned->getWidth(), owned->getHeight())), bitmap(owned)
{
}

COffscreenContext::~COffscreenContext()
{
    // Drops the reference from create's new, which the context has owned since construction.
    bitmap->forget();
}

void COffscreenContext::copyFrom(CDrawContext* destination, CRect destRect, CPoint srcOffset)
{
    if (destination)
        destination->drawBitmap(bitmap, destRect, srcOffset, 1.0f);
}

CCoord COffscreenContext::getWidth() const
{
    return bitmap->getWidth();
}

CCoord COffscreenContext::getHeight() const
{
    return bitmap->getHeight();
}
