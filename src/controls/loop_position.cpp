/*
 * Stepping arithmetic on an index that runs from 0 to maxIndex. hold clamps the index after drag
 * and wheel, while click wraps it instead. The drag is measured from dragStart, which moves only
 * when a step is taken, and clickPending records whether the press can still count as a click.
 */
#include "loop_position.h"

#include <algorithm>
#include <cmath>

float LoopPosition::value() const
{
    // Example: index 2 with maxIndex 4 gives 0.5; with maxIndex 0, index 0 gives 0.
    return static_cast<float>(index) / static_cast<float>(std::max(maxIndex, 1));
}

void LoopPosition::hold()
{
    index = std::max(0, std::min(index, maxIndex));
}

void LoopPosition::press(const CPoint& where)
{
    dragStart = where;
    clickPending = true;
}

void LoopPosition::drag(const CPoint& where, float threshold)
{
    // Right or up counts forward, left or down back.
    const float moved = (static_cast<float>(where.x) - static_cast<float>(dragStart.x)) +
                        (static_cast<float>(dragStart.y) - static_cast<float>(where.y));
    if (moved < -threshold) {
        --index;
        dragStart = where;
    } else if (moved > threshold) {
        ++index;
        dragStart = where;
    }
    hold();
    // Measured from the last step point, so a press that drifts more than 3 pixels is no longer
    // treated as a click.
    if (std::fabs(moved) > 3.0f)
        clickPending = false;
}

void LoopPosition::click(const CPoint& where, const CRect& view)
{
    clickPending = false;
    // Example: a view at left 0 with width 41 has its middle at trunc(20.5) = 20, so x = 20 steps
    // back and x = 21 steps forward.
    const double middle = std::trunc(view.left + view.getWidth() * 0.5);
    index += where.x <= middle ? -1 : 1;
    if (index > maxIndex)
        index = 0;
    else if (index < 0)
        index = std::max(maxIndex, 0);
}

void LoopPosition::wheel(float distance)
{
    if (distance > 0.1f)
        ++index;
    else if (distance < -0.1f)
        --index;
    hold();
}
