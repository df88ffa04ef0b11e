// The modulation section.
#include "layout_context.h"

void layoutModulationSection(LayoutContext&) {}
