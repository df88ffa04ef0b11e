#include "bar_knob_base.h"

#include <algorithm>
#include <cmath>

#include "gui/image/cbitmap.h"
#include "hover_protocol.h"

namespace {

constexpr float kBarWheelIncrement = 0.05f;

}  // namespace

CNewKnob::CNewKnob(const CRect& rect, CNewControlListener* owner, int32_t controlTag, int32_t frames,
                   int32_t frameHeight, CBitmap* strip, const CPoint& stripOffset, Axis barAxis, int32_t length)
    : CKnob(rect, owner, controlTag, strip, nullptr, stripOffset),
      subPixmaps(frames),
      heightOfOneImage(frameHeight),
      // A bar without length would divide the pointer's distance by zero.
      barLength(std::max(length, 1)),
      axis(barAxis)
{
    setWheelInc(kBarWheelIncrement);
}

void CNewKnob::draw(CDrawContext* context)
{
    drawFrameInto(context, size);
}

void CNewKnob::drawFrameInto(CDrawContext* context, const CRect& where)
{
    if (background) {
        int64_t frameOffset = 0;
        // NaN and negative values show the first frame; values above the range (written past the
        // setters) the last one, so no value reads outside the strip.
        if (value >= 0.0f && heightOfOneImage > 0 && subPixmaps > 1) {
            const auto span = static_cast<float>(subPixmaps - 1) * static_cast<float>(heightOfOneImage);
            const auto reach = static_cast<int64_t>(std::min(span * value, span));
            frameOffset = reach / heightOfOneImage * heightOfOneImage;
        }
        background->draw(context, where, CPoint(0, static_cast<CCoord>(frameOffset)), 1.0f);
    }
    setDirty(false);
}

bool CNewKnob::endsGestureAtPress(const CButtonState& buttons)
{
    return checkDefaultValue(buttons);
}

CMouseEventResult CNewKnob::onMouseDown(CPoint& where, const CButtonState& buttons)
{
    if (!(buttons & kLButton))
        return kMouseEventNotHandled;
    beginEdit();
    if (endsGestureAtPress(buttons)) {
        endEdit();
        return kMouseDownEventHandledButDontNeedMovedOrUpEvents;
    }
    startDrag(buttons);
    const CMouseEventResult result = onMouseMoved(where, buttons);
    // The frame passes an unhandled press on and sends this bar no release: the bracket ends here.
    if (result == kMouseEventNotHandled)
        endEdit();
    return result;
}

void CNewKnob::startDrag(const CButtonState& buttons)
{
    lastPoint = CPoint(-1, -1);
    dragButtons = buttons;
    startValue = value;
    barOrigin = static_cast<int32_t>(axis == Axis::vertical ? size.top - 1 : size.left - 1);
}

bool CNewKnob::takesMove(const CPoint& where, const CButtonState& buttons)
{
    if (!(buttons & kLButton) || where == lastPoint)
        return false;
    lastPoint = where;
    return true;
}

float CNewKnob::pointerValue(const CPoint& where, const CButtonState& buttons)
{
    // The anchor follows the value except while Shift stays held with the state recorded.
    if (buttons != dragButtons) {
        startValue = value;
        if (buttons & kShift)
            dragButtons = buttons;
    } else if (!(buttons & kShift)) {
        startValue = value;
    }
    const auto length = static_cast<float>(barLength);
    float pointed = axis == Axis::vertical ? 1.0f - static_cast<float>(where.y - barOrigin) / length
                                           : static_cast<float>(where.x - barOrigin) / length;
    if (buttons & kShift)
        pointed = startValue + (pointed - startValue) / zoomFactor;
    // A zoom factor of 0 would leave NaN, which the range's minimum stands in for.
    if (std::isnan(pointed))
        return getMin();
    return std::min(std::max(pointed, getMin()), getMax());
}

void CNewKnob::updateValue(float newValue)
{
    setValue(newValue, false);
}

CMouseEventResult CNewKnob::onMouseEntered(CPoint&, const CButtonState&)
{
    return reportHoverEntered(*this);
}

CMouseEventResult CNewKnob::onMouseExited(CPoint&, const CButtonState&)
{
    return reportHoverExited(*this);
}
