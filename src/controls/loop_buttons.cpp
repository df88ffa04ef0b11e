/*
 * Step buttons drawn from a vertical strip holding count frames. stepByPress moves step; each
 * onMouseDown turns step into a value, and reportStep sends that value inside a bracket and asks
 * for a redraw. CLoopButton's value is step / (count − 1); CLoopButtonFB's value is the step
 * itself, with the maximum set to 2. updateValue maps an outside value back to step without
 * reporting.
 */
#include "loop_buttons.h"

#include <algorithm>
#include <cmath>

#include "gui/image/cbitmap.h"
#include "hover_protocol.h"

CLoopButton::CLoopButton(const CRect& rect, CNewControlListener* owner, int32_t controlTag, CBitmap* strip,
                         int32_t states)
    : CControl(rect, owner, controlTag, strip), count(std::max(states, 1))
{
}

void CLoopButton::draw(CDrawContext* context)
{
    if (background) {
        // Example: a 120-pixel strip with 3 states puts step 2 at y = 80.
        const double top = std::trunc(background->getHeight() * step / count);
        background->draw(context, size, CPoint(0, top));
    }
    setDirty(false);
}

bool CLoopButton::stepByPress(const CButtonState& buttons)
{
    if (!(buttons & kLButton))
        return false;
    // The test is exact equality, so Ctrl together with another modifier steps forward, not back.
    if (buttons == (kLButton | kControl))
        step = step > 0 ? step - 1 : count - 1;
    else
        step = step + 1 < count ? step + 1 : 0;
    return true;
}

CMouseEventResult CLoopButton::reportStep()
{
    beginEdit();
    if (listener)
        listener->valueChanged(this);
    endEdit();
    invalid();
    // Lets the kit run its pending idle work straight after the report.
    doIdleStuff();
    return kMouseDownEventHandledButDontNeedMovedOrUpEvents;
}

CMouseEventResult CLoopButton::onMouseDown(CPoint&, const CButtonState& buttons)
{
    if (!stepByPress(buttons))
        return kMouseEventNotHandled;
    // Example: count 4 and step 2 give 2 / 3 ≈ 0.667; with a single state the value stays 0.
    value = count > 1 ? static_cast<float>(step) / static_cast<float>(count - 1) : 0.0f;
    return reportStep();
}

CMouseEventResult CLoopButton::onMouseEntered(CPoint&, const CButtonState&)
{
    return reportHoverEntered(*this);
}

CMouseEventResult CLoopButton::onMouseExited(CPoint&, const CButtonState&)
{
    return reportHoverExited(*this);
}

void CLoopButton::updateValue(float newValue)
{
    // NaN passes both end tests below and would become an undefined step.
    if (std::isnan(newValue) || newValue <= 0.0f) {
        value = 0.0f;
        step = 0;
    } else if (newValue >= 1.0f) {
        value = 1.0f;
        step = count - 1;
    } else {
        value = newValue;
        // Rounds to the nearest state: with count 4, 0.5 gives 3 × 0.5 + 0.5 = 2, so step 2; 0.1
        // gives 0.8, so step 0.
        step = static_cast<int32_t>(static_cast<float>(count - 1) * newValue + 0.5f);
    }
}

CLoopButtonFB::CLoopButtonFB(const CRect& rect, CNewControlListener* owner, int32_t controlTag, CBitmap* strip)
    : CLoopButton(rect, owner, controlTag, strip, kModes)
{
    // Raising the maximum to 2 lets the raw mode be the value, and it bounds updateValue below.
    setMax(static_cast<float>(kModes - 1));
}

CMouseEventResult CLoopButtonFB::onMouseDown(CPoint&, const CButtonState& buttons)
{
    if (!stepByPress(buttons))
        return kMouseEventNotHandled;
    value = static_cast<float>(step);
    return reportStep();
}

void CLoopButtonFB::updateValue(float newValue)
{
    if (std::isnan(newValue) || newValue <= 0.0f) {
        value = 0.0f;
        step = 0;
        return;
    }
    // The value is capped at 2, but step is chosen from the uncapped input, so 0.5 shows state 1
    // while value stays 0.5.
    value = std::min(newValue, getMax());
    step = newValue <= 1.0f ? 1 : 2;
}
