// The vertical bars of the edit pages' bar graph: 1 at the top, 0 at the bottom, painted across
// their group. The width page's bar lives here too because it differs only in what its Ctrl-click
// gives: the next of a few stored values instead of the default.
#pragma once

#include "painting_bar_knob.h"

class CBarAnimKnob : public CPaintingBarKnob {
public:
    CBarAnimKnob(const CRect& size, CNewControlListener* listener, int32_t tag, int32_t subPixmaps,
                 int32_t heightOfOneImage, CBitmap* background, const CPoint& offset, CRect groupRect);
};

// Ctrl-click steps through the stored values in turn, whatever the current value; it never
// restores the default.
class CBarAnimKnobValue : public CBarAnimKnob {
public:
    using CBarAnimKnob::CBarAnimKnob;

    // Stores a value at index 0..4 and makes it the last one of the cycle; other indices are ignored.
    virtual void setCycleValue(float cycleValue, uint32_t index);
    virtual float nextCycleValue();

protected:
    bool endsGestureAtPress(const CButtonState& buttons) override;

    static constexpr uint32_t kCycleSize = 5;
    float cycleValues[kCycleSize] = {};
    uint8_t cycleCount = 0;
    uint8_t cycleIndex = 0;
};
