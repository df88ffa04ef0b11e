// Feedback routing: per-tap amounts, PRE/POST, the taps sent to the master feedback module,
// the feedback mode (Polyrepeat, MultiTap, MultiFB), the selected tap and the module's switch.
#include "parameter_model.h"
#include "parameter_values.h"

namespace {

FeedbackMode feedbackModeFor(float engineValue)
{
    if (engineValue >= 1.5f)
        return kModeMultiFB;
    return engineValue >= 0.5f ? kModeMultiTap : kModePolyrepeat;
}

}  // namespace

// POST only for a tap that is on and whose POST switch is on; otherwise PRE, and the switch reads off.
FeedbackSource ParameterModel::sourceRuleFor(int tap)
{
    if (engine.routing.tapFeedbackPost.load(tap) != 0.0f && engine.tapChain.tapOn.load(tap) != 0.0f)
        return kFeedbackPost;
    // Clearing the stored switch makes POST read off for a tap that is switched off.
    engine.routing.tapFeedbackPost.store(tap, 0.0f);
    return kFeedbackPre;
}

void ParameterModel::updateFeedbackGains()
{
    // Each gain is the unit amount times the tap's 0/1 send switch; a tap not sent to the module
    // gets 0.
    for (int tap = 0; tap < kTapCount; ++tap)
        engine.routing.tapFeedbackGains.store(tap, unitValue(engine.routing.tapFeedbackAmount.load(tap)) *
                                                       engine.routing.tapToFeedback.load(tap));
}

void ParameterModel::updateFirstFeedbackTap()
{
    // The downward scan ends on the lowest sending tap, or kTapCount when no tap sends; taps 3 and
    // 6 on give 3.
    int32_t first = kTapCount;
    for (int tap = kTapCount - 1; tap >= 0; --tap) {
        if (engine.routing.tapToFeedback.load(tap) != 0.0f)
            first = tap;
    }
    engine.routing.firstFeedbackTap.store(first);
}

void ParameterModel::applyFeedbackPost(int tap, float v)
{
    // Tap delays below 0.0125 force POST off, whatever v is.
    const bool tooShort = engine.timing.tapDelay.load(tap) < 0.0125f;
    engine.routing.tapFeedbackPost.store(tap, tooShort ? 0.0f : onOffValue(v));
    // All taps are re-evaluated; in MultiTap the per-tap source is silenced and PRE/POST goes to
    // multiTapSource instead.
    if (feedbackModeFor(engine.routing.feedbackMode.load()) == kModeMultiTap) {
        for (int j = 0; j < kTapCount; ++j) {
            engine.routing.tapFeedbackSource.store(j, kFeedbackSilent);
            engine.routing.multiTapSource.store(j, sourceRuleFor(j));
        }
    } else {
        for (int j = 0; j < kTapCount; ++j)
            engine.routing.tapFeedbackSource.store(j, sourceRuleFor(j));
    }
}

void ParameterModel::applyTapToFeedback(int tap, float v)
{
    const float on = onOffValue(v);
    engine.routing.tapToFeedback.store(tap, on);
    // Switching one tap on in MultiTap turns every other tap's send switch off.
    if (on != 0.0f && feedbackModeFor(engine.routing.feedbackMode.load()) == kModeMultiTap) {
        // In MultiTap only one tap feeds the module: the switches behave as radio buttons.
        engine.routing.firstFeedbackTap.store(tap);
        for (int j = 0; j < kTapCount; ++j) {
            if (j != tap)
                engine.routing.tapToFeedback.store(j, 0.0f);
        }
    }
    updateFeedbackGains();
    updateFirstFeedbackTap();
    // The delay graph is refreshed from here only while a preset is being pushed.
    if (pushing())
        host.updateDelayGraph();
}

void ParameterModel::applyFeedbackMode(float v)
{
    // Splits at 0 and 1: 0 or below is Polyrepeat, up to 1 is MultiTap, above 1 is MultiFB, so 1.2
    // gives MultiFB.
    const FeedbackMode mode = v <= 0.0f ? kModePolyrepeat : (v <= 1.0f ? kModeMultiTap : kModeMultiFB);
    engine.routing.feedbackMode.store(static_cast<float>(mode));
    engine.routing.multiFbActive.store(mode == kModeMultiFB);
    // This recursion relies on the mode stored above, so that applyFeedbackActive holds the
    // module's switch at 0.
    if (mode == kModeMultiFB)
        applyParameter(kActiveFBGhost, 0.0f);

    const bool multiTap = mode == kModeMultiTap;
    engine.routing.masterFeedbackSource.store(multiTap ? kMasterFromMultiTapSum : kMasterFromSelectedTap);
    for (int j = 0; j < kTapCount; ++j) {
        const bool post = engine.routing.tapFeedbackPost.load(j) != 0.0f && engine.tapChain.tapOn.load(j) != 0.0f;
        const FeedbackSource source = post ? kFeedbackPost : kFeedbackPre;
        if (multiTap) {
            engine.routing.tapFeedbackSource.store(j, kFeedbackSilent);
            engine.routing.multiTapSource.store(j, source);
        } else {
            engine.routing.tapFeedbackSource.store(j, source);
        }
        // Each PRE tap's POST switch is sent as 0 through its ghost, which notifies the editor and
        // recomputes every source.
        if (!post)
            applyParameter(kAmtPostTap0Ghost + j, 0.0f);
    }
    if (!multiTap) {
        // Outside MultiTap the kept select value comes back, and applyFeedbackSelect stores it
        // because the mode is already set.
        applyParameter(kSelectFBGhost, engine.routing.feedbackSelectKept.load());
        return;
    }
    applyParameter(kSelectFBGhost, 0.0f);
    // The lowest tap sending to the module keeps its switch; every other goes off.
    for (int i = 0; i < kTapCount; ++i) {
        if (engine.routing.tapToFeedback.load(i) == 0.0f)
            continue;
        // Overwritten by updateFirstFeedbackTap once the loop is done.
        engine.routing.firstFeedbackTap.store(i);
        for (int j = 0; j < kTapCount; ++j) {
            if (j != i)
                applyParameter(kTapToFB0Ghost + j, 0.0f);
        }
    }
    updateFirstFeedbackTap();
}

void ParameterModel::applyFeedbackSelect(float v)
{
    float select = 0.0f;
    // Outside MultiTap the select is raised to at least 1/8 and kept; in MultiTap it is stored as
    // 0 and the kept value is untouched.
    if (feedbackModeFor(engine.routing.feedbackMode.load()) != kModeMultiTap) {
        select = v < 0.125f ? 0.125f : v;
        engine.routing.feedbackSelectKept.store(select);
    }
    engine.routing.feedbackSelect.store(select);
    // k/8 chooses tap k (tap 1 for 0 and 1/8); values above 1 stay on tap 8.
    const int32_t eighths = truncToInt(8.0 * double(select));
    // Example: 0.75 gives 6 eighths and tap index 5; 1.5 gives 12, which is clamped to the last
    // tap.
    engine.routing.feedbackSourceTap.store(clampInt(eighths > 0 ? eighths - 1 : 0, 0, kTapCount - 1));
}

void ParameterModel::applyFeedbackActive(float v)
{
    // In MultiFB the module's switch stays at 0.
    const bool forcedOff = feedbackModeFor(engine.routing.feedbackMode.load()) == kModeMultiFB;
    engine.routing.feedbackActive.store(forcedOff ? 0.0f : onOffValue(v));
}

ParameterModel::Conversion ParameterModel::applyRouting(int32_t tag, float v)
{
    if (isTapTag(tag, kAmtTap0)) {
        engine.routing.tapFeedbackAmount.store(tag - kAmtTap0, v);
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
    } else {
        // notMine tells the caller that this is not a routing tag.
        return Conversion::notMine;
    }
    return Conversion::done;
}
