/*
 * Maps a family's first parameter tag to the ProductControls arrays holding its tap-row controls
 * or its bars. It copies the eight pointers into one array of CControl pointers, so callers redraw
 * any family the same way. A base with no such controls gives an all-null array, which
 * redrawIfDirty passes over.
 */
#include "tap_row_views.h"

#include "controls/filmstrip_knobs.h"
#include "controls/loop_selector_with_list.h"
#include "controls/margin_bar_knob.h"
#include "controls/on_off_buttons.h"
#include "controls/vertical_bar_knobs.h"
#include "model/param_tag.h"

namespace {

// Each View pointer converts to its CControl base on assignment, so View must derive from
// CControl. Null entries stay null.
template <class View>
TapViews views(View* const (&row)[kTaps])
{
    TapViews all{};
    for (int32_t tap = 0; tap < kTaps; ++tap)
        all[static_cast<size_t>(tap)] = row[tap];
    return all;
}

}  // namespace

// Also covers rows that take no part in the link rules, such as delay time, on/off, link and
// tap-to-feedback, because the control handling and refreshes redraw those rows too.
TapViews tapRowControls(const ProductControls& c, int32_t familyBase)
{
    switch (familyBase) {
    case kDelayTimeTap0: return views(c.delayTimeBars);
    case kAmtTap0: return views(c.tapFeedbackKnobs);
    case kAmtPostTap0: return views(c.tapPostFeedbackButtons);
    case kGainTap0: return views(c.tapGainKnobs);
    case kWidthTap0: return views(c.tapWidthKnobs);
    case kPanTap0: return views(c.tapPanKnobs);
    case kTypeFilter0: return views(c.tapFilterTypeSelectors);
    case kCutFilter0: return views(c.tapCutKnobs);
    case kResoBandFilter0: return views(c.tapResoKnobs);
    case kGainFilter0: return views(c.tapFilterGainKnobs);
    case kSourceFilter0: return views(c.tapModSourceKnobs);
    case kDepthFilter0: return views(c.tapModDepthKnobs);
    case kPhaseFilter0: return views(c.tapModPhaseButtons);
    case kActiveFilter0: return views(c.tapFilterOnButtons);
    case kPrePostDrv0: return views(c.tapDrivePrePostButtons);
    case kSaturationDrv0: return views(c.tapDriveKnobs);
    case kActiveDrv0: return views(c.tapDriveOnButtons);
    case kDryWetRev0: return views(c.tapReverbKnobs);
    case kActiveRev0: return views(c.tapReverbOnButtons);
    case kOnOffTap0: return views(c.tapOnButtons);
    case kLinkTap0: return views(c.tapLinkButtons);
    case kTapToFB0: return views(c.tapToFeedbackButtons);
    default: return {};
    }
}

// Only the knob families with an edit page have bars. The switch families fall to the default and
// give an all-null array.
TapViews tapBars(const ProductControls& c, int32_t familyBase)
{
    switch (familyBase) {
    case kGainTap0: return views(c.gainBars);
    case kWidthTap0: return views(c.widthBars);
    case kPanTap0: return views(c.panBars);
    case kCutFilter0: return views(c.cutBars);
    case kResoBandFilter0: return views(c.resoBars);
    case kGainFilter0: return views(c.filterGainBars);
    case kSourceFilter0: return views(c.modSourceBars);
    case kDepthFilter0: return views(c.modDepthBars);
    case kSaturationDrv0: return views(c.driveBars);
    case kDryWetRev0: return views(c.reverbBars);
    case kAmtTap0: return views(c.feedbackBars);
    // The tap switches above the bars stand for the on/off row.
    case kOnOffTap0: return views(c.tapLamps);
    default: return {};
    }
}

// Null entries are skipped, so an unknown family or controls missing from ProductControls cost
// only the loop.
void redrawIfDirty(const TapViews& views)
{
    for (CControl* view : views) {
        if (view && view->isDirty())
            view->invalid();
    }
}
