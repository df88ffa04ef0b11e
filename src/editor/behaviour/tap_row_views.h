// The controls of one tap family, named by the family's first parameter: its eight controls in the
// tap rows and, for the families with an edit page, its eight bars. Changes that touch a whole
// family redraw them together.
#pragma once

#include <array>
#include <cstdint>

#include "editor/frame/product_controls.h"

class CControl;

using TapViews = std::array<CControl*, kTaps>;

// Empty entries for a family without such controls, and for a closed window.
TapViews tapRowControls(const ProductControls& controls, int32_t familyBase);
TapViews tapBars(const ProductControls& controls, int32_t familyBase);
// Redraws those of the views whose value changed since they were last drawn.
void redrawIfDirty(const TapViews& views);
