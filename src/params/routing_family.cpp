/*
 * Converts the feedback routing's tags and their ghosts into RoutingParams. It keeps the per-tap
 * PRE/POST sources, the feedback gains, the first tap sent to the module and the selected tap
 * consistent with the feedback mode. A mode change cascades: applyFeedbackMode calls the model's
 * applyParameter with ghost tags, which come back here through convert. That way the editor is
 * notified of every switch the mode forces and the host view follows. The code reads the tap
 * chain's on switches and the tap delays but itself stores only routing values.
 */
#include "routing_family.h"

#include "engine_field.h"
#include "parameter_model.h"
#include "parameter_values.h"

namespace {

// Each entry ties a tag, or the first of eight per-tap tags, to the field that engineValue reads
// back.
constexpr EngineField<RoutingParams> kRoutingFields[] = {
    valueField(kModeFB, &RoutingParams::feedbackMode),
    valueField(kSelectFB, &RoutingParams::feedbackSelect),
    valueField(kActiveFB, &RoutingParams::feedbackActive),
    tapField(kAmtTap0, &RoutingParams::tapFeedbackAmount),
    tapField(kAmtPostTap0, &RoutingParams::tapFeedbackPost),
    tapField(kTapToFB0, &RoutingParams::tapToFeedback),
};

// Reads the stored mode with half-way thresholds: below 0.5 is Polyrepeat, 0.5 up to 1.5 is
// MultiTap, 1.5 and above is MultiFB.
FeedbackMode feedbackModeFor(float engineValue)
{
    if (engineValue >= 1.5f)
        return kModeMultiFB;
    return engineValue >= 0.5f ? kModeMultiTap : kModePolyrepeat;
}

}  // namespace

RoutingFamily::RoutingFamily(RoutingParams& routingParams, const TapChainParams& tapChainParams,
                             const TimingParams& timingParams, ParameterModelHost& modelHost, ParameterModel& model)
    : routing(routingParams), tapChain(tapChainParams), timing(timingParams), host(modelHost), router(model)
{
}

bool RoutingFamily::converts(int32_t tag)
{
    // The ghosts are claimed here as well, so their recursive calls reach apply like the real
    // tags.
    return holdsTag(kRoutingFields, tag) || isTapTag(tag, kAmtPostTap0Ghost) || isTapTag(tag, kTapToFB0Ghost) ||
           tag == kSelectFBGhost || tag == kActiveFBGhost;
}

float RoutingFamily::engineValue(int32_t tag) const
{
    return engineValueOf(routing, kRoutingFields, tag);
}

// POST only for a tap that is on and whose POST switch is on; otherwise PRE, and the switch reads off.
FeedbackSource RoutingFamily::sourceRuleFor(int tap)
{
    if (routing.tapFeedbackPost.load(tap) != 0.0f && tapChain.tapOn.load(tap) != 0.0f)
        return kFeedbackPost;
    // Storing 0 here makes the POST switch read off for a tap that is switched off.
    routing.tapFeedbackPost.store(tap, 0.0f);
    return kFeedbackPre;
}

void RoutingFamily::updateFeedbackGains()
{
    // The gain is the amount's unit value times the tap's 0/1 send switch, so a tap not sent to
    // the module contributes 0.
    for (int tap = 0; tap < kTapCount; ++tap)
        routing.tapFeedbackGains.store(tap, unitValue(routing.tapFeedbackAmount.load(tap)) *
                                                routing.tapToFeedback.load(tap));
}

void RoutingFamily::updateFirstFeedbackTap()
{
    // Scanning down from the last tap leaves the lowest sending tap; kTapCount means none sends.
    // With taps 2 and 5 on, the result is 2.
    int32_t first = kTapCount;
    for (int tap = kTapCount - 1; tap >= 0; --tap) {
        if (routing.tapToFeedback.load(tap) != 0.0f)
            first = tap;
    }
    routing.firstFeedbackTap.store(first);
}

void RoutingFamily::applyFeedbackPost(int tap, float v)
{
    // A tap delay too short for POST forces the switch off, whatever v is.
    const bool tooShort = isTooShortForPost(timing.tapDelay.load(tap));
    routing.tapFeedbackPost.store(tap, tooShort ? 0.0f : onOffValue(v));
    // Every tap's source is re-evaluated, not only this one; in MultiTap the per-tap sources go
    // silent and the PRE/POST choice moves to multiTapSource.
    if (feedbackModeFor(routing.feedbackMode.load()) == kModeMultiTap) {
        for (int j = 0; j < kTapCount; ++j) {
            routing.tapFeedbackSource.store(j, kFeedbackSilent);
            routing.multiTapSource.store(j, sourceRuleFor(j));
        }
    } else {
        for (int j = 0; j < kTapCount; ++j)
            routing.tapFeedbackSource.store(j, sourceRuleFor(j));
    }
}

void RoutingFamily::applyTapToFeedback(int tap, float v)
{
    const float on = onOffValue(v);
    routing.tapToFeedback.store(tap, on);
    if (on != 0.0f && feedbackModeFor(routing.feedbackMode.load()) == kModeMultiTap) {
        // In MultiTap only one tap feeds the module: the switches behave as radio buttons.
        routing.firstFeedbackTap.store(tap);
        for (int j = 0; j < kTapCount; ++j) {
            if (j != tap)
                routing.tapToFeedback.store(j, 0.0f);
        }
    }
    updateFeedbackGains();
    updateFirstFeedbackTap();
    // The delay graph is refreshed from here only during a preset push.
    if (host.isPushingPreset())
        host.updateDelayGraph();
}

void RoutingFamily::applyFeedbackMode(float v)
{
    // The incoming value splits at 0 and 1, unlike feedbackModeFor: 0 or below is Polyrepeat, up
    // to 1 is MultiTap, above 1 is MultiFB, so 0.6 gives MultiTap and 1.2 gives MultiFB.
    const FeedbackMode mode = v <= 0.0f ? kModePolyrepeat : (v <= 1.0f ? kModeMultiTap : kModeMultiFB);
    routing.feedbackMode.store(static_cast<float>(mode));
    routing.multiFbActive.store(mode == kModeMultiFB);
    // The mode is already stored, so the ghost call reaches applyFeedbackActive, which sees
    // MultiFB and holds the switch at 0.
    if (mode == kModeMultiFB)
        router.applyParameter(kActiveFBGhost, 0.0f);

    const bool multiTap = mode == kModeMultiTap;
    routing.masterFeedbackSource.store(multiTap ? kMasterFromMultiTapSum : kMasterFromSelectedTap);
    for (int j = 0; j < kTapCount; ++j) {
        const bool post = routing.tapFeedbackPost.load(j) != 0.0f && tapChain.tapOn.load(j) != 0.0f;
        const FeedbackSource source = post ? kFeedbackPost : kFeedbackPre;
        if (multiTap) {
            routing.tapFeedbackSource.store(j, kFeedbackSilent);
            routing.multiTapSource.store(j, source);
        } else {
            routing.tapFeedbackSource.store(j, source);
        }
        // A PRE tap's POST switch is applied as 0 through its ghost so the editor shows it off;
        // each such call recomputes all sources in applyFeedbackPost.
        if (!post)
            router.applyParameter(kAmtPostTap0Ghost + j, 0.0f);
    }
    if (!multiTap) {
        // Leaving MultiTap restores the kept select value, which applyFeedbackSelect accepts
        // because the new mode is already stored.
        router.applyParameter(kSelectFBGhost, routing.feedbackSelectKept.load());
        return;
    }
    // In MultiTap the select is applied as 0 and leaves the kept value alone.
    router.applyParameter(kSelectFBGhost, 0.0f);
    // The lowest tap sending to the module keeps its switch; every other goes off.
    for (int i = 0; i < kTapCount; ++i) {
        if (routing.tapToFeedback.load(i) == 0.0f)
            continue;
        // The value stored here is replaced by updateFirstFeedbackTap after the loop.
        routing.firstFeedbackTap.store(i);
        for (int j = 0; j < kTapCount; ++j) {
            if (j != i)
                router.applyParameter(kTapToFB0Ghost + j, 0.0f);
        }
    }
    updateFirstFeedbackTap();
}

void RoutingFamily::applyFeedbackSelect(float v)
{
    float select = 0.0f;
    if (feedbackModeFor(routing.feedbackMode.load()) != kModeMultiTap) {
        // Outside MultiTap the select never drops below 1/8, and that value is kept for the return
        // from MultiTap.
        select = v < 0.125f ? 0.125f : v;
        routing.feedbackSelectKept.store(select);
    }
    routing.feedbackSelect.store(select);
    // k/8 chooses tap k (tap 1 for 0 and 1/8); values above 1 stay on tap 8.
    const int32_t eighths = truncToInt(8.0 * double(select));
    // Example: a select of 0.5 gives 4 eighths and tap index 3; 0.3 gives 2 and index 1; 0.125
    // gives index 0.
    routing.feedbackSourceTap.store(clampInt(eighths > 0 ? eighths - 1 : 0, 0, kTapCount - 1));
}

void RoutingFamily::applyFeedbackActive(float v)
{
    const bool forcedOff = feedbackModeFor(routing.feedbackMode.load()) == kModeMultiFB;
    // MultiFB holds the module's switch at 0, whatever value arrives.
    routing.feedbackActive.store(forcedOff ? 0.0f : onOffValue(v));
}

Conversion RoutingFamily::apply(int32_t tag, float v)
{
    if (isTapTag(tag, kAmtTap0)) {
        routing.tapFeedbackAmount.store(tag - kAmtTap0, v);
        updateFeedbackGains();
    } else if (isTapTag(tag, kAmtPostTap0)) {
        applyFeedbackPost(tag - kAmtPostTap0, v);
    } else if (isTapTag(tag, kAmtPostTap0Ghost)) {
        applyFeedbackPost(tag - kAmtPostTap0Ghost, v);
    } else if (isTapTag(tag, kTapToFB0)) {
        applyTapToFeedback(tag - kTapToFB0, v);
    } else if (isTapTag(tag, kTapToFB0Ghost)) {
        applyTapToFeedback(tag - kTapToFB0Ghost, v);
    } else if (tag == kModeFB) {
        applyFeedbackMode(v);
    } else if (tag == kSelectFB || tag == kSelectFBGhost) {
        applyFeedbackSelect(v);
    } else if (tag == kActiveFB || tag == kActiveFBGhost) {
        applyFeedbackActive(v);
    }
    // A tag that matches no branch changes nothing and still reports done.
    return Conversion::done;
}
