// A kit bitmap as a GDI bitmap (32-bit DIB section), e.g. for CreatePatternBrush. The caller
// owns the handle (DeleteObject).
#pragma once

#include <windows.h>

class CBitmap;

HBITMAP createHBitmap(const CBitmap& bitmap);
