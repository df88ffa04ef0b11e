// The row resets.
#include "layout_context.h"

void layoutRowResets(LayoutContext&) {}
