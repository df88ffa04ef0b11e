// What a user's gesture on one of the product's controls does: while MIDI learn is on it names
// the parameter to learn; otherwise it writes the control's value to its parameter (the bars and
// arrows stand for theirs), lets linked taps follow, or runs the control's action. Every report
// ends by showing the control's value and description in the central display.
//
// Linked taps follow a tap whose own link is on: the knob families by the same change (with
// exactly left button + Shift, to the same value), the switch families to the same value; Alt
// keeps them where they are. Delay sliders in TIME mode keep the linked delays' proportions.
#pragma once

#include <cstdint>

#include "control_actions.h"
#include "control_event_context.h"

class CControl;

class ControlEvents {
public:
    explicit ControlEvents(const ControlEventContext& context) : c(context), actions(context) {}

    // A product control's report, on the GUI thread while the window is open. Tags of the preset
    // strip, the logo and the display-only views do nothing here.
    void valueChanged(CControl& control);

private:
    // The mouse buttons and modifier keys of the gesture that reports (Ctrl-click steps back).
    int32_t buttonState() const;
    void learn(int32_t tag);
    // Answers false when the report ends without the common ending.
    bool dispatch(int32_t tag, float value, int32_t buttons);
    // The tempo's drag area: no write while the host's tempo rules (SYNC).
    void tempoDragArea(float value);
    void tapFamily(int32_t tag, float value, int32_t buttons);
    void delaySlider(int32_t tag, float value, int32_t buttons);
    void panPair(int32_t tag, float value);
    void bar(int32_t tag, float value);
    void commonEnding(int32_t tag);

    ControlEventContext c;
    ControlActions actions;
};
