/*
 * Rasterizes into a borrowed RGBA picture, working in whole pixels after flooring. Every pixel
 * write is checked against integer clip bounds that setClipRect caches. Lines are stepped point by
 * point and stamped as squares of the line width, with dashing driven by a running counter. Text
 * goes through the shared font rasterizer, and bitmaps are blended pixel by pixel. Global alpha
 * scales coverage in plot; where the rasterizer or the bitmap copy blends directly, it is folded
 * into the colour or the opacity instead.
 */
#include "cdraw_context.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "cbitmap.h"
#include "cfont_desc.h"
#include "font_rasterizer.h"
#include "pixel_image.h"

namespace {

int toPixel(CCoord value)
{
    // Floors rather than truncates, so -0.5 maps to pixel -1 rather than 0, and a coordinate just
    // left of the picture stays outside it.
    return static_cast<int>(std::floor(value));
}

uint32_t scaledAlpha(float alpha)
{
    return static_cast<uint32_t>(std::lround(std::clamp(alpha, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

CDrawContext::CDrawContext(PixelImage& image, const CRect& rect) : target(image), surface(rect)
{
    setFont(kNormalFont);
    // Until this runs the integer bounds are all zero, and plot rejects every pixel.
    resetClipRect();
}

CDrawContext::~CDrawContext()
{
    if (font)
        font->forget();
}

void CDrawContext::setGlobalAlpha(float alpha)
{
    globalAlpha = std::isnan(alpha) ? 1.0f : std::clamp(alpha, 0.0f, 1.0f);
}

void CDrawContext::setFont(CFontDesc* newFont, CCoord size, int32_t style)
{
    if (!newFont)
        return;
    CFontDesc* chosen = newFont;
    // A size or style override makes a new descriptor whose initial count belongs to the context.
    // Otherwise the given font is shared and gains a reference. The old font is released only
    // afterwards, so passing the current font again never touches a deleted object.
    if (size > 0 || style >= 0)
        chosen = new CFontDesc(newFont->getName(), size > 0 ? size : newFont->getSize(),
                               style >= 0 ? style : newFont->getStyle());
    else
        chosen->remember();
    if (font)
        font->forget();
    font = chosen;
}

void CDrawContext::setClipRect(const CRect& rect)
{
    clipRect = rect;
    clipRect.bound(surface);
    // Each edge is floored, so the clip (10.5, 0, 20.5, 5) allows columns 10 to 19. The bounds are
    // also held inside the picture, which keeps every write in plot within range.
    clip[0] = std::max(0, toPixel(clipRect.left));
    clip[1] = std::max(0, toPixel(clipRect.top));
    clip[2] = std::min(target.width, toPixel(clipRect.right));
    clip[3] = std::min(target.height, toPixel(clipRect.bottom));
}

void CDrawContext::plot(int x, int y, const CColor& color, uint32_t coverage)
{
    if (x < clip[0] || y < clip[1] || x >= clip[2] || y >= clip[3])
        return;
    // Coverage 255 at global alpha 0.5 becomes 255 * 128 / 255 = 128.
    if (globalAlpha < 1.0f)
        coverage = coverage * scaledAlpha(globalAlpha) / 255;
    blendPixel(target.at(x, y), color, coverage);
}

void CDrawContext::stamp(int x, int y, const CColor& color, uint32_t coverage)
{
    const int width = std::max(1, static_cast<int>(std::lround(lineWidth)));
    // The phase advances only for dashed lines. With width 1, stamps 0 and 1 draw and stamps 2 and
    // 3 are skipped, so each dash and each gap is 2 * width stamps long.
    if (lineStyle == kLineOnOffDash && (dashPhase++ / (2 * width)) % 2 == 1)
        return;
    const int start = -(width - 1) / 2;
    for (int dy = 0; dy < width; ++dy) {
        for (int dx = 0; dx < width; ++dx)
            plot(x + start + dx, y + start + dy, color, coverage);
    }
}

void CDrawContext::aliasedLine(int x0, int y0, int x1, int y1)
{
    // Integer Bresenham in every direction, with dy kept negative so one error term decides both
    // steps. From (0,0) to (3,1) the error starts at 2, and the stamped pixels are (0,0), (1,0),
    // (2,1) and (3,1).
    const int dx = std::abs(x1 - x0);
    const int dy = -std::abs(y1 - y0);
    const int sx = x0 < x1 ? 1 : -1;
    const int sy = y0 < y1 ? 1 : -1;
    int error = dx + dy;
    while (true) {
        stamp(x0, y0, frameColor);
        if (x0 == x1 && y0 == y1)
            break;
        const int doubled = 2 * error;
        if (doubled >= dy) {
            error += dy;
            x0 += sx;
        }
        if (doubled <= dx) {
            error += dx;
            y0 += sy;
        }
    }
}

void CDrawContext::antialiasedLine(double x0, double y0, double x1, double y1)
{
    // Wu's lines through pixel centres: straight lines on whole pixels stay crisp.
    const bool steep = std::abs(y1 - y0) > std::abs(x1 - x0);
    if (steep) {
        std::swap(x0, y0);
        std::swap(x1, y1);
    }
    if (x0 > x1) {
        std::swap(x0, x1);
        std::swap(y0, y1);
    }
    const double gradient = x1 == x0 ? 0.0 : (y1 - y0) / (x1 - x0);
    const int first = static_cast<int>(std::lround(x0));
    const int last = static_cast<int>(std::lround(x1));
    for (int x = first; x <= last; ++x) {
        const double y = y0 + gradient * (x - x0);
        const double base = std::floor(y);
        // Splits coverage between the two rows the line passes through. For y = 2.25, upper is 64,
        // so row 2 gets 191 and row 3 gets 64. A whole y gives 0, and only one pixel is touched.
        const auto upper = static_cast<uint32_t>(std::lround((y - base) * 255.0));
        const int iy = static_cast<int>(base);
        if (steep) {
            stamp(iy, x, frameColor, 255 - upper);
            if (upper)
                stamp(iy + 1, x, frameColor, upper);
        } else {
            stamp(x, iy, frameColor, 255 - upper);
            if (upper)
                stamp(x, iy + 1, frameColor, upper);
        }
    }
}

void CDrawContext::lineTo(const CPoint& point)
{
    drawLine(penPosition, point);
    penPosition = point;
}

void CDrawContext::drawLine(const CPoint& start, const CPoint& end)
{
    dashPhase = 0;
    // setLineWidth keeps the width at 1 or above, so smoothing applies only at width exactly 1.
    // Wider lines stamp squares along the integer path.
    if (drawMode == kAntiAliasing && lineWidth <= 1)
        antialiasedLine(std::floor(start.x), std::floor(start.y), std::floor(end.x), std::floor(end.y));
    else
        aliasedLine(toPixel(start.x), toPixel(start.y), toPixel(end.x), toPixel(end.y));
}

void CDrawContext::drawPoint(const CPoint& point, const CColor& color)
{
    plot(toPixel(point.x), toPixel(point.y), color);
}

void CDrawContext::drawRect(const CRect& rect, CDrawStyle style)
{
    const int left = toPixel(rect.left);
    const int top = toPixel(rect.top);
    const int right = toPixel(rect.right);
    const int bottom = toPixel(rect.bottom);
    if (right <= left || bottom <= top)
        return;
    if (style != kDrawStroked) {
        for (int y = std::max(top, clip[1]); y < std::min(bottom, clip[3]); ++y) {
            for (int x = std::max(left, clip[0]); x < std::min(right, clip[2]); ++x)
                plot(x, y, fillColor);
        }
    }
    if (style != kDrawFilled) {
        // The four edges share no pixels. For (0, 0, 4, 3), the top covers x 0 to 3, the right y 1
        // to 2, the bottom x 2 down to 0, and the left only (0, 1). A translucent frame is
        // therefore never blended twice at a corner.
        aliasedLine(left, top, right - 1, top);
        aliasedLine(right - 1, top + 1, right - 1, bottom - 1);
        if (bottom - 1 > top)
            aliasedLine(right - 2, bottom - 1, left, bottom - 1);
        if (right - 1 > left)
            aliasedLine(left, bottom - 2, left, top + 1);
    }
}

double CDrawContext::fontSize() const
{
    return font && font->getSize() > 0 ? font->getSize() : 12.0;
}

void CDrawContext::drawUnderline(double x, double baseline, double width)
{
    const int y = static_cast<int>(std::lround(baseline)) + std::max(1, static_cast<int>(std::lround(fontSize() / 10)));
    const int x0 = static_cast<int>(std::lround(x));
    const int x1 = static_cast<int>(std::lround(x + width));
    for (int px = x0; px < x1; ++px)
        plot(px, y, fontColor);
}

void CDrawContext::drawString(const char* text, const CRect& rect, CHoriTxtAlign align, bool antialias)
{
    if (!text || !*text)
        return;
    const FontRasterizer& fonts = FontRasterizer::instance();
    const double size = fontSize();
    const double width = fonts.textWidth(text, size);
    double x = rect.left;
    if (align == kCenterText)
        x = rect.left + (rect.getWidth() - width) / 2;
    else if (align == kRightText)
        x = rect.right - width;
    x = std::round(x);
    const double ascent = fonts.ascent(size);
    const double boxHeight = ascent + fonts.descent(size);
    // Centres the box formed by ascent plus descent. With ascent 11, descent 3, top 0 and height
    // 20, the baseline is 3 + 11 = 14.
    const double baseline = std::round(rect.top + (rect.getHeight() - boxHeight) / 2 + ascent);
    // The clip narrows to the rectangle inside the current clip for this call only, so text wider
    // than its rectangle is cut at the rectangle's edges.
    const CRect savedClip = clipRect;
    CRect textClip = rect;
    setClipRect(textClip.bound(savedClip));
    drawString(text, CPoint(x, baseline), antialias);
    setClipRect(savedClip);
}

void CDrawContext::drawString(const char* text, const CPoint& baselineStart, bool antialias)
{
    if (!text || !*text)
        return;
    const FontRasterizer& fonts = FontRasterizer::instance();
    const double size = fontSize();
    CColor color = fontColor;
    // The rasterizer bypasses plot, so global alpha is folded into the colour here; alpha 255 at
    // global 0.5 becomes 128. The underline goes through plot and uses the unscaled colour.
    color.alpha = static_cast<uint8_t>(color.alpha * scaledAlpha(globalAlpha) / 255);
    fonts.drawText(target, text, baselineStart.x, baselineStart.y, size, color, antialias, clip);
    if (font && (font->getStyle() & kUnderlineFace))
        drawUnderline(baselineStart.x, baselineStart.y, fonts.textWidth(text, size));
}

CCoord CDrawContext::getStringWidth(const char* text) const
{
    return text ? FontRasterizer::instance().textWidth(text, fontSize()) : 0;
}

void CDrawContext::drawBitmap(CBitmap* bitmap, const CRect& rect, const CPoint& offset, float alpha)
{
    if (!bitmap || !bitmap->isLoaded())
        return;
    const PixelImage& source = bitmap->pixels();
    const int left = toPixel(rect.left);
    const int top = toPixel(rect.top);
    const int right = toPixel(rect.right);
    const int bottom = toPixel(rect.bottom);
    const int offsetX = toPixel(offset.x);
    const int offsetY = toPixel(offset.y);
    // The two alphas multiply, so 0.5 and 0.5 give opacity 64. A result of 0 skips the copy
    // entirely.
    const uint32_t opacity = scaledAlpha(alpha * globalAlpha);
    if (opacity == 0)
        return;
    for (int y = std::max(top, clip[1]); y < std::min(bottom, clip[3]); ++y) {
        // Maps by translation only, with no scaling. With rect left 10 and offset x 5, target
        // column 10 reads source column 5. Positions outside the source leave the target
        // unchanged.
        const int sy = offsetY + (y - top);
        if (sy < 0 || sy >= source.height)
            continue;
        for (int x = std::max(left, clip[0]); x < std::min(right, clip[2]); ++x) {
            const int sx = offsetX + (x - left);
            if (sx < 0 || sx >= source.width)
                continue;
            const uint8_t* p = source.at(sx, sy);
            blendPixel(target.at(x, y), CColor{p[0], p[1], p[2], p[3]}, opacity);
        }
    }
}
