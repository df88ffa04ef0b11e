// The nineteen invisible reset areas over the column captions of the tap rows. A click resets the
// column's parameter on all eight taps; what the user sees there is the background's caption.
#include "controls/invisible_kick_button.h"
#include "layout_context.h"
#include "model/param_tag.h"

namespace {

constexpr CCoord kTop = 173;
constexpr CCoord kHeight = 19;

struct ResetArea {
    int32_t tag;
    CCoord left;
    CCoord width;
};

// Screen order, left to right: the modulation source comes before the LFO phase although its tag
// is the later one.
constexpr ResetArea kAreas[kRowResets] = {
    {kResetOnOffKick, 26, 32},    {kResetAmtKick, 81, 22},      {kResetFBPostKick, 103, 22},
    {kResetGainKick, 130, 22},    {kResetWidthKick, 161, 29},   {kResetBalKick, 200, 20},
    {kResetDelayKick, 332, 52},   {kResetFilterOnKick, 490, 21}, {kResetTypeKick, 514, 26},
    {kResetFreqtKick, 547, 26},   {kResetResoKick, 582, 26},    {kResetFGainKick, 617, 26},
    {kResetSrcKick, 655, 19},     {kResetPhsKick, 676, 19},     {kResetDepthKick, 695, 26},
    {kResetDrvOnKick, 728, 22},   {kResetDrvKick, 757, 19},     {kResetRevOnKick, 789, 19},
    {kResetRevKick, 816, 20},
};

}  // namespace

void layoutRowResets(LayoutContext& context)
{
    for (int32_t i = 0; i < kRowResets; ++i) {
        const ResetArea& area = kAreas[i];
        CInvisableKickButton*& button = context.controls.resetButtons[i];
        if (!button) {
            button = new CInvisableKickButton(CRect(area.left, kTop, area.left + area.width, kTop + kHeight),
                                              context.listener, area.tag);
        }
        button->setValue(0.0f, false);
        context.added(button);
    }
}
