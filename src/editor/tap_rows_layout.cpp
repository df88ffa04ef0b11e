// The eight tap rows.
#include "layout_context.h"

void layoutTapRows(LayoutContext&) {}
