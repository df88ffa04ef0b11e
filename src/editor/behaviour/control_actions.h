// The reports that do more than write a control's value to its parameter: tap solo, the tap pad's
// mode, the LFO ratio steps, the delay range, the held arrows, the page arrows, MIDI learn and the
// MIDI map buttons, the graph view, PANIC and the row resets. Kick buttons report 1 on the press
// and 0 on the release; most actions run on the press only. Writes are plain (the host is not
// told) unless a user's setting of a parameter is meant, as for the tap switch and the arrows.
#pragma once

#include <cstdint>

#include "control_event_context.h"

class ControlActions {
public:
    explicit ControlActions(const ControlEventContext& context) : c(context) {}

    // Runs the action of tag, if it has one. buttons: the mouse buttons and modifier keys at the
    // report. Answers false when the report must end without refreshing the central display.
    bool run(int32_t tag, float value, int32_t buttons, uint32_t now);
    // Whether tag is one of this class's actions.
    static bool handles(int32_t tag);

private:
    void tapSwitch(int32_t tag, float value, int32_t buttons);
    void lfoRatioStep(int32_t tag, int32_t buttons);
    void delayRange(int32_t tag, float value);
    void turnPage(int32_t tag, float value);
    void midiMapButton(int32_t tag);
    void showGraphView(float value);
    void panic();
    void resetRow(int32_t tag);

    ControlEventContext c;
};
