/*
 * Builds the delay-time bar on the painting bar. The bar length passed down is the control's width
 * minus both margins. Drawing always uses the construction rectangle, and a drag measures the
 * pointer from the end of the left margin. Ctrl+Alt-click is turned into Ctrl-click before the
 * base decides whether to restore the default.
 */
#include "margin_bar_knob.h"

namespace {

constexpr float kDelayWheelIncrement = 0.01f;

}  // namespace

CFocusHorizintalKnob::CFocusHorizintalKnob(const CRect& rect, CNewControlListener* owner, int32_t controlTag,
                                           int32_t frames, int32_t frameHeight, CBitmap* strip,
                                           const CPoint& stripOffset, int32_t inactiveMargin, CRect group)
    : CPaintingBarKnob(rect, owner, controlTag, frames, frameHeight, strip, stripOffset, Axis::horizontal,
                       static_cast<int32_t>(rect.getWidth() - 2 * inactiveMargin), group),
      creationRect(rect),
      margin(inactiveMargin)
{
    setWheelInc(kDelayWheelIncrement);
}

void CFocusHorizintalKnob::draw(CDrawContext* context)
{
    drawFrameInto(context, creationRect);
}

bool CFocusHorizintalKnob::checkDefaultValue(CButtonState buttons)
{
    // Only this exact button set is remapped; every other state goes to the base unchanged.
    if (buttons == (kLButton | kControl | kAlt))
        return CPaintingBarKnob::checkDefaultValue(kLButton | kControl);
    return CPaintingBarKnob::checkDefaultValue(buttons);
}

bool CFocusHorizintalKnob::onWheel(const CPoint& where, const float& distance, const CButtonState& buttons)
{
    const bool taken = CPaintingBarKnob::onWheel(where, distance, buttons);
    // The idle work runs whether or not the base took the wheel event.
    doIdleStuff();
    return taken;
}

void CFocusHorizintalKnob::startDrag(const CButtonState& buttons)
{
    CPaintingBarKnob::startDrag(buttons);
    // This is set after the base's startDrag has run. With left 100 and margin 10 the origin is
    // 100 + 10 - 1 = 109, one pixel before the margin ends.
    barOrigin = static_cast<int32_t>(margin + creationRect.left - 1);
}
