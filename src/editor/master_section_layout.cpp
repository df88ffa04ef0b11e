// The master section and reverb.
#include "layout_context.h"

void layoutMasterSection(LayoutContext&) {}
