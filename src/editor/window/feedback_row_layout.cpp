// The master feedback row along the bottom edge, with the PANIC button: its filter, modulation and
// drive controls stand in the columns of the same controls of the tap rows above.
#include "control_placement.h"
#include "controls/loop_buttons.h"
#include "controls/loop_selector.h"
#include "controls/loop_selector_with_list.h"
#include "gui/image/cbitmap.h"
#include "layout_context.h"
#include "model/param_tag.h"

namespace {

constexpr int32_t kModeFrames = 3;
// A dash for no tap, then taps 1 to 8.
constexpr int32_t kSourceItems = 9;
// The filter types side by side on one strip.
constexpr int32_t kFilterTypes = 6;

void placeModeButton(LayoutContext& context, CLoopButtonFB*& member)
{
    if (!member)
        member = makeOnPicture<CLoopButtonFB>(context, {52, 487, 242, kModeFrames}, kModeFB);
    member->setDefaultValue(0.0f);
    // The raw mode 0, 1 or 2, not a fraction.
    member->updateValue(context.engineValue(kModeFB));
    context.added(member);
}

void placeSourceSelector(LayoutContext& context, CZeqNimbarLoopSelector*& member)
{
    if (!member)
        member = makeOnPicture<CZeqNimbarLoopSelector>(context, {120, 487, 241, kSourceItems}, kSelectFB, kSourceItems);
    member->setDefaultValue(0.0f);
    member->setValue(context.engineValue(kSelectFB), false);
    context.added(member);
}

void placeFilterTypeSelector(LayoutContext& context, CZeqNimbarLoopSelectorWithList*& member)
{
    constexpr CCoord left = 513;
    constexpr CCoord top = 485;
    CBitmap* strip = context.image(144);
    if (!member) {
        const CRect row = LayoutContext::frameRect(left, top, strip);
        const CRect closed(left, top, left + (strip ? strip->getWidth() / kFilterTypes : 0), row.bottom);
        member = new CZeqNimbarLoopSelectorWithList(closed, row, context.listener, kTypeFilterFB, strip,
                                                    context.image(251), context.image(252), kFilterTypes);
    }
    member->setDefaultValue(0.0f);
    member->setValue(context.engineValue(kTypeFilterFB), false);
    context.added(member);
}

}  // namespace

void layoutFeedbackRow(LayoutContext& context)
{
    ProductControls& controls = context.controls;

    placeOnOffButton(context, controls.feedbackOnButton, 27, 485, kActiveFB, 210);
    placeModeButton(context, controls.feedbackModeButton);
    placeSourceSelector(context, controls.feedbackSelector);
    placeKnob(context, controls.feedbackGainKnob, 159, 483, kGainFB, 134, 0.0f);
    placeKnob(context, controls.feedbackPanLeftKnob, 195, 483, kPanLFB, 132, 0.0f);
    placeKnob(context, controls.feedbackPanRightKnob, 245, 483, kPanRFB, 231, 1.0f);
    placeOnOffButton(context, controls.feedbackPanLinkButton, 231, 485, kLinkPanFB, 193);

    placeOnOffButton(context, controls.feedbackFilterOnButton, 490, 485, kActiveFilterFB, 201);
    placeFilterTypeSelector(context, controls.feedbackFilterTypeSelector);
    placeKnob(context, controls.feedbackCutKnob, 543, 483, kCutFilterFB, 232, 0.5f);
    placeKnob(context, controls.feedbackResoKnob, 580, 483, kResoBandFilterFB, 233, 0.125f);
    placeKnob(context, controls.feedbackModSourceKnob, 647, 483, kSourceFilterFB, 234, 0.5f);
    placeKnob(context, controls.feedbackModDepthKnob, 690, 483, kDepthFilterFB, 235, 0.5f);

    // Made before the drive controls, though it stands right of them.
    placeKickButton(context, controls.panicButton, 795, 484, kPanic, 243);
    placeOnOffButton(context, controls.feedbackDriveOnButton, 729, 485, kActiveDrvFB, 199);
    placeKnob(context, controls.feedbackDriveKnob, 750, 483, kSaturationDrvFB, 236, 0.5f);
}
