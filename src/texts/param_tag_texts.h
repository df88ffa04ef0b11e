// The name of every ParamTag declaration as a text, in declaration order: the default hint
// names an unexplained tag by it. The alias kAbout has its own entry, "kAbout = kZeqNimbar",
// so entry i names tag i up to kZeqNimbar and tag i - 1 after it. Preset strip tags have none.
#pragma once

#include "model/param_tag.h"

inline constexpr int kNumParamTagTexts = kAllParams + 2;

extern const char* const kParamTagTexts[kNumParamTagTexts];
