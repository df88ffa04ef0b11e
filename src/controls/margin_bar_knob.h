// A horizontal bar (0 at the left, 1 at the right) with an inactive margin at both ends, in a
// group of bars one above the other that a drag paints: the tap delay-time bars. Ctrl-click and
// Ctrl+Alt-click restore the default; the wheel moves it in finer steps than the other bars.
#pragma once

#include "painting_bar_knob.h"

class CFocusHorizintalKnob : public CPaintingBarKnob {
public:
    CFocusHorizintalKnob(const CRect& size, CNewControlListener* listener, int32_t tag, int32_t subPixmaps,
                         int32_t heightOfOneImage, CBitmap* background, const CPoint& offset, int32_t margin,
                         CRect groupRect);

    // Draws into the rectangle given at construction.
    void draw(CDrawContext* context) override;
    bool checkDefaultValue(CButtonState buttons) override;
    // The painting bars' wheel, then the editor's idle work.
    bool onWheel(const CPoint& where, const float& distance, const CButtonState& buttons) override;
    using CKnob::onWheel;

protected:
    // The pointer is measured from the end of the left margin.
    void startDrag(const CButtonState& buttons) override;

    CRect creationRect;
    int32_t margin;
};
