// A tap solo made in the editor: which taps were on before it, so that ending it can switch them
// back. The control events start and end a solo; a tap switched on from anywhere else ends it
// without restoring anything, since the user has taken the taps in hand.
#pragma once

#include "product_controls.h"

struct TapSoloState {
    bool tapsSoloed = false;
    // Each tap's on/off engine value when the solo began.
    float savedTapStates[kTaps] = {};
};
