// Windows virtual keys as the kit's key codes, with the modifiers held now.
#pragma once

#include <windows.h>

#include "vst/vst_key_code.h"

VstKeyCode keyCodeOf(WPARAM virtualKey);
