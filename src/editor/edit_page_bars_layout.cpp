// The edit pages' tap switches and bars.
#include "layout_context.h"

void layoutEditPageBars(LayoutContext&) {}
