// What the central display says about the hovered control while MIDI learn is on: which
// controller drives its parameter, or that none can.
#pragma once

#include <cstdint>

#include "editor_link/effect_for_editor.h"
#include "editor/frame/product_controls.h"

// Writes both text lines (each only while it exists); tag -1 means no control.
void showMidiInfo(ProductControls& controls, EffectForEditor& effect, int32_t tag);
