// The edit pages' tap switches and bars. All eleven pages' bars are made at every open, stacked on
// the same eight places; none enters the frame here: the central display's view shows the
// switches and one page's bars in the text view only.
#include "control_placement.h"
#include "controls/on_off_buttons.h"
#include "controls/vertical_bar_knobs.h"
#include "layout_context.h"
#include "model/param_tag.h"

namespace {

constexpr CCoord kLeft = 453;
constexpr CCoord kPitch = 10;
constexpr CCoord kSwitchTop = 40;
constexpr CCoord kBarTop = 51;
// The bar strips: frames 0 to 40 for the values 0 to 1.
constexpr int32_t kBarFrames = 41;
// Bars that grow from the middle, from the bottom, and the width bar.
constexpr int32_t kCentredBarPicture = 180;
constexpr int32_t kBottomBarPicture = 181;
constexpr int32_t kWidthPicture = 184;

void layoutTapSwitches(LayoutContext& context)
{
    for (int32_t i = 0; i < kTaps; ++i) {
        const int32_t tag = kOnOffTap0 + i;
        auto* tapSwitch = makeOnPicture<CNewOnOffButton>(context, {kLeft + kPitch * i, kSwitchTop, 145 + i, 2}, tag,
                                                         kOnOffReportsFirst);
        tapSwitch->updateValue(context.engineValue(tag));
        context.controls.tapLamps[i] = context.kept(tapSwitch);
    }
}

// Bar i of a page; a drag over any bar of the page paints across all eight.
template <class Bar>
Bar* makeBar(LayoutContext& context, int32_t i, int32_t tag, int32_t pictureId)
{
    const int32_t frameHeight = LayoutContext::frameHeight(context.image(pictureId), kBarFrames);
    const CRect group(kLeft, kBarTop, kLeft + kPitch * kTaps, kBarTop + frameHeight);
    return makeOnPicture<Bar>(context, {kLeft + kPitch * i, kBarTop, pictureId, kBarFrames}, tag, group);
}

template <class Bar>
void showParameter(LayoutContext& context, Bar* bar, int32_t parameter)
{
    bar->setZoomFactor(1.0f);
    bar->updateValue(context.engineValue(parameter));
    context.kept(bar);
}

// A page whose bars reset to a default on Ctrl-click.
struct BarPage {
    int32_t firstTag;
    int32_t pictureId;
    int32_t firstParameter;
    float defaultValue;
};

void layoutBarPage(LayoutContext& context, CBarAnimKnob* (&bars)[kTaps], const BarPage& page)
{
    for (int32_t i = 0; i < kTaps; ++i) {
        bars[i] = makeBar<CBarAnimKnob>(context, i, page.firstTag + i, page.pictureId);
        bars[i]->setDefaultValue(page.defaultValue);
        showParameter(context, bars[i], page.firstParameter + i);
    }
}

// The width page has no default: Ctrl-click steps through narrow, normal and wide.
void layoutWidthPage(LayoutContext& context)
{
    for (int32_t i = 0; i < kTaps; ++i) {
        auto* bar = makeBar<CBarAnimKnobValue>(context, i, kWidthTap0Display + i, kWidthPicture);
        bar->setCycleValue(0.125f, 0);
        bar->setCycleValue(0.5f, 1);
        bar->setCycleValue(0.875f, 2);
        context.controls.widthBars[i] = bar;
        showParameter(context, bar, kWidthTap0 + i);
    }
}

}  // namespace

void layoutEditPageBars(LayoutContext& context)
{
    ProductControls& controls = context.controls;
    layoutTapSwitches(context);
    layoutBarPage(context, controls.feedbackBars, {kAmtTap0Display, kBottomBarPicture, kAmtTap0, 0.0f});
    layoutBarPage(context, controls.gainBars, {kGainTap0Display, kCentredBarPicture, kGainTap0, 0.5f});
    layoutWidthPage(context);
    layoutBarPage(context, controls.panBars, {kPanTap0Display, kCentredBarPicture, kPanTap0, 0.5f});
    layoutBarPage(context, controls.cutBars, {kCutFilter0Display, kBottomBarPicture, kCutFilter0, 0.5f});
    layoutBarPage(context, controls.resoBars, {kResoBandFilter0Display, kBottomBarPicture, kResoBandFilter0, 0.125f});
    layoutBarPage(context, controls.filterGainBars, {kGainFilter0Display, kCentredBarPicture, kGainFilter0, 0.5f});
    layoutBarPage(context, controls.modSourceBars, {kSourceFilter0Display, kCentredBarPicture, kSourceFilter0, 0.5f});
    layoutBarPage(context, controls.modDepthBars, {kDepthFilter0Display, kCentredBarPicture, kDepthFilter0, 0.5f});
    layoutBarPage(context, controls.driveBars, {kSaturationDrv0Display, kBottomBarPicture, kSaturationDrv0, 0.5f});
    layoutBarPage(context, controls.reverbBars, {kDryWetRev0Display, kBottomBarPicture, kDryWetRev0, 0.5f});
}
