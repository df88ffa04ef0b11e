// A rectangle in frame pixels: left/top inside, right/bottom the first coordinates outside.
#pragma once

#include <algorithm>

#include "cpoint.h"

struct CRect {
    CCoord left = 0;
    CCoord top = 0;
    CCoord right = 0;
    CCoord bottom = 0;

    constexpr CRect() = default;
    constexpr CRect(CCoord l, CCoord t, CCoord r, CCoord b) : left(l), top(t), right(r), bottom(b) {}
    constexpr CRect(const CPoint& origin, CCoord width, CCoord height)
        : left(origin.x), top(origin.y), right(origin.x + width), bottom(origin.y + height)
    {
    }

    CCoord getWidth() const { return right - left; }
    CCoord getHeight() const { return bottom - top; }
    CPoint getTopLeft() const { return {left, top}; }
    bool isEmpty() const { return right <= left || bottom <= top; }

    CRect& offset(CCoord dx, CCoord dy)
    {
        left += dx;
        right += dx;
        top += dy;
        bottom += dy;
        return *this;
    }
    CRect& inset(CCoord dx, CCoord dy)
    {
        left += dx;
        right -= dx;
        top += dy;
        bottom -= dy;
        return *this;
    }
    CRect& moveTo(CCoord x, CCoord y) { return offset(x - left, y - top); }

    // Left and top edges inside, right and bottom outside.
    bool pointInside(const CPoint& p) const { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }
    // Strict comparisons, so rectangles that only touch do not overlap: (0, 0, 10, 10) and (10, 0,
    // 20, 10) give false.
    bool rectOverlap(const CRect& other) const
    {
        return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
    }
    // Intersection in place. When the rectangles are disjoint, right and bottom are pulled up to
    // left and top, so the result is empty rather than negative: (0, 0, 10, 10) bounded by (20,
    // 20, 30, 30) gives (20, 20, 20, 20).
    CRect& bound(const CRect& other)
    {
        left = std::max(left, other.left);
        top = std::max(top, other.top);
        right = std::max(left, std::min(right, other.right));
        bottom = std::max(top, std::min(bottom, other.bottom));
        return *this;
    }
    // Empty rectangles add nothing, so a zero-size rectangle at the origin does not stretch the
    // union toward it.
    CRect& unite(const CRect& other)
    {
        if (other.isEmpty())
            return *this;
        if (isEmpty())
            return *this = other;
        left = std::min(left, other.left);
        top = std::min(top, other.top);
        right = std::max(right, other.right);
        bottom = std::max(bottom, other.bottom);
        return *this;
    }

    constexpr bool operator==(const CRect&) const = default;
};

// Unlike pointInside, right and bottom count as inside: (10, 10) is inside (0, 0, 10, 10) here but
// not for pointInside.
inline bool CPoint::isInside(const CRect& rect) const
{
    return x >= rect.left && x <= rect.right && y >= rect.top && y <= rect.bottom;
}
