// The module (plug-in DLL or program) that holds the kit's code, for window classes and
// resources.
#pragma once

#include <windows.h>

HINSTANCE kitModule();
