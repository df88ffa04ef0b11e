#include "delay_graph.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <vector>

#include "gui/image/cbitmap.h"
#include "gui/image/cdraw_context.h"

namespace {

// Offsets of the grid lines from the view's left edge. They are fixed pixels of the 306-pixel
// graph: line k of n meets the stem of a tap at k/n of the span, the last one marks its end.
constexpr std::array<int32_t, 8> kEightLines{38, 74, 111, 147, 184, 221, 257, 294};
constexpr std::array<int32_t, 6> kSixLines{50, 99, 147, 196, 245, 294};
constexpr std::array<int32_t, 7> kSevenLines{43, 85, 127, 168, 210, 252, 294};
constexpr std::array<int32_t, 9> kNineLines{34, 66, 99, 131, 164, 196, 229, 261, 294};
constexpr std::array<int32_t, 10> kTenLines{30, 60, 89, 118, 147, 177, 206, 235, 265, 294};
constexpr std::array<int32_t, 11> kElevenLines{28, 54, 81, 107, 134, 161, 187, 214, 241, 267, 294};

// Ranges of 3, 5, 6, 7, 9, 10 and 11 bars are divided by their bars; every other range in eighths.
std::span<const int32_t> gridOffsets(int8_t zoom)
{
    switch (zoom) {
    case 9:
    case 12: return kSixLines;
    case 11:
    case 16: return kTenLines;
    case 13: return kSevenLines;
    case 15: return kNineLines;
    case 17: return kElevenLines;
    default: return kEightLines;
    }
}

constexpr int kGridTickLength = 5;
constexpr int kGridDotPitch = 6;

// Strokes of the numbers 1..8 inside the 9 x 10 box, from its top-left corner. A stroke of one
// point is a dot; a longer one is a polyline through its points.
using Stroke = std::vector<CPoint>;
const std::array<std::vector<Stroke>, 8> kTapNumberStrokes{{
    {{{4, 2}, {4, 8}}, {{3, 3}}, {{3, 8}, {6, 8}}},
    {{{2, 3}}, {{3, 2}, {6, 2}}, {{6, 3}}, {{6, 4}, {2, 8}, {7, 8}}},
    {{{2, 2}, {6, 2}, {4, 4}, {6, 6}, {6, 7}, {5, 8}, {3, 8}, {1, 6}}},
    {{{5, 8}, {5, 2}, {2, 5}, {2, 6}, {7, 6}}},
    {{{6, 2}, {2, 2}, {2, 4}, {5, 4}, {6, 5}, {6, 7}, {5, 8}, {3, 8}, {1, 6}}},
    {{{5, 2}, {4, 2}, {2, 4}, {2, 7}, {3, 8}, {5, 8}, {6, 7}, {6, 6}, {5, 5}, {2, 5}}},
    {{{2, 2}, {6, 2}, {6, 3}, {3, 6}, {3, 9}}},
    {{{6, 4}, {6, 3}, {5, 2}, {3, 2}, {2, 3}, {2, 4}, {3, 5}, {5, 5}, {6, 6}, {6, 7}, {5, 8}, {3, 8}, {2, 7}, {2, 5}}},
}};

// NaN passes both end tests, so it is caught first: converted to pixels it would be undefined.
float heldToUnit(float value)
{
    if (std::isnan(value) || value <= 0.0f)
        return 0.0f;
    return value >= 1.0f ? 1.0f : value;
}

void setColours(CDrawContext& context, const CColor& color)
{
    context.setFillColor(color);
    context.setFrameColor(color);
    context.setFontColor(color);
}

void drawColumn(CDrawContext& context, int32_t x, int32_t fromY, int32_t toY)
{
    context.moveTo(CPoint(x, fromY));
    context.lineTo(CPoint(x, toY));
}

}  // namespace

CDelayTimeVolume::CDelayTimeVolume(const CRect& rect, CNewControlListener* owner, int32_t controlTag,
                                   CBitmap* bitmap, int32_t frames, int8_t number)
    : CControl(rect, owner, controlTag, bitmap),
      tapNumber(number),
      frameCount(frames),
      frameHeight(static_cast<int32_t>(rect.bottom - rect.top)),
      left(static_cast<int32_t>(rect.left)),
      floorY(static_cast<int32_t>(rect.bottom - 3)),
      innerHeight(static_cast<int32_t>(floorY - rect.top)),
      travel(static_cast<int32_t>(rect.right - rect.left) - 13),
      baselineY(floorY),
      markerX(left),
      levelY(floorY)
{
}

void CDelayTimeVolume::setBackgroundFrame(int32_t frame)
{
    if (frame < 1 || frame > frameCount || !background)
        return;
    backgroundFrame = frame;
    backgroundOffset.y = (frame - 1) * static_cast<CCoord>(frameHeight);
}

void CDelayTimeVolume::setUnipolar(bool bottomBaseline)
{
    unipolar = bottomBaseline;
    const int32_t raise = unipolar ? 0 : innerHeight / 2;
    baselineY = static_cast<int32_t>(size.bottom - 1 - raise - baselineMargin);
}

void CDelayTimeVolume::setZoom(int8_t code)
{
    zoom = std::clamp<int8_t>(code, 1, 19);
}

void CDelayTimeVolume::setDelayPosition(float position)
{
    delayPosition = heldToUnit(position);
    markerX = left + static_cast<int32_t>(static_cast<float>(travel) * delayPosition + 0.5f);
    setDirty(true);
}

void CDelayTimeVolume::setLevel(float newLevel)
{
    level = heldToUnit(newLevel);
    levelY = floorY - static_cast<int32_t>(static_cast<float>(innerHeight) * level);
    setDirty(true);
}

void CDelayTimeVolume::setTapActive(float active)
{
    tapActive = active;
    setDirty(true);
}

void CDelayTimeVolume::setTapToFeedback(float toFeedback)
{
    tapToFeedback = toFeedback;
    setDirty(true);
}

void CDelayTimeVolume::draw(CDrawContext* context)
{
    // A full level's stem reaches one pixel above the view; whoever draws the graph, it keeps to
    // its own rectangle.
    const CRect outerClip = context->getClipRect();
    CRect clip = size;
    context->setClipRect(clip.bound(outerClip));

    setColours(*context, inkColor);
    if (background) {
        background->draw(context, size, backgroundOffset, 1.0f);
        drawTimeGrid(*context);
    }
    context->setLineWidth(1);
    setColours(*context, inkColor);
    drawMarker(*context);
    context->setDrawMode(kAliasing);
    context->setLineStyle(kLineSolid);
    setColours(*context, inkColor);
    drawLevelStem(*context);

    context->setClipRect(outerClip);
    setDirty(false);
}

void CDelayTimeVolume::drawTimeGrid(CDrawContext& context) const
{
    const auto gridBottomY = static_cast<int32_t>(size.bottom - 1);
    const auto gridTopY = static_cast<int32_t>(size.top);
    for (const int32_t offset : gridOffsets(zoom)) {
        const int32_t x = left + offset;
        drawColumn(context, x, gridBottomY, gridBottomY - kGridTickLength);
        for (int32_t y = gridBottomY - kGridTickLength; y >= gridTopY; y -= kGridDotPitch)
            context.drawPoint(CPoint(x, y), inkColor);
    }
}

void CDelayTimeVolume::drawMarker(CDrawContext& context) const
{
    const int32_t x = markerX;
    const int32_t b = baselineY;
    context.setDrawMode(kAliasing);
    if (tapActive == 0.0f)
        setColours(context, paperColor);
    context.drawRect(CRect(x + 3, b - 10, x + 12, b), kDrawFilledAndStroked);
    drawTapNumber(context);
    context.setDrawMode(kAliasing);
    context.moveTo(CPoint(x + 3, b));
    context.lineTo(CPoint(x + 3, b - 10));
    context.lineTo(CPoint(x + 12, b - 10));
    context.lineTo(CPoint(x + 12, b));
    context.lineTo(CPoint(x + 3, b));
}

void CDelayTimeVolume::drawTapNumber(CDrawContext& context) const
{
    context.setDrawMode(kAntiAliasing);
    const CColor glyphColor = tapActive != 0.0f ? paperColor : inkColor;
    setColours(context, glyphColor);
    if (tapNumber >= 1 && tapNumber <= 8) {
        const CPoint corner(markerX + 3, baselineY - 10);
        auto inBox = [&](const CPoint& p) { return CPoint(corner.x + p.x, corner.y + p.y); };
        for (const Stroke& stroke : kTapNumberStrokes[tapNumber - 1]) {
            if (stroke.size() == 1) {
                context.drawPoint(inBox(stroke.front()), glyphColor);
                continue;
            }
            context.moveTo(inBox(stroke.front()));
            for (size_t i = 1; i < stroke.size(); ++i)
                context.lineTo(inBox(stroke[i]));
        }
    }
    setColours(context, inkColor);
}

void CDelayTimeVolume::drawLevelStem(CDrawContext& context) const
{
    const int32_t x = markerX;
    const int32_t b = baselineY;
    const int32_t l = levelY;
    // A level below a middle baseline hangs from the row under it and ends one row lower.
    const bool hanging = l > b;
    const int32_t end = hanging ? l + 1 : l - 1;
    drawColumn(context, x, hanging ? b + 1 : b, end);
    if (tapToFeedback == 0.0f) {
        drawColumn(context, x + 1, b, end);
    } else {
        // Feeding the feedback path: a paper middle between ink ends.
        context.drawPoint(CPoint(x + 1, hanging ? b + 1 : b), inkColor);
        context.drawPoint(CPoint(x + 1, end), inkColor);
        setColours(context, paperColor);
        drawColumn(context, x + 1, hanging ? b + 2 : b, l);
        setColours(context, inkColor);
    }
    drawColumn(context, x + 2, b, end);
}
