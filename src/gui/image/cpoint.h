// A point in frame pixels; the kit's coordinates are doubles.
#pragma once

#include <cstdint>

using CCoord = double;

struct CRect;

struct CPoint {
    CCoord x = 0;
    CCoord y = 0;

    constexpr CPoint() = default;
    constexpr CPoint(CCoord px, CCoord py) : x(px), y(py) {}

    CPoint& offset(CCoord dx, CCoord dy)
    {
        x += dx;
        y += dy;
        return *this;
    }
    // Edges included on all four sides.
    bool isInside(const CRect& rect) const;

    constexpr bool operator==(const CPoint&) const = default;
};
