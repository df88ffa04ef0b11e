// Where a loop selector stands among its items, and the steps both selectors take: a drag that
// moves one item per threshold without wrapping, a click on the left or right half that wraps,
// and a wheel notch that stops at the ends.
#pragma once

#include <cstdint>

#include "gui/image/crect.h"

struct LoopPosition {
    explicit LoopPosition(int32_t lastIndex) : maxIndex(lastIndex) {}

    // index / maxIndex, a maxIndex below 1 counted as 1.
    float value() const;
    void hold();
    // A press starts a possible click at the pointer.
    void press(const CPoint& where);
    // At most one item per move; a move of more than 3 pixels is no click any more.
    void drag(const CPoint& where, float threshold);
    // A release at or left of the middle steps back, right of it forward, wrapping at the ends.
    void click(const CPoint& where, const CRect& view);
    // Notches smaller than 0.1 change nothing.
    void wheel(float distance);

    int32_t index = 0;
    int32_t maxIndex;
    CPoint dragStart;
    bool clickPending = false;
};
