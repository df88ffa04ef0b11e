// The invisible reset areas over the tap rows' column captions as the window opens.
#include <gtest/gtest.h>

#include <vector>

#include "controls/invisible_kick_button.h"
#include "editor/frame/product_controls.h"
#include "laid_out_window.h"
#include "model/param_tag.h"

namespace {

// Each instantiation returns one fixed slot of resetButtons, so a table row can name its control
// by function address without capturing an index.
template <int Index>
const CView* resetButton(const ProductControls& controls)
{
    return controls.resetButtons[Index];
}

// RESET expands to the row's first three fields: the member text, the accessor and the expected
// class. For example, RESET(3) gives "resetButtons[3]", &resetButton<3>, "CInvisableKickButton".
// In the rows, the four numbers after the tag are left, top, width and height, so RESET(1) spans
// 81 to 103, exactly where RESET(2) begins.
#define RESET(index) "resetButtons[" #index "]", &resetButton<index>, "CInvisableKickButton"

// Screen order: the modulation source (352) before the LFO phase (351). Neighbours such as 340
// and 341, 351 and 353 touch without a gap.
const std::vector<LaidOutControl> kRowResets = {
    {RESET(0), kResetOnOffKick, 26, 173, 32, 19, 0, 1, kKitDefault},
    {RESET(1), kResetAmtKick, 81, 173, 22, 19, 0, 1, kKitDefault},
    {RESET(2), kResetFBPostKick, 103, 173, 22, 19, 0, 1, kKitDefault},
    {RESET(3), kResetGainKick, 130, 173, 22, 19, 0, 1, kKitDefault},
    {RESET(4), kResetWidthKick, 161, 173, 29, 19, 0, 1, kKitDefault},
    {RESET(5), kResetBalKick, 200, 173, 20, 19, 0, 1, kKitDefault},
    {RESET(6), kResetDelayKick, 332, 173, 52, 19, 0, 1, kKitDefault},
    {RESET(7), kResetFilterOnKick, 490, 173, 21, 19, 0, 1, kKitDefault},
    {RESET(8), kResetTypeKick, 514, 173, 26, 19, 0, 1, kKitDefault},
    {RESET(9), kResetFreqtKick, 547, 173, 26, 19, 0, 1, kKitDefault},
    {RESET(10), kResetResoKick, 582, 173, 26, 19, 0, 1, kKitDefault},
    {RESET(11), kResetFGainKick, 617, 173, 26, 19, 0, 1, kKitDefault},
    {RESET(12), kResetSrcKick, 655, 173, 19, 19, 0, 1, kKitDefault},
    {RESET(13), kResetPhsKick, 676, 173, 19, 19, 0, 1, kKitDefault},
    {RESET(14), kResetDepthKick, 695, 173, 26, 19, 0, 1, kKitDefault},
    {RESET(15), kResetDrvOnKick, 728, 173, 22, 19, 0, 1, kKitDefault},
    {RESET(16), kResetDrvKick, 757, 173, 19, 19, 0, 1, kKitDefault},
    {RESET(17), kResetRevOnKick, 789, 173, 19, 19, 0, 1, kKitDefault},
    {RESET(18), kResetRevKick, 816, 173, 20, 19, 0, 1, kKitDefault},
};

using RowResetsLayout = LaidOutWindow;

// Two rounds of open, draw and close check that a reopened window rebuilds the same nineteen areas
// in the same places. The second round also checks that every area holds 0 again, with nothing
// left over from the first.
TEST_F(RowResetsLayout, EveryOpenPlacesTheNineteenAreasInScreenOrderHoldingZero)
{
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        openAndDraw();
        expectLaidOut(kRowResets);
        for (const CInvisableKickButton* button : controls().resetButtons)
            EXPECT_EQ(button->getValue(), 0.0f);
        closeWindow();
    }
}

}  // namespace
