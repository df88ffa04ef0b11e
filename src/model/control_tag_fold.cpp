#include "control_tag_fold.h"

#include "param_tag.h"

namespace {

struct FoldRange {
    int32_t first;
    int32_t last;
    int32_t parameter;  // of the first tag
    int32_t step;       // 1: one parameter per tag; 0: all tags stand for one parameter
};

// Editor controls that stand for another tag's parameter.
constexpr FoldRange kFolds[] = {
    {kNumMod, kDenomMod, kFreqMod, 0},  // the LFO ratio sets the rate
    {kGainTap0Display, kGainTap7Display, kGainTap0, 1},
    {kAmtTap0Display, kAmtTap7Display, kAmtTap0, 1},
    {kWidthTap0Display, kPanTap7Display, kWidthTap0, 1},
    {kCutFilter0Display, kDepthFilter7Display, kCutFilter0, 1},
    {kSaturationDrv0Display, kSaturationDrv7Display, kSaturationDrv0, 1},
    {kDryWetRev0Display, kDryWetRev7Display, kDryWetRev0, 1},
    {kCurrentNoteDown, kCurrentNoteUp, kCurrentNote, 0},
    {kCurrentTempoUp, kCurrentTempoDown, kCurrentTempo, 0},
    {kDelayTimeTap0Down, kDelayTimeTap7Down, kDelayTimeTap0, 1},
    {kDelayTimeTap0Up, kDelayTimeTap7Up, kDelayTimeTap0, 1},
};

// The bars of neighbouring families lie in the same order as their parameters.
static_assert(kPanTap7Display - kWidthTap0Display == kPanTap7 - kWidthTap0);
static_assert(kDepthFilter7Display - kCutFilter0Display == kDepthFilter7 - kCutFilter0);

}  // namespace

int32_t foldControlTag(int32_t tag)
{
    for (const FoldRange& fold : kFolds) {
        if (tag >= fold.first && tag <= fold.last)
            return fold.parameter + fold.step * (tag - fold.first);
    }
    return tag;
}
