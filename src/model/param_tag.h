// Every integer the effect and its editor address a parameter or control by: host parameters
// 0..215, then editor control tags, ghost setters and engine read-outs up to kAllParams.
#pragma once

#include <cstdint>

#include "param_tag_list.h"

#define ZEQ_DECLARE_TAG(name) name,
#define ZEQ_DECLARE_ALIAS(name, target) name = target,

enum ParamTag : int32_t { ZEQ_PARAM_TAGS(ZEQ_DECLARE_TAG, ZEQ_DECLARE_ALIAS) };

#undef ZEQ_DECLARE_TAG
#undef ZEQ_DECLARE_ALIAS

static_assert(kNumParams == 216);
static_assert(kZeqNimbar == 358 && kAbout == kZeqNimbar && kAmtPostTap0Ghost == 359);
static_assert(kAllParams == 428);

// The preset strip's controls continue after kAllParams; 442, 443 and 452 are unused.
enum PresetStripTag : int32_t {
    kPresetName = 429,
    kPresetPrevNext = 430,
    kLoadBank = 431,
    kSaveBank = 432,
    kLoadPreset = 433,
    kSavePreset = 434,
    kMIDIShowCC = 435,
    kMIDILearn = 436,
    kMIDILoadFile = 437,
    kMIDISaveFile = 438,
    kMIDISaveDefault = 439,
    kMIDIForget = 440,
    kMIDIChannel = 441,
    kPresetMenu = 444,
    kDefaultBank = 445,
    kDefaultPreset = 446,
    kSaveMemoA = 447,
    kSaveMemoB = 448,
    kRecallMemoA = 449,
    kRecallMemoB = 450,
    kManual = 451,
    kHintDisplay = 453,
    kHintsOnOff = 454,
};

// Every tag above, parameter and preset strip: the last strip tag is the last of all.
inline constexpr int32_t kTagCount = kHintsOnOff + 1;
