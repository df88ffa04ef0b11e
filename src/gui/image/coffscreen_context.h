// A draw context over a bitmap of its own, transparent at first, copied into a real context
// in one operation.
#pragma once

#include "cdraw_context.h"

class CBitmap;
class CFrame;

class COffscreenContext : public CDrawContext {
public:
    // Null when the size is unusable (below one pixel or beyond the kit's limit).
    static COffscreenContext* create(CFrame* frame, CCoord width, CCoord height);
    ~COffscreenContext() override;

    // Draws the offscreen, from srcOffset, into destRect of the other context.
    void copyFrom(CDrawContext* destination, CRect destRect, CPoint srcOffset = CPoint());
    CBitmap* getBitmap() const { return bitmap; }
    CCoord getWidth() const;
    CCoord getHeight() const;

private:
    explicit COffscreenContext(CBitmap* bitmap);
    CBitmap* bitmap;
};
