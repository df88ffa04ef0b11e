// The frame every applied value runs through, and the host's view of the engine values.
#include <cmath>
#include <limits>

#include "model_fixture.h"
#include "model/param_tag.h"

namespace {

// Drives the model through the fixture's apply and push calls and checks what happens around every
// applied value: learn mode is cancelled, ghost tags redirect notifications, the host preset
// mirrors the engine values, NaN becomes zero, and GUI-only or unknown tags read zero. The host
// view returned by getParameter is kept apart from the engine values. apply marks that view dirty
// and leaves the applied value in it until copyEngineToParameters copies the engine values over
// it. push differs from apply: it stores nothing and invalidates the editor's zoom display
// instead.
class ParameterFrame : public ModelFixture {};

TEST_F(ParameterFrame, AnyChangeEndsLearningAndTurnsTheLearnButtonOff)
{
    apply(kMIDILearnZeqNimbar, 1.0f);
    EXPECT_EQ(model.learnMode(), 1.0f);
    EXPECT_EQ(engineValue(kMIDILearnZeqNimbar), 1.0f);
    // Any later change of another tag cancels learning, so the learned controller resets to 128,
    // and the learn button's off state is notified before the change itself.
    model.setLearnedController(7);

    host.notifications.clear();
    apply(kGainTap2, 0.3f);
    EXPECT_EQ(model.learnMode(), 0.0f);
    EXPECT_EQ(model.learnedController(), 128);
    const std::vector<Notification> expected = {{kMIDILearnZeqNimbar, 0.0f}, {kGainTap2, 0.3f}};
    EXPECT_EQ(host.notifications, expected);
}

TEST_F(ParameterFrame, GhostTagsNotifyTheParameterTheyStandFor)
{
    struct Case {
        int32_t ghost;
        int32_t notified;
    };
    // The last row differs from the others: kActiveFBGhost notifies its own tag rather than
    // kActiveFB.
    const Case cases[] = {
        {kAmtPostTap0Ghost + 3, kAmtPostTap3}, {kTapToFB0Ghost + 5, kTapToFB5}, {kSelectFBGhost, kSelectFB},
        {kSyncModGhost, kSyncMod},             {kNumModGhost, kNumMod},        {kDenomModGhost, kDenomMod},
        {kActiveFBGhost, kActiveFBGhost},
    };
    // The two ghosts' targets get distinct values first, so the checks after the loop can show
    // that the ghosts wrote zeros into the engine without touching the host view.
    apply(kAmtPostTap3, 0.8f);
    apply(kTapToFB5, 0.9f);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ghost);
        host.notifications.clear();
        apply(c.ghost, 0.0f);
        ASSERT_FALSE(host.notifications.empty());
        EXPECT_EQ(host.notifications.back(), (Notification{c.notified, 0.0f}));
    }
    // Ghosts change engine values only; the host view keeps what the host applied.
    EXPECT_EQ(model.getParameter(kAmtPostTap3), 0.8f);
    EXPECT_EQ(model.getParameter(kTapToFB5), 0.9f);
    EXPECT_EQ(engineValue(kTapToFB5), 0.0f);
}

TEST_F(ParameterFrame, CurrentPresetHoldsAllEngineValuesAfterEveryChange)
{
    apply(kDelayTimeTap2, 0.3f);
    apply(kOnOffTap2, 1.0f);
    apply(kAmtPostTap2, 1.0f);
    apply(kOnOff, 0.7f);
    // The stored preset takes engine values rather than applied ones, as kOnOff shows: it is
    // applied as 0.7 and stored as 1.0.
    for (int32_t p = 0; p < kNumParams; ++p)
        EXPECT_EQ(host.preset[p], engineValue(p)) << p;
    EXPECT_EQ(host.preset[kOnOff], 1.0f);
    EXPECT_EQ(host.preset[kAmtPostTap2], 1.0f);

    // A value changed as a consequence of another is stored too.
    apply(kDelayTimeTap2, 0.005f);
    // A delay this short forces tap 3's POST switch off, and the stored copy of kAmtPostTap2
    // follows it to 0.
    EXPECT_EQ(host.preset[kAmtPostTap2], 0.0f);
    for (int32_t p = 0; p < kNumParams; ++p)
        EXPECT_EQ(host.preset[p], engineValue(p)) << p;
}

TEST_F(ParameterFrame, PushStoresNothingAndMakesTheEditorRefreshItsZoomDisplay)
{
    // Two pushed values give two zoom-display invalidations and no preset store, and the 0.9
    // switch still lands in the engine as 1.0.
    push({{kGainTap0, 0.3f}, {kActiveFilter1, 0.9f}});
    EXPECT_EQ(host.stores, 0);
    EXPECT_EQ(host.zoomPollInvalidations, 2);
    EXPECT_TRUE(host.notified(kGainTap0, 0.3f));
    EXPECT_EQ(engineValue(kActiveFilter1), 1.0f);
}

TEST_F(ParameterFrame, NotANumberArrivesAsZero)
{
    apply(kGainTap0, 0.6f);
    apply(kGainTap0, std::numeric_limits<float>::quiet_NaN());
    // The NaN replaces the earlier 0.6 with 0 in the engine, the host view, the stored preset and
    // the notification.
    EXPECT_EQ(engineValue(kGainTap0), 0.0f);
    EXPECT_EQ(model.getParameter(kGainTap0), 0.0f);
    EXPECT_EQ(host.preset[kGainTap0], 0.0f);
    EXPECT_TRUE(host.notified(kGainTap0, 0.0f));
}

TEST_F(ParameterFrame, HostViewShowsAppliedValuesUntilTheNextBlockCopiesTheEngineValues)
{
    struct Case {
        int32_t tag;
        float applied;
        float afterBlock;
    };
    // Each row is applied and then followed by a block copy. The afterBlock column is what the
    // engine made of the value: kTimeTempoSync 0.3 becomes NOTE mode 0.5, and kOnOffTap4 0.7
    // becomes 1.0.
    const Case cases[] = {
        {kTimeTempoSync, 0.3f, 0.5f}, {kOnOffTap4, 0.7f, 1.0f}, {kModeFB, 0.7f, 1.0f},
        {kSelectFB, 0.05f, 0.0f},  // in MultiTap mode, which the previous row entered
        {kActiveRev, 0.5f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        apply(c.tag, c.applied);
        EXPECT_TRUE(model.paramsDirty());
        EXPECT_EQ(model.getParameter(c.tag), c.applied);
        model.copyEngineToParameters();
        EXPECT_FALSE(model.paramsDirty());
        EXPECT_EQ(model.getParameter(c.tag), c.afterBlock);
    }
    // Outside MultiTap the same 0.05 is raised to 0.125, the lowest selection, which shows that
    // the earlier 0.0 came from MultiTap mode.
    apply(kModeFB, 0.0f);
    apply(kSelectFB, 0.05f);
    model.copyEngineToParameters();
    EXPECT_EQ(model.getParameter(kSelectFB), 0.125f);

    // Every call marks the view, GUI tags included.
    apply(kMeterMode, 1.0f);
    EXPECT_TRUE(model.paramsDirty());
    model.copyEngineToParameters();
    for (int32_t p = 0; p < kNumParams; ++p)
        EXPECT_EQ(model.getParameter(p), engineValue(p)) << p;
}

TEST_F(ParameterFrame, HostAlwaysReadsTheEnginesZoomCode)
{
    // The mode change converts zoom code 3, and getParameter returns the engine's 7 at once, with
    // no block copy.
    apply(kZoomDelay, 3.0f);
    apply(kTimeTempoSync, 0.5f);  // TIME to NOTE converts 2000 ms to one bar
    EXPECT_EQ(model.getParameter(kZoomDelay), 7.0f);
    EXPECT_EQ(model.getParameter(kTimeTempoSync), 0.5f);
}

TEST_F(ParameterFrame, TagsWithoutAValueReadZero)
{
    // Sentinels, GUI-only tags, meters and out-of-range numbers on both sides all read 0 from both
    // getters.
    const int32_t tags[] = {kNumParams, kTapPad, kEndMIDIparameters, kGainTap0Display, kDelayTimeTap0Up,
                            kAmtPostTap0Ghost, kBigDigit, kMeterL, kMeterR, kEND, kAllParams, -1, 5000};
    for (int32_t tag : tags) {
        SCOPED_TRACE(tag);
        EXPECT_EQ(engineValue(tag), 0.0f);
        EXPECT_EQ(model.getParameter(tag), 0.0f);
    }
}

TEST_F(ParameterFrame, ReadOutsAnswerTheSameToEditorAndHost)
{
    // A tick count above the int32 range checks that kMIDIEvents reports the full unsigned value
    // as a float.
    model.setLastMidiTick(3000000000u);
    apply(kWidthTap3, 0.0f);
    struct Case {
        int32_t tag;
        float value;
    };
    const Case cases[] = {
        {kMIDIEvents, 3000000000.0f},   {kBufferSize, 352800.0f},   {kSampleRate, 44100.0f},
        {kMeterMode, 0.5f},             {kCurrentTempoProcess, 120.0f}, {kSideTap0 + 3, -1.995262f},
        {kMIDILearnZeqNimbar, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        EXPECT_FLOAT_EQ(engineValue(c.tag), c.value);
        EXPECT_FLOAT_EQ(model.getParameter(c.tag), c.value);
    }
}

TEST_F(ParameterFrame, MeterModeChangeZeroesThePeaks)
{
    engine.frame.meterPeaks.fill(0.7f);
    // A meter-mode change clears all four peak lanes, which start here at 0.7.
    apply(kMeterMode, 0.0f);
    EXPECT_EQ(engineValue(kMeterMode), 0.0f);
    for (int lane = 0; lane < 4; ++lane)
        EXPECT_EQ(engine.frame.meterPeaks.load(lane), 0.0f);
}

}  // namespace
