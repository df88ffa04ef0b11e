// The base of the bar knobs: a strip of bars at rising lengths where the pointer's position along
// the bar sets the value directly, not a relative drag. It keeps the bar's geometry and the drag's
// fine anchor, draws the frame at or below the value, and runs the press: a click that ends the
// gesture at once, or the start of a drag that each bar carries on in its own way.
#pragma once

#include "cnew_control_listener.h"
#include "gui/controls/cknob.h"

class CNewKnob : public CKnob {
public:
    void draw(CDrawContext* context) override;
    CMouseEventResult onMouseDown(CPoint& where, const CButtonState& buttons) override;
    CMouseEventResult onMouseEntered(CPoint& where, const CButtonState& buttons) override;
    CMouseEventResult onMouseExited(CPoint& where, const CButtonState& buttons) override;
    // Shows a value from the effect; never reports it back.
    virtual void updateValue(float newValue);

protected:
    // Vertical bars show 1 at the top, horizontal ones 1 at the right.
    enum class Axis { vertical, horizontal };

    // barLength is the bar's active length in whole pixels.
    CNewKnob(const CRect& size, CNewControlListener* listener, int32_t tag, int32_t subPixmaps,
             int32_t heightOfOneImage, CBitmap* background, const CPoint& offset, Axis axis, int32_t barLength);

    // The clicks that end the gesture inside the press's bracket: exactly Left+Ctrl restores the
    // default.
    virtual bool endsGestureAtPress(const CButtonState& buttons);
    // Anchors a drag at the press; the pointer is measured from the pixel before the bar's start.
    virtual void startDrag(const CButtonState& buttons);
    // False for a move without the left button or at the point last handled, which do nothing;
    // otherwise the point is remembered.
    bool takesMove(const CPoint& where, const CButtonState& buttons);
    // The value the pointer shows along the bar, finer around the anchor with Shift (by the zoom
    // factor), held to min..max.
    float pointerValue(const CPoint& where, const CButtonState& buttons);
    // The frame at or below the value, never outside the strip.
    void drawFrameInto(CDrawContext* context, const CRect& where);

    int32_t dragButtons = 0;
    float startValue = 0.0f;
    int32_t barOrigin = 0;
    int32_t subPixmaps;
    int32_t heightOfOneImage;
    int32_t barLength;

private:
    Axis axis;
};
