// The rotary knobs: one frame of a vertical strip chosen by the value, a linear drag over
// 250 pixels (ten times finer with Shift), a wheel in 1/24 steps and a Ctrl-click or double-click
// that restores the default. The width knob lives here too because it differs only in what that
// click restores: the next of a few stored values.
#pragma once

#include "cnew_control_listener.h"
#include "gui/controls/canim_knob.h"

class CAnimKnob3 : public CAnimKnob {
public:
    CAnimKnob3(const CRect& size, CNewControlListener* listener, int32_t tag, int32_t subPixmaps,
               int32_t heightOfOneImage, CBitmap* background, const CPoint& offset = CPoint());

    void draw(CDrawContext* context) override;
    CMouseEventResult onMouseDown(CPoint& where, const CButtonState& buttons) override;
    CMouseEventResult onMouseUp(CPoint& where, const CButtonState& buttons) override;
    CMouseEventResult onMouseMoved(CPoint& where, const CButtonState& buttons) override;
    bool onWheel(const CPoint& where, const float& distance, const CButtonState& buttons) override;
    using CAnimKnob::onWheel;
    CMouseEventResult onMouseEntered(CPoint& where, const CButtonState& buttons) override;
    CMouseEventResult onMouseExited(CPoint& where, const CButtonState& buttons) override;

    virtual void setDragScale(float scale) { dragScale = scale; }
    virtual void setFineFactor(float factor) { fineFactor = factor; }
    virtual void setFineMode(bool state) { fineMode = state; }
    virtual bool isFineMode() const { return fineMode; }
    // The value on the frame grid, or on a grid fineFactor times finer in fine mode.
    virtual float getQuantizedValue() const;
    virtual void setWheelStep(float step) { wheelStep = step; }
    virtual void setFineWheelFactor(float factor) { fineWheelFactor = factor; }
    virtual bool isTracking() const { return tracking; }

protected:
    // Ends a press at once with the given value, inside the bracket the press opened.
    CMouseEventResult restoreAtPress(float restored);
    // Range and speed for the buttons held: Shift makes the drag fineFactor times longer.
    void computeDrag(const CButtonState& buttons);

    float wheelStep = 1.0f / 24.0f;
    float fineWheelFactor = 0.25f;
    float entryValue = 0.0f;
    int32_t dragButtons = 0;
    CPoint pressPoint;
    float dragRange = 0.0f;
    float valuePerPixel = 0.0f;
    float dragScale = 0.25f;
    float fineFactor = 10.0f;
    bool fineMode = false;
    bool tracking = false;
};

// The tap-width knob: Ctrl-click and double-click step through the stored values in turn,
// whatever the current value.
class CAnimKnob3_5 : public CAnimKnob3 {
public:
    using CAnimKnob3::CAnimKnob3;

    CMouseEventResult onMouseDown(CPoint& where, const CButtonState& buttons) override;
    // Stores a value at index 0..4 and makes it the last one of the cycle; other indices are ignored.
    virtual void setCycleValue(float cycleValue, uint32_t index);
    virtual float nextCycleValue();

protected:
    static constexpr uint32_t kCycleSize = 5;
    float cycleValues[kCycleSize] = {};
    uint8_t cycleCount = 0;
    uint8_t cycleIndex = 0;
};
