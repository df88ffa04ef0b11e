// A two-state button: a left press toggles between minimum and maximum. Style 1 reports
// before the editor's idle work, style 0 after it. The strip's lower half shows "on".
#pragma once

#include "gui/core/ccontrol.h"

class COnOffButton : public CControl {
public:
    enum Style : int32_t { kPreListenerUpdate = 0, kPostListenerUpdate = 1 };

    COnOffButton(const CRect& size, CControlListener* listener, int32_t tag, CBitmap* background,
                 int32_t style = kPreListenerUpdate);

    void draw(CDrawContext* context) override;
    CMouseEventResult onMouseDown(CPoint& where, const CButtonState& buttons) override;
    // Return without modifiers toggles inside one edit bracket.
    int32_t onKeyDown(VstKeyCode& keyCode) override;

    virtual int32_t getStyle() const { return style; }
    virtual void setStyle(int32_t newStyle) { style = newStyle; }

    CLASS_METHODS(COnOffButton, CControl)

protected:
    void reportToggle();
    int32_t style;
};
