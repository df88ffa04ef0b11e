// The text lines, delay range, graph view and logo.
#include "layout_context.h"

void layoutTextLinesAndGraphs(LayoutContext&) {}
