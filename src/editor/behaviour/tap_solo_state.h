// A tap solo made with the right mouse button: the other taps were switched off and get their
// states back when the solo ends by another right click. The control handling starts and ends it;
// the window's refresh ends it without restoring when a tap is switched on meanwhile.
#pragma once

#include "editor/frame/product_controls.h"

struct TapSoloState {
    bool tapsSoloed = false;
    // The taps' on/off values when the solo began.
    float savedTapStates[kTaps] = {};
};
