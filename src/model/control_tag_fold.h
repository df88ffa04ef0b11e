// The parameter an editor control stands for: the bars, the arrow buttons and the LFO ratio fold
// onto their parameter; every other tag (the zoom range buttons among them) stands for itself.
// Learning a controller, the edit under way and the controls' writes all fold alike.
#pragma once

#include <cstdint>

int32_t foldControlTag(int32_t tag);
