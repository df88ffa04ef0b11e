// Windows virtual keys as the kit's key codes, and back, from one table.
#pragma once

#include <windows.h>

#include "vst/vst_key_code.h"

// The kit's key code of a Windows virtual key, with the modifiers held now.
VstKeyCode keyCodeOf(WPARAM virtualKey);
// The Windows virtual key of one of the kit's named keys (VKEY_...); 0 for a key without one.
WPARAM virtualKeyOf(uint8_t kitKey);
