// What a control tells the editor: value changes, modifier presses (offered before the
// control sees them), the edit brackets and tag changes.
#pragma once

#include <cstdint>

#include "cbutton_state.h"

class CControl;

class CControlListener {
public:
    virtual ~CControlListener() = default;
    virtual void valueChanged(CControl* control) = 0;
    // Non-zero consumes the press; zero lets it reach the control.
    virtual int32_t controlModifierClicked(CControl*, CButtonState) { return 0; }
    virtual void controlBeginEdit(CControl*) {}
    virtual void controlEndEdit(CControl*) {}
    virtual void controlTagWillChange(CControl*) {}
    virtual void controlTagDidChange(CControl*) {}
};
