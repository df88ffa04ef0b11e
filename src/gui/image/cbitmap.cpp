/*
 * Builds a bitmap from a PNG resource, from a size, or from a ready picture, and passes drawing on
 * to the draw context. Only the resource constructor keeps a real id; the other two record id 0.
 */
#include "cbitmap.h"

#include <cmath>

#include "cdraw_context.h"
#include "png_codec.h"
#include "resource_data.h"

CBitmap::CBitmap(const CResourceDescription& description)
    : resource(description), image(decodePng(loadResourcePng(description.id)))
{
}

CBitmap::CBitmap(CCoord width, CCoord height)
    : resource(0),
      image(width >= 1 && height >= 1 ? PixelImage(static_cast<int32_t>(width), static_cast<int32_t>(height))
                                      : PixelImage())
{
}

CBitmap::CBitmap(PixelImage picture) : resource(0), image(std::move(picture)) {}

void CBitmap::draw(CDrawContext* context, const CRect& rect, const CPoint& offset, float alpha)
{
    if (context)
        context->drawBitmap(this, rect, offset, alpha);
}
