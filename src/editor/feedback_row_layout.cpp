// The master feedback row and the panic button.
#include "layout_context.h"

void layoutFeedbackRow(LayoutContext&) {}
