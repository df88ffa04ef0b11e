// Where a line of text sits across its rectangle: the renderer draws by it, text controls and
// their native edit boxes keep it.
#pragma once

#include <cstdint>

enum CHoriTxtAlign : int32_t { kLeftText = 0, kCenterText, kRightText };
