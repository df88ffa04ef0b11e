// The texts of the host parameters, one row per family: a single parameter, or a per-tap family
// of eight tags whose digit stands for the tap. A parameter's name, label, value text and hint
// all come from its family's row.
#pragma once

#include <cstdint>
#include <string_view>

#include "display_functions.h"
#include "model/param_tag.h"

// The members of a per-tap family, as the tag list declares them.
inline constexpr int32_t kTapsPerFamily = kDelayTimeTap7 - kDelayTimeTap0 + 1;

struct ParameterFamilyTexts {
    int32_t first;  // the family's first tag
    int32_t size;   // 1, or kTapsPerFamily
    // A per-tap family's name has "%d" where the tap number 1..8 goes.
    const char* name;
    const char* label;
    DisplayFunction display;
    const char* hint;
    // One member may keep an older spelling of its name: its tap number 1..8 (0 for none) and name.
    int32_t irregularTap = 0;
    const char* irregularName = nullptr;
};

// The row of a host parameter, or null for a tag outside 0..kNumParams - 1.
const ParameterFamilyTexts* parameterFamilyTexts(int32_t tag);
// The name of a host parameter as hosts know it; the empty text outside the parameters.
std::string_view parameterMemberName(int32_t tag);
