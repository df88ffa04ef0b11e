// The software renderer: draws lines, points, rectangles, text and bitmaps into an RGBA
// picture, clipped to a rectangle. Pixel (x, y) covers [x, x+1) x [y, y+1); coordinates are
// floored to pixels. Lines include both end points.
#pragma once

#include "cbase_object.h"
#include "ccolor.h"
#include "chori_txt_align.h"
#include "crect.h"

class CBitmap;
class CFontDesc;
struct PixelImage;

enum CDrawMode : int32_t { kAliasing = 0, kAntiAliasing = 1 };
enum CLineStyle : int32_t { kLineSolid = 0, kLineOnOffDash };
enum CDrawStyle : int32_t { kDrawStroked = 0, kDrawFilled, kDrawFilledAndStroked };

class CDrawContext : public CBaseObject {
public:
    CDrawContext(PixelImage& target, const CRect& surface);
    ~CDrawContext() override;
    CDrawContext(const CDrawContext&) = delete;
    CDrawContext& operator=(const CDrawContext&) = delete;

    virtual void beginDraw() {}
    virtual void endDraw() {}

    void setFillColor(const CColor& color) { fillColor = color; }
    const CColor& getFillColor() const { return fillColor; }
    void setFrameColor(const CColor& color) { frameColor = color; }
    const CColor& getFrameColor() const { return frameColor; }
    void setFontColor(const CColor& color) { fontColor = color; }
    const CColor& getFontColor() const { return fontColor; }
    void setLineWidth(CCoord width) { lineWidth = width < 1 ? 1 : width; }
    CCoord getLineWidth() const { return lineWidth; }
    void setLineStyle(CLineStyle style) { lineStyle = style; }
    CLineStyle getLineStyle() const { return lineStyle; }
    void setDrawMode(CDrawMode mode) { drawMode = mode; }
    CDrawMode getDrawMode() const { return drawMode; }
    void setGlobalAlpha(float alpha);
    float getGlobalAlpha() const { return globalAlpha; }
    void setFont(CFontDesc* font, CCoord size = 0, int32_t style = -1);
    CFontDesc* getFont() const { return font; }

    // The clip never reaches outside the surface.
    void setClipRect(const CRect& clip);
    const CRect& getClipRect() const { return clipRect; }
    void resetClipRect() { setClipRect(surface); }
    const CRect& getSurfaceRect() const { return surface; }

    void moveTo(const CPoint& point) { penPosition = point; }
    void lineTo(const CPoint& point);
    void drawLine(const CPoint& start, const CPoint& end);
    const CPoint& getPenPosition() const { return penPosition; }
    void drawPoint(const CPoint& point, const CColor& color);
    // Fill covers the rectangle's pixels; the frame runs along its outermost pixels.
    void drawRect(const CRect& rect, CDrawStyle style = kDrawStroked);

    // One line of UTF-8 text in the font colour, vertically centred in the rectangle.
    void drawString(const char* text, const CRect& rect, CHoriTxtAlign align = kCenterText, bool antialias = true);
    // Text with its baseline starting at the point.
    void drawString(const char* text, const CPoint& baselineStart, bool antialias = true);
    CCoord getStringWidth(const char* text) const;

    // Copies the bitmap area from offset into rect, at the given opacity times the global alpha.
    void drawBitmap(CBitmap* bitmap, const CRect& rect, const CPoint& offset = CPoint(), float alpha = 1.0f);

    PixelImage& getTarget() { return target; }

private:
    void plot(int x, int y, const CColor& color, uint32_t coverage = 255);
    void stamp(int x, int y, const CColor& color, uint32_t coverage = 255);
    void aliasedLine(int x0, int y0, int x1, int y1);
    void antialiasedLine(double x0, double y0, double x1, double y1);
    double fontSize() const;
    void drawUnderline(double x, double baseline, double width);

    PixelImage& target;
    CRect surface;
    CRect clipRect;
    int32_t clip[4] = {0, 0, 0, 0};  // left, top, right, bottom in whole pixels
    CColor fillColor = kWhiteCColor;
    CColor frameColor = kBlackCColor;
    CColor fontColor = kWhiteCColor;
    CCoord lineWidth = 1;
    CLineStyle lineStyle = kLineSolid;
    CDrawMode drawMode = kAliasing;
    float globalAlpha = 1.0f;
    CFontDesc* font = nullptr;
    CPoint penPosition;
    int64_t dashPhase = 0;
};
