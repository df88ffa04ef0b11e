// A reference-counted picture: decoded from a "PNG" resource by numeric id, or made empty
// (transparent) for offscreen drawing. A resource that cannot be read gives a 0 x 0 bitmap.
#pragma once

#include <cstdint>

#include "cbase_object.h"
#include "crect.h"
#include "pixel_image.h"

class CDrawContext;

struct CResourceDescription {
    CResourceDescription(int32_t resourceId) : id(resourceId) {}
    int32_t id;
};

class CBitmap : public CBaseObject {
public:
    explicit CBitmap(const CResourceDescription& description);
    CBitmap(CCoord width, CCoord height);
    explicit CBitmap(PixelImage image);

    // Draws the area starting at offset into rect, with the bitmap's own alpha times alpha.
    virtual void draw(CDrawContext* context, const CRect& rect, const CPoint& offset = CPoint(), float alpha = 1.0f);

    CCoord getWidth() const { return image.width; }
    CCoord getHeight() const { return image.height; }
    bool isLoaded() const { return !image.empty(); }
    const CResourceDescription& getResourceDescription() const { return resource; }

    PixelImage& pixels() { return image; }
    const PixelImage& pixels() const { return image; }

    bool isTypeOf(const char* name) const override
    {
        return std::strcmp(name, "CBitmap") == 0 || CBaseObject::isTypeOf(name);
    }

private:
    CResourceDescription resource;
    PixelImage image;
};
