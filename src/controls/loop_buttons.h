// Buttons that step through a few states, one per click. They live together because the
// feedback-mode button is the plain one whose value is the raw mode instead of a fraction.
#pragma once

#include "cnew_control_listener.h"
#include "gui/core/ccontrol.h"

// A left press steps forward, wrapping; exactly the left button with Ctrl steps back. Each step
// is reported inside its own bracket. The strip holds one frame per state, stacked vertically.
class CLoopButton : public CControl {
public:
    CLoopButton(const CRect& size, CNewControlListener* listener, int32_t tag, CBitmap* background, int32_t count);

    void draw(CDrawContext* context) override;
    CMouseEventResult onMouseDown(CPoint& where, const CButtonState& buttons) override;
    CMouseEventResult onMouseEntered(CPoint& where, const CButtonState& buttons) override;
    CMouseEventResult onMouseExited(CPoint& where, const CButtonState& buttons) override;
    // Shows a value from the effect (0..1 over the states); never reports it back.
    virtual void updateValue(float newValue);

    CLASS_METHODS(CLoopButton, CControl)

protected:
    // Moves the step as the press asks; false when the press is not the button's.
    bool stepByPress(const CButtonState& buttons);
    CMouseEventResult reportStep();

    int32_t count;
    int32_t step = 0;
};

// The master-feedback mode: three states whose value is the mode itself, 0, 1 or 2.
class CLoopButtonFB : public CLoopButton {
public:
    CLoopButtonFB(const CRect& size, CNewControlListener* listener, int32_t tag, CBitmap* background);

    CMouseEventResult onMouseDown(CPoint& where, const CButtonState& buttons) override;
    // Takes the raw mode: 0 or less is 0, up to 1 is 1, above 1 is 2.
    void updateValue(float newValue) override;

    // A copy keeps reporting raw modes; the class names stay the plain button's.
    CBaseObject* newCopy() const override { return new CLoopButtonFB(*this); }

private:
    static constexpr int32_t kModes = 3;
};
