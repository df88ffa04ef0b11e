// The actions behind the product's buttons: tap solo, PANIC, row resets, the delay range, the page
// arrows, the note, tempo and LFO ratio steps, the graph view, the tap pad and the MIDI map.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "control_event_fixture.h"
#include "controls/delay_graph.h"
#include "controls/filmstrip_knobs.h"
#include "controls/invisible_kick_button.h"
#include "controls/kick_buttons.h"
#include "controls/margin_bar_knob.h"
#include "controls/movie_bitmaps.h"
#include "controls/on_off_buttons.h"
#include "controls/switches.h"
#include "editor/behaviour/tap_row_views.h"

namespace {

using ControlActions = ControlEventFixture;

// Drives the product's buttons through the control-event fixture and checks what reaches the
// effect and the host: parameter values via engine(), host automations, and host begin/end
// brackets. Most presses go through report(control, value), a press as 1 and a release as 0. Right
// clicks and the LFO ratio clicks go through window() mouse events, so their mouse buttons and
// modifier keys count. Timed behaviour advances the fixture's clock and calls the editor's idle.
// kOneTwentyBpm is the kCurrentTempo value that four pad taps 500 ms apart produce, as
// FourTapsOnThePadSetOneHundredTwentyBpm checks.
constexpr float kOneTwentyBpm = 0.28125f;

class TapSolo : public ControlEventFixture {
protected:
    // Every TapSolo test starts from taps 1–4 on and taps 5–8 off.
    TapSolo()
    {
        for (int32_t tap = 0; tap < 8; ++tap)
            set(kOnOffTap0 + tap, tap < 4 ? 1.0f : 0.0f);
    }
    // A right click on the tap's switch in its row, through the window.
    void rightClick(int32_t tap)
    {
        // The click goes through the window so the switch sees a real right-button press. mouseUp
        // passes no buttons.
        const CPoint centre = centreOf(controls().tapOnButtons[tap]);
        window().mouseDown(centre, kRButton);
        window().mouseUp(centre, 0);
    }
    // Reads the effect's parameter values, not the switches, so the tests see what the engine
    // holds.
    std::array<float, 8> taps()
    {
        std::array<float, 8> states{};
        for (int32_t tap = 0; tap < 8; ++tap)
            states[static_cast<size_t>(tap)] = engine(kOnOffTap0 + tap);
        return states;
    }
    using States = std::array<float, 8>;
};

TEST_F(TapSolo, ARightClickSolosAndASecondGivesTheTapsBack)
{
    rightClick(2);
    EXPECT_EQ(taps(), (States{0, 0, 1, 0, 0, 0, 0, 0}));
    // The right click toggled the switch, but soloing puts it back on.
    EXPECT_EQ(controls().tapOnButtons[2]->getValue(), 1.0f) << "the click's own toggle is undone";
    rightClick(2);
    EXPECT_EQ(taps(), (States{1, 1, 1, 1, 0, 0, 0, 0}));
    EXPECT_TRUE(automations().empty()) << "a solo is no user's setting of the parameters";
}

TEST_F(TapSolo, TheSoloOutlastsClosingAndReopeningTheWindow)
{
    rightClick(2);
    closeWindow();
    ASSERT_TRUE(openWindow());
    // One idle after reopening lets the new switches show the solo that was kept while the window
    // was closed.
    productEditor().idle();
    EXPECT_EQ(controls().tapOnButtons[2]->getValue(), 1.0f);
    EXPECT_EQ(controls().tapOnButtons[0]->getValue(), 0.0f);
    rightClick(2);
    EXPECT_EQ(taps(), (States{1, 1, 1, 1, 0, 0, 0, 0})) << "the second right click ends the solo";
}

// The host loads a chunk whose current preset has taps 1 and 2 on while tap 3 is soloed: with the
// window open or closed, on the window's thread or on one of its own.
struct ChunkDuringSolo {
    const char* name;
    bool windowOpen;
    bool hostThread;
};

// Gives googletest the case's name to print for this parameter.
void PrintTo(const ChunkDuringSolo& load, std::ostream* out)
{
    *out << load.name;
}

class TapSoloAndAHostChunk : public TapSolo, public ::testing::WithParamInterface<ChunkDuringSolo> {};

TEST_P(TapSoloAndAHostChunk, ThePresetChangeEndsTheSoloWithoutGivingTheOldTapsBack)
{
    // Taps 3 and 4 are off while the chunk is taken, so the chunk's preset has only taps 1 and 2
    // on. Turning 3 and 4 back on afterwards gives the solo taps 1–4 to remember.
    const ChunkDuringSolo& load = GetParam();
    set(kOnOffTap0 + 2, 0.0f);
    set(kOnOffTap0 + 3, 0.0f);
    void* data = nullptr;
    // effGetChunk returns the size and points `data` at the effect's bytes. They are copied at
    // once so the chunk holds this moment's state.
    const auto size = static_cast<size_t>(dispatch(effGetChunk, 0, 0, &data));
    const std::vector<uint8_t> chunk(static_cast<uint8_t*>(data), static_cast<uint8_t*>(data) + size);
    set(kOnOffTap0 + 2, 1.0f);
    set(kOnOffTap0 + 3, 1.0f);
    settle();

    rightClick(2);
    ASSERT_EQ(taps(), (States{0, 0, 1, 0, 0, 0, 0, 0}));
    if (!load.windowOpen)
        closeWindow();
    // A separate copy, because effSetChunk takes a non-const data pointer.
    std::vector<uint8_t> bytes = chunk;
    auto setChunk = [&] { dispatch(effSetChunk, 0, static_cast<intptr_t>(bytes.size()), bytes.data()); };
    if (load.hostThread)
        std::thread(setChunk).join();
    else
        setChunk();
    if (!load.windowOpen) {
        ASSERT_TRUE(openWindow());
    }
    settle();
    // The preset's taps apply as loaded; the solo does not reinstate its remembered taps.
    ASSERT_EQ(taps(), (States{1, 1, 0, 0, 0, 0, 0, 0}));

    rightClick(0);
    EXPECT_EQ(taps(), (States{1, 0, 0, 0, 0, 0, 0, 0})) << "a new solo of tap 1, not the old solo's taps";
}

INSTANTIATE_TEST_SUITE_P(
    OpenOrClosed, TapSoloAndAHostChunk,
    ::testing::Values(ChunkDuringSolo{"WindowOpen", true, false}, ChunkDuringSolo{"WindowClosed", false, false},
                      ChunkDuringSolo{"WindowOpenHostThread", true, true},
                      ChunkDuringSolo{"WindowClosedHostThread", false, true}),
    [](const ::testing::TestParamInfo<ChunkDuringSolo>& info) { return std::string(info.param.name); });

TEST_F(TapSolo, ALeftClickEndsTheSoloWithoutGivingTapsBack)
{
    rightClick(2);
    // One automation for tap 1 only, and tap 3 keeps its soloed state.
    report(controls().tapOnButtons[0], 1.0f);  // a left click switches tap 1 on
    EXPECT_EQ(taps(), (States{1, 0, 1, 0, 0, 0, 0, 0}));
    EXPECT_EQ(automatedIndices(), std::vector<int32_t>{kOnOffTap0});
    rightClick(2);
    EXPECT_EQ(taps(), (States{0, 0, 1, 0, 0, 0, 0, 0})) << "a new solo, not the old one's end";
}

TEST_F(TapSolo, ARightClickOnATapThatIsOffChangesNothing)
{
    // Tap 6 is off, so the right click neither solos it nor leaves its switch or lamp on.
    rightClick(5);
    EXPECT_EQ(taps(), (States{1, 1, 1, 1, 0, 0, 0, 0}));
    EXPECT_EQ(controls().tapOnButtons[5]->getValue(), 0.0f);
    EXPECT_EQ(controls().tapLamps[5]->getValue(), 0.0f);
}

// Records the effect's writes and its PANIC in one order.
class PanicRecordingEffect final : public ZeqNimbar {
public:
    using ZeqNimbar::ZeqNimbar;
    void setParameter(int32_t index, float value) override
    {
        // std::to_string prints floats with six decimals, and the expected strings are built with
        // the same call so they compare equal.
        log.push_back(std::to_string(index) + "=" + std::to_string(value));
        ZeqNimbar::setParameter(index, value);
    }
    void setPanic(bool on) override
    {
        log.push_back(on ? "panic" : "panic off");
        ZeqNimbar::setPanic(on);
    }
    std::vector<std::string> log;
};

TEST_F(ControlActions, PanicSilencesEveryFeedbackPathBeforeTheFlush)
{
    // The window is closed and the effect destroyed first, so the recording effect replaces the
    // real one before the window opens.
    closeWindow();
    destroy();
    effect = std::make_unique<PanicRecordingEffect>(host.callback());
    auto& recorder = static_cast<PanicRecordingEffect&>(*effect);
    ASSERT_TRUE(openWindow());
    for (int32_t tap = 0; tap < 8; ++tap) {
        set(kTapToFB0 + tap, 1.0f);
        set(kAmtTap0 + tap, 0.7f);
        set(kAmtPostTap0 + tap, 1.0f);
    }
    set(kGainFB, 0.8f);
    set(kActiveFB, 1.0f);

    // Cleared so the setup writes above are not part of the comparison.
    recorder.log.clear();
    report(controls().panicButton, 0.0f);
    EXPECT_TRUE(recorder.log.empty()) << "the release does nothing";

    report(controls().panicButton, 1.0f);
    std::vector<std::string> expected;
    for (int32_t tap = 0; tap < 8; ++tap) {
        // For each tap, the three per-tap values are zeroed, and then kGainFB and kActiveFB are
        // zeroed again. That makes 40 writes before the single panic call.
        for (int32_t index : {kTapToFB0 + tap, kAmtTap0 + tap, kAmtPostTap0 + tap, int32_t{kGainFB}, int32_t{kActiveFB}})
            expected.push_back(std::to_string(index) + "=" + std::to_string(0.0f));
    }
    expected.push_back("panic");
    EXPECT_EQ(recorder.log, expected);
    EXPECT_TRUE(automations().empty());
}

struct RowResetCase {
    const char* name;
    size_t button;  // in screen order
    // First parameter of the row; tap k is at familyBase + k.
    int32_t familyBase;
    std::array<float, 8> after;
};

constexpr std::array<float, 8> all(float value)
{
    return {value, value, value, value, value, value, value, value};
}

// "DriveOn" and "DriveBeforeTheFilterToo" share button 15, so one reset clears both families. The
// on/off reset leaves only tap 1 on.
const RowResetCase kRowResetCases[] = {
    {"OnOffLeavesTapOne", 0, kOnOffTap0, {1, 0, 0, 0, 0, 0, 0, 0}},
    {"FeedbackAmountToItsKnobsDefault", 1, kAmtTap0, all(0.0f)},
    {"FeedbackPoint", 2, kAmtPostTap0, all(0.0f)},
    {"Gain", 3, kGainTap0, all(0.5f)},
    {"WidthToMono", 4, kWidthTap0, all(0.5f)},
    {"Balance", 5, kPanTap0, all(0.5f)},
    {"Delay", 6, kDelayTimeTap0, all(0.0f)},
    {"Resonance", 10, kResoBandFilter0, all(0.125f)},
    {"DriveOn", 15, kActiveDrv0, all(0.0f)},
    {"DriveBeforeTheFilterToo", 15, kPrePostDrv0, all(0.0f)},
    {"ReverbSend", 18, kDryWetRev0, all(0.5f)},
};

class RowResets : public ControlEventFixture, public ::testing::WithParamInterface<RowResetCase> {};

TEST_P(RowResets, SetTheRowOnEveryTapIgnoringLinks)
{
    const RowResetCase& c = GetParam();
    // Linking all taps checks that the reset writes each tap's own value instead of following
    // links.
    link({0, 1, 2, 3, 4, 5, 6, 7});
    for (int32_t tap = 0; tap < 8; ++tap)
        set(c.familyBase + tap, 0.9f);

    report(controls().resetButtons[c.button], 1.0f);

    for (int32_t tap = 0; tap < 8; ++tap)
        EXPECT_NEAR(engine(c.familyBase + tap), c.after[static_cast<size_t>(tap)], 1e-6f) << "tap " << tap + 1;
    EXPECT_TRUE(automations().empty());
    // The delay row is also checked on its sliders, which must show 0.
    if (c.familyBase == kDelayTimeTap0) {
        for (CControl* slider : tapRowControls(controls(), kDelayTimeTap0))
            EXPECT_EQ(slider->getValue(), 0.0f);
    }
}

INSTANTIATE_TEST_SUITE_P(ControlActions, RowResets, ::testing::ValuesIn(kRowResetCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct RangeCase {
    const char* name;
    // Written to kTimeTempoSync: 0 for time timing, 0.5 for note timing.
    float timing;
    float startCode;
    int32_t button;  // kZoomDelayPlus, kZoomDelayMinus or kZoomDelay
    std::vector<float> codes;  // after each press
};

// In time timing, minus stops at code 5 and plus at 0. In note timing, minus steps 6 to 10 bar by
// bar and then jumps to 18, which it keeps; plus comes back from 18 through 10 to 6. The display
// button jumps to 5 or to 10.
const RangeCase kRangeCases[] = {
    {"TimeMinusStopsAtEightSeconds", 0.0f, 3.0f, kZoomDelayMinus, {4, 5, 5}},
    {"TimePlusStopsAtAHundredMs", 0.0f, 1.0f, kZoomDelayPlus, {0, 0}},
    {"TimeDisplayShowsEightSeconds", 0.0f, 1.0f, kZoomDelay, {5}},
    {"NoteMinusGoesBarByBarThenToTheBuffer", 0.5f, 6.0f, kZoomDelayMinus, {7, 8, 9, 10, 18, 18}},
    {"NotePlusComesBackToOneBeat", 0.5f, 18.0f, kZoomDelayPlus, {10, 9, 8, 7, 6, 6}},
    {"NoteDisplayShowsEveryWholeBar", 0.5f, 18.0f, kZoomDelay, {10}},
};

class DelayRange : public ControlEventFixture, public ::testing::WithParamInterface<RangeCase> {};

TEST_P(DelayRange, StepsAndStops)
{
    const RangeCase& c = GetParam();
    set(kTimeTempoSync, c.timing);
    set(kCurrentTempo, kOneTwentyBpm);
    set(kZoomDelay, c.startCode);
    // At this tempo a bar is 4 in kBarInTime, which the note-timing cases depend on.
    ASSERT_EQ(engine(kBarInTime), 4.0f);
    CControl* button = c.button == kZoomDelayPlus    ? static_cast<CControl*>(controls().zoomPlusButton)
                       : c.button == kZoomDelayMinus ? static_cast<CControl*>(controls().zoomMinusButton)
                                                     : static_cast<CControl*>(controls().zoomButton);
    std::vector<float> codes;
    for (size_t press = 0; press < c.codes.size(); ++press) {
        // The display button is reported with 0. Plus and minus are pressed with 1 and then
        // released with 0, and the release must not step.
        report(button, c.button == kZoomDelay ? 0.0f : 1.0f);
        codes.push_back(engine(kZoomDelay));
        if (c.button != kZoomDelay) {
            report(button, 0.0f);
            EXPECT_EQ(engine(kZoomDelay), codes.back()) << "the release steps nothing";
        }
    }
    EXPECT_EQ(codes, c.codes);
    EXPECT_TRUE(automations().empty());
}

INSTANTIATE_TEST_SUITE_P(ControlActions, DelayRange, ::testing::ValuesIn(kRangeCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ControlActions, PageArrowsWrapAround)
{
    struct Case {
        CControl* arrow;
        int8_t from;
        int8_t to;
    };
    // Page 0 wraps left to 10 and page 10 wraps right to 0. The other two cases are plain steps.
    const Case cases[] = {
        {controls().pageLeftButton, 0, 10},
        {controls().pageRightButton, 10, 0},
        {controls().pageRightButton, 3, 4},
        {controls().pageLeftButton, 4, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arrow->getTag());
        productEditor().centralDisplay();
        report(controls().pageLeftButton, 0.0f);  // any report shows the page selected
        // Go to the starting page through the arrows themselves.
        while (productEditor().centralDisplay().editPage() != c.from)
            report(controls().pageRightButton, 1.0f);
        report(c.arrow, 1.0f);
        report(c.arrow, 0.0f);
        // The arrow must move both the edited page and the page shown.
        EXPECT_EQ(productEditor().centralDisplay().editPage(), c.to);
        EXPECT_EQ(productEditor().centralDisplay().shownPage(), c.to);
    }
}

TEST_F(ControlActions, NoteArrowsCycleAndTheReleaseWritesTheValueAgain)
{
    struct Case {
        CControl* arrow;
        float from;
        float to;
    };
    // The note value steps by 0.0625. Up from 1.0 wraps to 0.0625, and down from 0.0625 or 0 wraps
    // to 1.0.
    const Case cases[] = {
        {controls().noteUpButton, 1.0f, 0.0625f},
        {controls().noteDownButton, 0.0625f, 1.0f},
        {controls().noteDownButton, 0.0f, 1.0f},
        {controls().noteUpButton, 0.25f, 0.3125f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from);
        set(kCurrentNote, c.from);
        report(c.arrow, 1.0f);
        report(c.arrow, 0.0f);
        EXPECT_EQ(engine(kCurrentNote), c.to);
        const std::vector<Automation> told = automations();
        // The press sends one automation and the release sends the same value again.
        ASSERT_EQ(told.size(), 2u);
        EXPECT_EQ(told[0].index, kCurrentNote);
        EXPECT_EQ(told[1].value, told[0].value);
    }
}

TEST_F(ControlActions, TempoArrowsStopAtTheEndsAndRestInSync)
{
    set(kTimeTempoSync, kNoteTiming);
    set(kCurrentTempo, 1.0f);
    report(controls().tempoUpButton, 1.0f);
    report(controls().tempoUpButton, 0.0f);
    // Already at the top (1.0), the up arrow does nothing.
    EXPECT_EQ(engine(kCurrentTempo), 1.0f);
    set(kCurrentTempo, kOneTwentyBpm);
    report(controls().tempoDownButton, 1.0f);
    report(controls().tempoDownButton, 0.0f);
    // One down step at 120 bpm lowers the value by 0.0003125.
    EXPECT_NEAR(engine(kCurrentTempo), kOneTwentyBpm - 0.0003125f, 1e-7f);

    set(kTimeTempoSync, kSyncTiming);
    const float tempo = engine(kCurrentTempo);
    report(controls().tempoUpButton, 1.0f);
    // Holds the up arrow for 3 seconds and runs idle, giving any hold repeat its chance. In sync
    // timing the tempo must still not move.
    clock.advance(3000);
    productEditor().idle();
    report(controls().tempoUpButton, 0.0f);
    EXPECT_EQ(engine(kCurrentTempo), tempo);
    EXPECT_TRUE(automations().empty());
}

// The ratio buttons report the click at its release, when the left button no longer reads as
// held: the keys the press was made with decide the direction.
TEST_F(ControlActions, LfoRatioClicksStepWrapAndSwitchTheSyncOn)
{
    struct Case {
        const char* name;
        const CControl* button;
        int32_t press;    // buttons and keys at the press
        int32_t release;  // keys still held at the release
        float from;
        float to;
    };
    const CControl* numerator = controls().lfoNumeratorButton;
    const CControl* denominator = controls().lfoDenominatorButton;
    // The numerator steps by 0.25 and wraps from 1.0 to 0. A ctrl-click steps back, and at 0 gives
    // 1.0. Ctrl with shift counts as a plain click. Ctrl must be held at both the press and the
    // release.
    const Case cases[] = {
        {"a click at the end wraps to the start", numerator, kLButton, 0, 1.0f, 0.0f},
        {"a ctrl-click at 0 gives 1.0", numerator, kLButton | kControl, kControl, 0.0f, 1.0f},
        {"a click steps up", numerator, kLButton, 0, 0.25f, 0.5f},
        {"ctrl with shift is no ctrl-click", numerator, kLButton | kControl | kShift, kControl | kShift, 0.5f, 0.75f},
        {"ctrl let go before the release", numerator, kLButton | kControl, 0, 0.5f, 0.25f},
        {"ctrl taken only after the press", numerator, kLButton, kControl, 0.5f, 0.75f},
        {"the denominator wraps", denominator, kLButton, 0, 1.0f, 0.0f},
        {"the denominator steps back", denominator, kLButton | kControl, kControl, 0.5f, 0.5f - 0.083333336f},
        {"the denominator's ctrl-click at 0", denominator, kLButton | kControl, kControl, 0.0f, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int32_t tag = c.button->getTag();
        set(kSyncMod, 0.0f);
        set(tag, c.from);
        const CPoint centre = centreOf(c.button);
        window().mouseDown(centre, c.press);
        // At the release the left button is passed together with the keys still held.
        window().mouseUp(centre, c.release | kLButton);
        EXPECT_NEAR(engine(tag), c.to, 1e-6f);
        // Any ratio click also switches the LFO sync on.
        EXPECT_EQ(engine(kSyncMod), 1.0f);
        EXPECT_TRUE(automations().empty());
        const std::string named = std::to_string(tag);
        // The write is bracketed by a begin and an end of the button's own tag, with no
        // automation.
        EXPECT_EQ(hostBrackets(), (std::vector<std::string>{"begin " + named, "end " + named}));
        // Clears recorded host calls so the next case's brackets are checked alone.
        host.clear();
    }
}

TEST_F(ControlActions, TheGraphButtonSwitchesTheCentralDisplay)
{
    // Mode 1 puts the first delay graph in the frame; mode 0 takes it out.
    report(controls().graphButton, 1.0f);
    EXPECT_EQ(productEditor().centralDisplay().graphMode(), 1.0f);
    EXPECT_TRUE(frame()->isChild(controls().delayGraphs[0]));
    report(controls().graphButton, 0.0f);
    EXPECT_EQ(productEditor().centralDisplay().graphMode(), 0.0f);
    EXPECT_FALSE(frame()->isChild(controls().delayGraphs[0]));
}

TEST_F(ControlActions, TheLearnButtonSwitchesLearningOnWithoutTellingTheHost)
{
    report(controls().learnButton, 1.0f);
    EXPECT_NE(engine(kMIDILearnZeqNimbar), 0.0f);
    // Learning is switched on without any call to the host.
    EXPECT_TRUE(host.calls().empty());
    // While learning, the button's own click ends it.
    report(controls().learnButton, 0.0f);
    EXPECT_EQ(engine(kMIDILearnZeqNimbar), 0.0f);
}

TEST_F(ControlActions, TheMapResetForgetsEveryController)
{
    effect->getMidiMap()[20] = kGainTap0;
    // A release leaves controller 20's mapping in place.
    report(controls().resetMapButton, 0.0f);
    EXPECT_EQ(effect->getMidiMap()[20], kGainTap0) << "on the press only";
    report(controls().resetMapButton, 1.0f);
    // The press sets the entry to kEndMIDIparameters, meaning no parameter.
    EXPECT_EQ(effect->getMidiMap()[20], kEndMIDIparameters);
}

TEST_F(ControlActions, FourTapsOnThePadSetOneHundredTwentyBpm)
{
    set(kTimeTempoSync, kNoteTiming);
    set(kTapTempoPad, 1.0f);  // TEMPO
    // Four taps 500 ms apart in pad tempo mode.
    for (int tap = 0; tap < 4; ++tap) {
        report(controls().tapPadButton, 1.0f);
        report(controls().tapPadButton, 0.0f);
        clock.advance(500);
    }
    EXPECT_NEAR(engine(kCurrentTempo), kOneTwentyBpm, 1e-6f);
}

TEST_F(ControlActions, ThePadsModeSwitchEndsARunningSeries)
{
    set(kTimeTempoSync, kNoteTiming);
    set(kTapTempoPad, 1.0f);
    set(kCurrentTempo, 0.5f);
    report(controls().tapPadButton, 1.0f);
    report(controls().tapPadButton, 0.0f);
    clock.advance(500);
    // Changing the pad's mode ends the series that one tap began, and sends the only automation.
    report(controls().tapTempoPadSwitch, 1.0f);
    EXPECT_EQ(automatedIndices(), std::vector<int32_t>{kTapTempoPad});
    // The next tap starts a new series: one tap sets no tempo.
    report(controls().tapPadButton, 1.0f);
    report(controls().tapPadButton, 0.0f);
    // A single tap after the switch starts a new series, so the tempo stays 0.5.
    EXPECT_EQ(engine(kCurrentTempo), 0.5f);
}

}  // namespace
