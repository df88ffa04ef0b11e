// Feedback routing across Polyrepeat, MultiTap and MultiFB: which taps send, where each tap's
// feedback is taken, which tap feeds the master feedback module, and the module's switch.
#include <limits>

#include "model_fixture.h"
#include "model/param_tag.h"

namespace {

// Checks how the feedback-mode value, the per-tap send switches, the POST switches and the
// selection set the engine's routing state, read straight from engine.routing after each apply.
// Polyrepeat lets any set of taps send. MultiTap keeps a single sending tap and feeds the tap
// signals only into its sum. MultiFB holds the master feedback module off until it is switched on
// again outside that mode. Values changed as a consequence are notified and stored, and they reach
// getParameter only after copyEngineToParameters.
constexpr float kPolyrepeat = 0.0f;
constexpr float kMultiTap = 1.0f;
constexpr float kMultiFb = 2.0f;

class RoutingParams : public ModelFixture {
protected:
    // Every tap on, long enough to take its feedback after the tap chain.
    void tapsOnWithLongDelays()
    {
        for (int tap = 0; tap < kTapCount; ++tap) {
            apply(kDelayTimeTap0 + tap, 0.3f);
            apply(kOnOffTap0 + tap, 1.0f);
        }
    }
    // Reads the engine's send switch for a tap: 1.0 while the tap feeds back, 0.0 otherwise.
    float sends(int tap) const { return engine.routing.tapToFeedback.load(tap); }
};

TEST_F(RoutingParams, ModeValueChoosesTheMode)
{
    // Values up to 0 select Polyrepeat, 0.5 to 1.0 select MultiTap, and 1.5 upward select MultiFB,
    // with -infinity and 1e30 as the extremes. Only MultiTap takes the master feedback from the
    // MultiTap sum.
    const struct {
        float value;
        float mode;
    } cases[] = {{-0.1f, kPolyrepeat}, {0.0f, kPolyrepeat}, {0.5f, kMultiTap}, {1.0f, kMultiTap},
                 {1.5f, kMultiFb},     {2.0f, kMultiFb},    {1e30f, kMultiFb},
                 {-std::numeric_limits<float>::infinity(), kPolyrepeat}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        apply(kModeFB, c.value);
        EXPECT_EQ(engineValue(kModeFB), c.mode);
        EXPECT_EQ(engine.routing.multiFbActive.load(), c.mode == kMultiFb);
        EXPECT_EQ(engine.routing.masterFeedbackSource.load(),
                  c.mode == kMultiTap ? kMasterFromMultiTapSum : kMasterFromSelectedTap);
    }
}

TEST_F(RoutingParams, EnteringMultiTapKeepsOnlyTheLowestSendingTap)
{
    apply(kAmtTap1, 0.5f);
    apply(kAmtTap5, 0.8f);
    apply(kTapToFB1, 1.0f);  // tap 2
    apply(kTapToFB4, 1.0f);  // tap 5
    // In Polyrepeat both taps send, and firstFeedbackTap holds the lower index, 1.
    EXPECT_EQ(engine.routing.firstFeedbackTap.load(), 1);

    // Entering MultiTap keeps index 1 and clears index 4, notifying and storing the cleared
    // switch.
    apply(kModeFB, kMultiTap);
    EXPECT_EQ(sends(1), 1.0f);
    EXPECT_EQ(sends(4), 0.0f);
    EXPECT_EQ(engine.routing.firstFeedbackTap.load(), 1);
    EXPECT_TRUE(host.notified(kTapToFB4, 0.0f));
    EXPECT_EQ(host.preset[kTapToFB4], 0.0f);

    // Switching tap 6 on switches tap 2 off: the taps act as radio buttons.
    apply(kTapToFB5, 1.0f);
    EXPECT_EQ(sends(1), 0.0f);
    EXPECT_EQ(sends(5), 1.0f);
    EXPECT_EQ(engine.routing.firstFeedbackTap.load(), 5);
    // The gain moves with the send: index 5 takes its amount of 0.8, and the switched-off index 1
    // drops to 0 even though its amount is 0.5.
    EXPECT_FLOAT_EQ(engine.routing.tapFeedbackGains.load(5), 0.8f);
    EXPECT_EQ(engine.routing.tapFeedbackGains.load(1), 0.0f);

    // The host view follows after the next block.
    EXPECT_EQ(model.getParameter(kTapToFB4), 1.0f);
    model.copyEngineToParameters();
    EXPECT_EQ(model.getParameter(kTapToFB4), 0.0f);
}

TEST_F(RoutingParams, PushedMultiTapPresetKeepsItsHighestSendingTap)
{
    // In a push the switches arrive in order, so each later sending tap replaces the earlier one
    // and index 4 remains. The zero for kTapToFB7 changes nothing but still counts as one of the
    // three graph updates.
    push({{kModeFB, kMultiTap}, {kTapToFB1, 1.0f}, {kTapToFB4, 1.0f}, {kTapToFB7, 0.0f}});
    EXPECT_EQ(sends(1), 0.0f);
    EXPECT_EQ(sends(4), 1.0f);
    EXPECT_EQ(engine.routing.firstFeedbackTap.load(), 4);
    EXPECT_EQ(host.delayGraphUpdates, 3) << "the delay graphs show every pushed switch";
}

TEST_F(RoutingParams, PolyrepeatLetsSeveralTapsSend)
{
    const int taps[] = {2, 5, 7};
    for (int tap : taps) {
        apply(kAmtTap0 + tap, 0.4f);
        apply(kTapToFB0 + tap, 1.0f);
    }
    for (int tap : taps) {
        EXPECT_EQ(sends(tap), 1.0f);
        EXPECT_FLOAT_EQ(engine.routing.tapFeedbackGains.load(tap), 0.4f);
    }
    EXPECT_EQ(engine.routing.firstFeedbackTap.load(), 2);
    // Switches applied outside a push in Polyrepeat trigger no delay-graph update.
    EXPECT_EQ(host.delayGraphUpdates, 0);
    for (int tap : taps)
        apply(kTapToFB0 + tap, 0.0f);
    // With no tap sending, firstFeedbackTap reads 8, one past the highest tap index used here.
    EXPECT_EQ(engine.routing.firstFeedbackTap.load(), 8);
}

TEST_F(RoutingParams, FeedbackGainIsTheAmountOfASendingTap)
{
    apply(kAmtTap2, 0.6f);
    // An amount alone gives no gain while the tap does not send.
    EXPECT_EQ(engine.routing.tapFeedbackGains.load(2), 0.0f);
    apply(kTapToFB2, 1.0f);
    EXPECT_FLOAT_EQ(engine.routing.tapFeedbackGains.load(2), 0.6f);
    // An amount of 1.5 stays as the engine value, but the gain is capped at 1.0.
    apply(kAmtTap2, 1.5f);
    EXPECT_EQ(engineValue(kAmtTap2), 1.5f);
    EXPECT_EQ(engine.routing.tapFeedbackGains.load(2), 1.0f);
}

TEST_F(RoutingParams, PostOnlyForATapThatIsOn)
{
    apply(kDelayTimeTap3, 0.3f);
    apply(kAmtPostTap3, 1.0f);  // the tap is off
    EXPECT_EQ(engineValue(kAmtPostTap3), 0.0f);
    // The delay is long enough for POST, but the tap is off, so POST is refused and the tap keeps
    // its PRE source.
    EXPECT_EQ(engine.routing.tapFeedbackSource.load(3), kFeedbackPre);

    apply(kOnOffTap3, 1.0f);  // re-applies what the host asked for
    EXPECT_EQ(engineValue(kAmtPostTap3), 1.0f);
    EXPECT_EQ(engine.routing.tapFeedbackSource.load(3), kFeedbackPost);
    EXPECT_TRUE(host.notified(kAmtPostTap3, 1.0f));

    // Switching the tap off forces POST back to 0 in the engine, while the host view holds 1.0
    // until the next block copy.
    apply(kOnOffTap3, 0.0f);
    EXPECT_EQ(engineValue(kAmtPostTap3), 0.0f);
    EXPECT_EQ(engine.routing.tapFeedbackSource.load(3), kFeedbackPre);
    EXPECT_EQ(model.getParameter(kAmtPostTap3), 1.0f);
    model.copyEngineToParameters();
    EXPECT_EQ(model.getParameter(kAmtPostTap3), 0.0f);
}

TEST_F(RoutingParams, EachModeRoutesTheTapSignals)
{
    tapsOnWithLongDelays();
    apply(kAmtPostTap0, 1.0f);  // tap 1 POST, every other tap PRE
    struct Case {
        float mode;
        FeedbackSource ownLine[2];   // taps 1 and 2 into their own lines
        FeedbackSource multiTap[2];  // taps 1 and 2 into the MultiTap sum
    };
    // The rows run in sequence. The first Polyrepeat row still shows the sum as construction left
    // it, all PRE, while the final one shows the sum sources kept from the MultiTap and MultiFB
    // visits.
    const Case cases[] = {
        {kPolyrepeat, {kFeedbackPost, kFeedbackPre}, {kFeedbackPre, kFeedbackPre}},  // construction's sum
        {kMultiTap, {kFeedbackSilent, kFeedbackSilent}, {kFeedbackPost, kFeedbackPre}},
        {kMultiFb, {kFeedbackPost, kFeedbackPre}, {kFeedbackPost, kFeedbackPre}},  // the sum keeps its sources
        {kPolyrepeat, {kFeedbackPost, kFeedbackPre}, {kFeedbackPost, kFeedbackPre}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        apply(kModeFB, c.mode);
        for (int tap = 0; tap < 2; ++tap) {
            EXPECT_EQ(engine.routing.tapFeedbackSource.load(tap), c.ownLine[tap]) << tap;
            EXPECT_EQ(engine.routing.multiTapSource.load(tap), c.multiTap[tap]) << tap;
        }
        // No mode switch changes the POST value applied to tap 1 itself.
        EXPECT_EQ(engineValue(kAmtPostTap0), 1.0f);
    }

    // A POST switch changed in MultiTap re-routes the sum, not the tap lines.
    apply(kModeFB, kMultiTap);
    apply(kAmtPostTap1, 1.0f);
    EXPECT_EQ(engine.routing.multiTapSource.load(1), kFeedbackPost);
    EXPECT_EQ(engine.routing.tapFeedbackSource.load(1), kFeedbackSilent);
}

TEST_F(RoutingParams, SelectChoosesTheTapThatFeedsTheModule)
{
    // Value v selects tap v·8−1, so 0.25 gives 1, 0.5 gives 3 and 1.0 gives 7. Values below 0.125,
    // negatives included, are raised to 0.125 (tap 0). Values above 1 keep their engine value and
    // stop at tap 7.
    const struct {
        float value;
        float engineValue;
        int32_t tap;
    } cases[] = {{0.0f, 0.125f, 0},   {0.1f, 0.125f, 0}, {0.125f, 0.125f, 0}, {0.25f, 0.25f, 1},
                 {0.5f, 0.5f, 3},     {1.0f, 1.0f, 7},   {1.5f, 1.5f, 7},     {1e30f, 1e30f, 7},
                 {-1.0f, 0.125f, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        apply(kSelectFB, c.value);
        EXPECT_EQ(engineValue(kSelectFB), c.engineValue);
        EXPECT_EQ(engine.routing.feedbackSourceTap.load(), c.tap);
    }
}

TEST_F(RoutingParams, MultiTapClearsTheSelectionAndLeavingItRestoresTheLastChoice)
{
    apply(kSelectFB, 0.5f);
    apply(kModeFB, kMultiTap);
    // MultiTap zeroes the selection, and selections applied while in MultiTap are refused.
    EXPECT_EQ(engineValue(kSelectFB), 0.0f);
    EXPECT_EQ(engine.routing.feedbackSourceTap.load(), 0);
    apply(kSelectFB, 0.75f);  // not a choice while in MultiTap
    EXPECT_EQ(engineValue(kSelectFB), 0.0f);

    // Leaving MultiTap restores the remembered 0.5, not the refused 0.75, and notifies it.
    apply(kModeFB, kPolyrepeat);
    EXPECT_EQ(engineValue(kSelectFB), 0.5f);
    EXPECT_EQ(engine.routing.feedbackSourceTap.load(), 3);
    EXPECT_TRUE(host.notified(kSelectFB, 0.5f));
}

TEST_F(RoutingParams, MultiFbHoldsTheModuleOffUntilItIsSwitchedOnAgain)
{
    apply(kActiveFB, 1.0f);
    EXPECT_EQ(engineValue(kActiveFB), 1.0f);
    host.notifications.clear();
    // MultiFB turns the module off and reports this through kActiveFBGhost, and kActiveFB stays at
    // 0 while the mode lasts.
    apply(kModeFB, kMultiFb);
    EXPECT_EQ(engineValue(kActiveFB), 0.0f);
    EXPECT_TRUE(host.notified(kActiveFBGhost, 0.0f));
    apply(kActiveFB, 1.0f);
    EXPECT_EQ(engineValue(kActiveFB), 0.0f);

    // Leaving MultiFB does not restore the switch; only a fresh apply does.
    apply(kModeFB, kPolyrepeat);
    EXPECT_EQ(engineValue(kActiveFB), 0.0f);
    apply(kActiveFB, 1.0f);
    EXPECT_EQ(engineValue(kActiveFB), 1.0f);
}

}  // namespace
