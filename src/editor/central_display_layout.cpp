// The central display.
#include "layout_context.h"

void layoutCentralDisplay(LayoutContext&) {}
