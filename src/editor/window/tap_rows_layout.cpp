// The eight tap rows, made one column of eight controls after the other. Every control of a
// column shares its left edge, picture and set-up; tap i sits 36 pixels under tap i - 1 and
// carries the column's first tag + i.
#include "control_placement.h"
#include "controls/filmstrip_knobs.h"
#include "controls/kick_buttons.h"
#include "controls/loop_selector_with_list.h"
#include "controls/margin_bar_knob.h"
#include "controls/on_off_buttons.h"
#include "layout_context.h"
#include "model/param_tag.h"

namespace {

constexpr CCoord kRowPitch = 36;
constexpr int32_t kButtonFrames = 2;
constexpr int32_t kKnobFrames = 101;
constexpr int32_t kDelayBarFrames = 201;
constexpr int32_t kFilterTypes = 8;

// The delay bars: an inactive margin at both ends, and one painting group over all eight rows
// that stops six pixels short of the bars' right edge.
constexpr int32_t kDelayBarMargin = 12;
constexpr CCoord kDelayGroupTop = 192;
constexpr CCoord kDelayGroupInset = 6;

struct Column {
    int32_t firstTag;
    CCoord left;
    CCoord firstTop;
    int32_t pictureId;

    int32_t tag(int32_t tap) const { return firstTag + tap; }
    CCoord top(int32_t tap) const { return firstTop + kRowPitch * tap; }
    PictureSpot spot(int32_t tap, int32_t frames) const { return {left, top(tap), pictureId, frames}; }
};

// The creation protocol for one column: a control is made only where the editor has none yet,
// then every control of the column is set up, given its first value and put into the frame.
template <class Control, class Make, class SetUp>
void placeColumn(LayoutContext& context, Control* (&slots)[kTaps], Make make, SetUp setUp)
{
    for (int32_t tap = 0; tap < kTaps; ++tap) {
        if (!slots[tap])
            slots[tap] = context.kept(make(tap));
        setUp(*slots[tap], tap);
        context.views.show(context.frame, slots[tap]);
    }
}

void placeTapSwitches(LayoutContext& context, const Column& column)
{
    placeColumn(
        context, context.controls.tapOnButtons,
        [&](int32_t tap) {
            // Each tap has its own picture, numbered like the tap.
            const PictureSpot spot{column.left, column.top(tap), column.pictureId + tap, kButtonFrames};
            return makeOnPicture<COnOffButtonRight>(context, spot, column.tag(tap), kOnOffReportsFirst);
        },
        [&](COnOffButtonRight& button, int32_t tap) { button.updateValue(context.engineValue(column.tag(tap))); });
}

void placeOnOffButtons(LayoutContext& context, CNewOnOffButton* (&slots)[kTaps], const Column& column)
{
    placeColumn(
        context, slots,
        [&](int32_t tap) {
            return makeOnPicture<CNewOnOffButton>(context, column.spot(tap, kButtonFrames), column.tag(tap),
                                                  kOnOffReportsFirst);
        },
        [&](CNewOnOffButton& button, int32_t tap) { button.updateValue(context.engineValue(column.tag(tap))); });
}

void placeKnobs(LayoutContext& context, CAnimKnob3* (&slots)[kTaps], const Column& column, float defaultValue)
{
    placeColumn(
        context, slots,
        [&](int32_t tap) { return makeOnPicture<CAnimKnob3>(context, column.spot(tap, kKnobFrames), column.tag(tap)); },
        [&](CAnimKnob3& knob, int32_t tap) {
            knob.setDefaultValue(defaultValue);
            knob.setValue(context.engineValue(column.tag(tap)), false);
        });
}

void placeWidthKnobs(LayoutContext& context, const Column& column)
{
    placeColumn(
        context, context.controls.tapWidthKnobs,
        [&](int32_t tap) {
            return makeOnPicture<CAnimKnob3_5>(context, column.spot(tap, kKnobFrames), column.tag(tap));
        },
        [&](CAnimKnob3_5& knob, int32_t tap) {
            // Narrow, full and wide in turn instead of one default.
            knob.setCycleValue(0.125f, 0);
            knob.setCycleValue(0.5f, 1);
            knob.setCycleValue(0.875f, 2);
            knob.setValue(context.engineValue(column.tag(tap)), false);
        });
}

void placeArrows(LayoutContext& context, CQuickKickButton* (&slots)[kTaps], const Column& column)
{
    placeColumn(
        context, slots,
        [&](int32_t tap) {
            return makeOnPicture<CQuickKickButton>(context, column.spot(tap, kButtonFrames), column.tag(tap));
        },
        [](CQuickKickButton&, int32_t) {});
}

void placeDelayBars(LayoutContext& context, const Column& column)
{
    CBitmap* picture = context.image(column.pictureId);
    const CCoord width = picture ? picture->getWidth() : 0;
    const CRect group(column.left, kDelayGroupTop, static_cast<int32_t>(column.left + width - kDelayGroupInset),
                      kDelayGroupTop + kRowPitch * kTaps);
    // A bar shows the tap's delay inside the chosen delay range, at its right end when longer.
    const float delayScale = context.zoom.delayScale();
    placeColumn(
        context, context.controls.delayTimeBars,
        [&](int32_t tap) {
            return makeOnPicture<CFocusHorizintalKnob>(context, column.spot(tap, kDelayBarFrames), column.tag(tap),
                                                       kDelayBarMargin, group);
        },
        [&](CFocusHorizintalKnob& bar, int32_t tap) {
            bar.setDefaultValue(0.0f);
            // Shift-drags move the bar at the normal rate.
            bar.setZoomFactor(1.0f);
            bar.updateValue(context.engineValue(kDelayDisplay0 + tap) * delayScale);
            bar.bounceValue();
        });
}

void placeFilterTypeSelectors(LayoutContext& context, const Column& column, int32_t listId, int32_t highlightId)
{
    CBitmap* strip = context.image(column.pictureId);
    CBitmap* list = context.image(listId);
    CBitmap* highlight = context.image(highlightId);
    const CCoord rowWidth = strip ? strip->getWidth() : 0;
    const CCoord height = strip ? strip->getHeight() : 0;
    placeColumn(
        context, context.controls.tapFilterTypeSelectors,
        [&](int32_t tap) {
            const CCoord top = column.top(tap);
            // Closed it is one item wide; the open row of all items starts at the same place.
            const CRect closed(column.left, top, column.left + rowWidth / kFilterTypes, top + height);
            const CRect row(column.left, top, column.left + rowWidth, top + height);
            return new CZeqNimbarLoopSelectorWithList(closed, row, context.listener, column.tag(tap), strip, list,
                                                      highlight, kFilterTypes);
        },
        [&](CZeqNimbarLoopSelectorWithList& selector, int32_t tap) {
            selector.setDefaultValue(0.0f);
            selector.setValue(context.engineValue(column.tag(tap)), false);
        });
}

}  // namespace

void layoutTapRows(LayoutContext& context)
{
    ProductControls& controls = context.controls;
    placeTapSwitches(context, {kOnOffTap0, 27, 195, 211});
    placeKnobs(context, controls.tapFeedbackKnobs, {kAmtTap0, 76, 193, 238}, 0.0f);
    placeOnOffButtons(context, controls.tapPostFeedbackButtons, {kAmtPostTap0, 109, 195, 240});
    placeKnobs(context, controls.tapGainKnobs, {kGainTap0, 125, 194, 133}, 0.5f);
    placeWidthKnobs(context, {kWidthTap0, 160, 194, 131});
    placeKnobs(context, controls.tapPanKnobs, {kPanTap0, 195, 194, 222}, 0.5f);
    placeArrows(context, controls.delayUpButtons, {kDelayTimeTap0Up, 471, 195, 138});
    placeArrows(context, controls.delayDownButtons, {kDelayTimeTap0Down, 230, 194, 137});
    placeDelayBars(context, {kDelayTimeTap0, 245, 192, 135});
    placeOnOffButtons(context, controls.tapToFeedbackButtons, {kTapToFB0, 56, 196, 141});
    placeOnOffButtons(context, controls.tapLinkButtons, {kLinkTap0, 56, 211, 194});
    placeOnOffButtons(context, controls.tapDriveOnButtons, {kActiveDrv0, 728, 196, 198});
    placeOnOffButtons(context, controls.tapDrivePrePostButtons, {kPrePostDrv0, 728, 211, 204});
    placeKnobs(context, controls.tapDriveKnobs, {kSaturationDrv0, 751, 193, 223}, 0.5f);
    placeOnOffButtons(context, controls.tapReverbOnButtons, {kActiveRev0, 788, 196, 203});
    placeKnobs(context, controls.tapReverbKnobs, {kDryWetRev0, 809, 193, 224}, 0.5f);
    placeOnOffButtons(context, controls.tapFilterOnButtons, {kActiveFilter0, 490, 196, 201});
    placeFilterTypeSelectors(context, {kTypeFilter0, 513, 196, 143}, 249, 250);
    placeKnobs(context, controls.tapCutKnobs, {kCutFilter0, 545, 194, 225}, 0.5f);
    placeKnobs(context, controls.tapResoKnobs, {kResoBandFilter0, 580, 194, 226}, 0.125f);
    placeKnobs(context, controls.tapFilterGainKnobs, {kGainFilter0, 615, 193, 227}, 0.5f);
    placeKnobs(context, controls.tapModSourceKnobs, {kSourceFilter0, 650, 193, 228}, 0.5f);
    placeOnOffButtons(context, controls.tapModPhaseButtons, {kPhaseFilter0, 680, 195, 142});
    placeKnobs(context, controls.tapModDepthKnobs, {kDepthFilter0, 691, 193, 229}, 0.5f);
}
