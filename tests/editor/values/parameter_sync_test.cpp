// The window follows every parameter change: each tag brings exactly its own controls up to date
// from the engine, and the value handed in counts only where the engine has none to give.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "controls/delay_graph.h"
#include "controls/margin_bar_knob.h"
#include "controls/movie_bitmaps.h"
#include "controls/on_off_buttons.h"
#include "model/param_tag.h"
#include "parameter_sync_fixture.h"

namespace {

// A row of the sync: the tags it serves and the controls they change. In a name "#" stands for
// the tag's tap, "*" for all eight taps.
struct SyncRow {
    // The first tag of the block the row serves.
    int32_t first;
    // Either 1 or kTaps; the row covers the tags first through first + count - 1.
    int32_t count;
    std::vector<std::string> controls;
};

// A tag's expected set is the union over every row that covers it, and a tag that no row covers
// must change no control at all.
const std::vector<SyncRow> kRows = {
    {kOnOff, 1, {"powerButton"}},
    {kInputGain, 1, {"inputGainKnob"}},
    {kOutputGain, 1, {"outputGainKnob"}},
    {kOutputMix, 1, {"mixKnob"}},
    {kTimeTempoSync, 1, {"timingModeSwitch"}},
    {kCurrentTempo, 1,
     {"tempoDragArea", "delayTimeBars[*]", "tempoDigits[0]", "tempoDigits[1]", "tempoDigits[2]", "tempoDigits[3]"}},
    {kCurrentNote, 1,
     {"noteDragArea", "delayTimeBars[*]", "noteDigits[0]", "noteDigits[1]", "noteDigits[2]", "noteDigits[3]"}},
    {kZoomDelay, 1, {"zoomButton", "zoomScale", "delayTimeBars[*]", "delayGraphs[*]"}},
    {kZoomDelayPlus, 2, {"zoomButton", "zoomScale", "delayTimeBars[*]", "delayGraphs[*]"}},
    {kFreqMod, 1,
     {"modFreqDragArea", "modFreqDigits[0]", "modFreqDigits[1]", "modFreqDigits[2]", "modFreqDigits[3]"}},
    {kPhaseMod, 1, {"lfoPhaseBar"}},
    {kSourceMod, 1, {"envelopeSourceSelector"}},
    {kSpeedMod, 1, {"envelopeSpeedBar"}},
    {kSynchroMod, 1, {"lfoSyncButton"}},
    {kWaveMod, 1, {"lfoWaveSwitch"}},
    {kActiveMod, 1, {"lfoOnButton"}},
    {kModeRev, 1, {"reverbModeSwitch"}},
    {kTypeRev, 1, {"reverbTypeSwitch"}},
    {kDampRev, 1, {"reverbDampKnob"}},
    {kAmtRev, 1, {"reverbAmountKnob"}},
    {kActiveRev, 1, {"reverbOnButton"}},
    {kVARiationRev, 1, {"reverbVariationButton"}},
    {kTapTempoPad, 1, {"tapTempoPadSwitch"}},
    {kDelayTimeTap0, kTaps, {"delayTimeBars[#]", "delayGraphs[*]"}},
    // The page parameters and their bars: the knob, the bar and the graphs of the shown page.
    {kGainTap0, kTaps, {"tapGainKnobs[#]", "gainBars[#]", "delayGraphs[*]"}},
    {kGainTap0Display, kTaps, {"tapGainKnobs[#]", "gainBars[#]", "delayGraphs[*]"}},
    {kWidthTap0, kTaps, {"tapWidthKnobs[#]", "widthBars[#]", "delayGraphs[*]"}},
    {kWidthTap0Display, kTaps, {"tapWidthKnobs[#]", "widthBars[#]", "delayGraphs[*]"}},
    {kPanTap0, kTaps, {"tapPanKnobs[#]", "panBars[#]", "delayGraphs[*]"}},
    {kPanTap0Display, kTaps, {"tapPanKnobs[#]", "panBars[#]", "delayGraphs[*]"}},
    {kCutFilter0, kTaps, {"tapCutKnobs[#]", "cutBars[#]", "delayGraphs[*]"}},
    {kCutFilter0Display, kTaps, {"tapCutKnobs[#]", "cutBars[#]", "delayGraphs[*]"}},
    {kResoBandFilter0, kTaps, {"tapResoKnobs[#]", "resoBars[#]", "delayGraphs[*]"}},
    {kResoBandFilter0Display, kTaps, {"tapResoKnobs[#]", "resoBars[#]", "delayGraphs[*]"}},
    {kGainFilter0, kTaps, {"tapFilterGainKnobs[#]", "filterGainBars[#]", "delayGraphs[*]"}},
    {kGainFilter0Display, kTaps, {"tapFilterGainKnobs[#]", "filterGainBars[#]", "delayGraphs[*]"}},
    {kSourceFilter0, kTaps, {"tapModSourceKnobs[#]", "modSourceBars[#]", "delayGraphs[*]"}},
    {kSourceFilter0Display, kTaps, {"tapModSourceKnobs[#]", "modSourceBars[#]", "delayGraphs[*]"}},
    {kDepthFilter0, kTaps, {"tapModDepthKnobs[#]", "modDepthBars[#]", "delayGraphs[*]"}},
    {kDepthFilter0Display, kTaps, {"tapModDepthKnobs[#]", "modDepthBars[#]", "delayGraphs[*]"}},
    {kSaturationDrv0, kTaps, {"tapDriveKnobs[#]", "driveBars[#]", "delayGraphs[*]"}},
    {kSaturationDrv0Display, kTaps, {"tapDriveKnobs[#]", "driveBars[#]", "delayGraphs[*]"}},
    {kDryWetRev0, kTaps, {"tapReverbKnobs[#]", "reverbBars[#]", "delayGraphs[*]"}},
    {kDryWetRev0Display, kTaps, {"tapReverbKnobs[#]", "reverbBars[#]", "delayGraphs[*]"}},
    {kAmtTap0, kTaps, {"tapFeedbackKnobs[#]", "feedbackBars[#]", "delayGraphs[*]"}},
    {kAmtTap0Display, kTaps, {"tapFeedbackKnobs[#]", "feedbackBars[#]", "delayGraphs[*]"}},
    // The row buttons.
    {kAmtPostTap0, kTaps, {"tapPostFeedbackButtons[#]"}},
    {kPhaseFilter0, kTaps, {"tapModPhaseButtons[#]"}},
    {kActiveFilter0, kTaps, {"tapFilterOnButtons[#]"}},
    {kPrePostDrv0, kTaps, {"tapDrivePrePostButtons[#]"}},
    {kActiveDrv0, kTaps, {"tapDriveOnButtons[#]"}},
    {kActiveRev0, kTaps, {"tapReverbOnButtons[#]"}},
    {kLinkTap0, kTaps, {"tapLinkButtons[#]"}},
    {kTypeFilter0, kTaps, {"tapFilterTypeSelectors[#]"}},
    // The graphs draw every tap's on and feedback states.
    {kOnOffTap0, kTaps, {"tapOnButtons[#]", "tapLamps[#]", "delayTimeBars[#]", "delayGraphs[*]"}},
    {kModeFB, 1, {"feedbackModeButton", "feedbackOnButton", "feedbackSelector"}},
    {kTapToFB0, kTaps, {"tapToFeedbackButtons[*]", "delayGraphs[*]"}},
    {kSelectFB, 1, {"feedbackSelector"}},
    {kGainFB, 1, {"feedbackGainKnob"}},
    {kPanRFB, 1, {"feedbackPanRightKnob"}},
    {kPanLFB, 1, {"feedbackPanLeftKnob"}},
    {kLinkPanFB, 1, {"feedbackPanLinkButton"}},
    {kTypeFilterFB, 1, {"feedbackFilterTypeSelector"}},
    {kCutFilterFB, 1, {"feedbackCutKnob"}},
    {kResoBandFilterFB, 1, {"feedbackResoKnob"}},
    {kSourceFilterFB, 1, {"feedbackModSourceKnob"}},
    {kDepthFilterFB, 1, {"feedbackModDepthKnob"}},
    {kActiveFilterFB, 1, {"feedbackFilterOnButton"}},
    {kSaturationDrvFB, 1, {"feedbackDriveKnob"}},
    {kActiveDrvFB, 1, {"feedbackDriveOnButton"}},
    {kActiveFB, 1, {"feedbackOnButton"}},
    // The rows that show the value handed in.
    {kMeterMode, 1,
     {"meterModeSwitch", "clipLampLeft", "clipLampRight", "meterModeLamps[0]", "meterModeLamps[1]",
      "meterModeLamps[2]", "meterModeLamps[3]"}},
    {kMIDILearnZeqNimbar, 1, {"learnButton"}},
    {kMIDIEvents, 1, {"midiLamp"}},
};

// Replaces only the first '#' with the tap number, so "gainBars[#]" for tap 3 becomes
// "gainBars[3]"; a name without '#' comes back unchanged.
std::string expandTap(std::string name, int tap)
{
    const size_t mark = name.find('#');
    if (mark != std::string::npos)
        name.replace(mark, 1, std::to_string(tap));
    return name;
}

// The controls the table gives for tag; empty for a tag without a row.
std::set<std::string> expectedControls(int32_t tag)
{
    std::set<std::string> names;
    for (const SyncRow& row : kRows) {
        // A row covers the tag when first <= tag < first + count. For example, kGainTap0 + 5 falls
        // in the row starting at kGainTap0 with tap offset 5.
        if (tag < row.first || tag >= row.first + row.count)
            continue;
        for (const std::string& name : row.controls) {
            // A '*' expands to every tap, so "delayGraphs[*]" adds delayGraphs[0] up to
            // delayGraphs[kTaps-1], whatever the tag's own tap is.
            const size_t all = name.find('*');
            if (all == std::string::npos) {
                // A name with no '*' may still carry a '#', which becomes the tag's offset within
                // the row.
                names.insert(expandTap(name, tag - row.first));
                continue;
            }
            for (int tap = 0; tap < kTaps; ++tap)
                names.insert(name.substr(0, all) + std::to_string(tap) + name.substr(all + 1));
        }
    }
    return names;
}

// These four tags are the only ones whose shown state depends on the value argument; every other
// tag reads the engine instead.
bool usesTheValueHandedIn(int32_t tag)
{
    return tag == kTapPad || tag == kMeterMode || tag == kMIDILearnZeqNimbar || tag == kMIDIEvents;
}

class ParameterSyncTest : public ParameterSyncFixture {};

TEST_F(ParameterSyncTest, EachTagChangesExactlyTheControlsOfItsRow)
{
    // Far from the untouched state everywhere; in the SYNC timing a pad press changes nothing here.
    setAllEngineValues(1.0f);
    // The loop runs from -1 up to and including kTagCount, so tags just outside the range are
    // checked too; any tag that no row covers must leave every snapshot entry as it was.
    for (int32_t tag = -1; tag <= kTagCount; ++tag) {
        SCOPED_TRACE(testing::Message() << "tag " << tag);
        // Every tag starts from the untouched state, so the only differences are the ones this
        // single call made.
        untouchAll();
        const std::vector<std::string> before = snapshot();
        sync.sync(tag, 1.0f, 5000);
        // The sets are compared as a whole, so a control touched when it should not be fails just
        // like one that was missed.
        EXPECT_EQ(changed(before, snapshot()), expectedControls(tag));
    }
}

TEST_F(ParameterSyncTest, OnlyThePadTheMeterModeTheLearnButtonAndTheMidiLampUseTheValueHandedIn)
{
    setAllEngineValues(1.0f);
    // An engine value of 0 for kTimeTempoSync puts the pad in tap-counting mode, so a press with
    // value 1 and a release with value 0 behave differently.
    effect.engineValues[kTimeTempoSync] = 0.0f;  // the pad counts taps
    for (int32_t tag = 0; tag <= kMIDIEvents; ++tag) {
        SCOPED_TRACE(testing::Message() << "tag " << tag);
        untouchAll();
        // Ending any series left over from the previous tag means each tag's pair of calls starts
        // from the same pad state.
        tapPad.endSeries();
        padLights.lights.clear();
        // The same tag is synced with 0 and then with 1 while the engine values stay fixed, so any
        // difference can only come from the value handed in.
        sync.sync(tag, 0.0f, 5000);
        const std::vector<std::string> withZero = snapshot();
        const std::vector<bool> lightsWithZero = padLights.lights;

        untouchAll();
        sync.sync(tag, 1.0f, 5000);
        // The pad's light is compared too, because a pad press shows up there rather than in a
        // control.
        const bool differs = withZero != snapshot() || lightsWithZero != padLights.lights;
        EXPECT_EQ(differs, usesTheValueHandedIn(tag));
    }
}

TEST_F(ParameterSyncTest, APadPressLightsThePadAndAReleaseOnlyLetsGo)
{
    effect.engineValues[kTapTempoPad] = 1.0f;  // TEMPO mode
    // The press at tick 1000 lights the pad exactly once; the release at tick 1100 adds no light
    // but finishes a single counted tap.
    sync.sync(kTapPad, 1.0f, 1000);
    EXPECT_EQ(padLights.lights, std::vector<bool>{true});
    EXPECT_TRUE(tapPad.padDown());
    sync.sync(kTapPad, 0.0f, 1100);
    EXPECT_FALSE(tapPad.padDown());
    EXPECT_EQ(tapPad.tapCount(), 1);
}

TEST_F(ParameterSyncTest, MeterModeLampsFollowTheModeAndTheClipLampsGoDark)
{
    struct Case {
        float mode;
        // Upper label, lower label (0 IN, 1 OUT), letters L and R (1 lit).
        float upper, lower, left, right;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Modes 0 to 0.49 give both labels 0 with L and R lit, 0.5 to 0.99 give both labels 1, and 1.0
    // gives upper 0, lower 1 with both letters dark. NaN and 2.0 leave the lamps at kUntouched,
    // while the clip lamps go to 0 in every case.
    const std::vector<Case> cases = {
        {0.0f, 0, 0, 1, 1}, {0.49f, 0, 0, 1, 1}, {0.5f, 1, 1, 1, 1}, {0.99f, 1, 1, 1, 1}, {1.0f, 0, 1, 0, 0},
        // No mode: the lamps keep what they showed.
        {nan, kUntouched, kUntouched, kUntouched, kUntouched},
        {2.0f, kUntouched, kUntouched, kUntouched, kUntouched},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        untouchAll();
        sync.sync(kMeterMode, c.mode, 0);
        // The lamp indices map as 2 for the upper label, 3 for the lower label, 0 for L and 1 for
        // R.
        EXPECT_EQ(controls.meterModeLamps[2]->getValue(), c.upper);
        EXPECT_EQ(controls.meterModeLamps[3]->getValue(), c.lower);
        EXPECT_EQ(controls.meterModeLamps[0]->getValue(), c.left);
        EXPECT_EQ(controls.meterModeLamps[1]->getValue(), c.right);
        EXPECT_EQ(controls.clipLampLeft->getValue(), 0.0f);
        EXPECT_EQ(controls.clipLampRight->getValue(), 0.0f);
    }
}

TEST_F(ParameterSyncTest, ATapSwitchedOnEndsASoloAndOneSwitchedOffKeepsIt)
{
    for (const float on : {0.0f, 1.0f}) {
        SCOPED_TRACE(on);
        untouchAll();
        // A solo is started afresh for each case; the handed value is 1 both times, so only the
        // engine's on/off value decides the outcome.
        solo.tapsSoloed = true;
        solo.savedTapStates[4] = 1.0f;  // on before the solo
        effect.engineValues[kOnOffTap0 + 2] = on;
        sync.sync(kOnOffTap0 + 2, 1.0f, 0);
        // Tap 2 switched on (on = 1) ends the solo, while tap 2 switched off (on = 0) keeps it.
        EXPECT_EQ(solo.tapsSoloed, on == 0.0f);
        EXPECT_EQ(controls.tapOnButtons[2]->getValue(), on);
        // Nothing is restored.
        EXPECT_EQ(controls.tapOnButtons[4]->getValue(), kUntouched);
    }
}

TEST_F(ParameterSyncTest, EachDelayRangeScalesTheSlidersAndTheGraphs)
{
    struct Case {
        int code;
        float scale, span;
        // The graphs' grid step.
        int grid;
    };
    // A whole buffer of four bars: one bar is 0.25 + 0.00005 of it.
    const float bar = 0.25005f;
    // Codes 0 to 5 use fixed scales of 80, 16, 8, 4, 2 and 1, each span is 1 / scale, and the grid
    // always equals the code. Code 6 is a quarter bar and code 18 is the whole buffer.
    std::vector<Case> cases = {
        {0, 80.0f, 0.0125f, 1}, {1, 16.0f, 0.0625f, 1}, {2, 8.0f, 0.125f, 2}, {3, 4.0f, 0.25f, 3},
        {4, 2.0f, 0.5f, 4},     {5, 1.0f, 1.0f, 5},     {6, 1.0f / (0.25f * bar), 0.25f * bar, 6},
        {18, 1.0f, 1.0f, 18},
    };
    // Codes 7 to 17 span code - 6 bars. For example, code 9 spans 3 * 0.25005 = 0.75015, which
    // gives a scale of about 1.3331.
    for (int code = 7; code <= 17; ++code)
        cases.push_back({code, 1.0f / ((code - 6) * bar), (code - 6) * bar, code});
    effect.engineValues[kDelayTimeMax] = 1.0f;
    effect.engineValues[kBarInTime] = 4.0f;
    // Only tap 3 gets a displayed delay, 0.005, which is what its slider and graph marker show.
    effect.engineValues[kDelayDisplay0 + 3] = 0.005f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        effect.engineValues[kZoomDelay] = static_cast<float>(c.code);
        // The handed value is 0, so the range has to come from the engine's kZoomDelay value.
        sync.sync(kZoomDelayPlus, 0.0f, 0);
        EXPECT_EQ(zoom.rangeCode(), c.code);
        EXPECT_FLOAT_EQ(zoom.delayScale(), c.scale);
        EXPECT_FLOAT_EQ(zoom.delayScaleInverse(), c.span);
        EXPECT_EQ(zoom.barsInBuffer(), 4);
        EXPECT_FLOAT_EQ(zoom.barFraction(), bar);
        // Both the zoom button and the zoom scale show code / 18, so code 9 reads 0.5.
        EXPECT_FLOAT_EQ(controls.zoomButton->getValue(), c.code / 18.0f);
        EXPECT_FLOAT_EQ(controls.zoomScale->getValue(), c.code / 18.0f);
        // The slider position is the delay times the scale, capped at 1. Code 0 gives 0.005 * 80 =
        // 0.4, and code 4 gives 0.005 * 2 = 0.01.
        const float position = std::min(1.0f, 0.005f * c.scale);
        EXPECT_FLOAT_EQ(controls.delayTimeBars[3]->getValue(), position);
        for (CDelayTimeVolume* graph : controls.delayGraphs)
            EXPECT_EQ(graph->getZoom(), c.grid);
        EXPECT_FLOAT_EQ(controls.delayGraphs[3]->getDelayPosition(), position);
    }
}

TEST_F(ParameterSyncTest, OneBarOfFourPutsAnEighthOfTheBufferMidSlider)
{
    // Code 7 spans one bar (0.25005), so a delay of 0.125 lands at 0.125 / 0.25005 ≈ 0.49990, just
    // under the middle.
    effect.engineValues[kZoomDelay] = 7.0f;
    effect.engineValues[kDelayTimeMax] = 1.0f;
    effect.engineValues[kBarInTime] = 4.0f;
    effect.engineValues[kDelayDisplay0] = 0.125f;
    sync.sync(kZoomDelay, 0.0f, 0);
    EXPECT_FLOAT_EQ(zoom.delayScaleInverse(), 0.25005f);
    EXPECT_NEAR(controls.delayTimeBars[0]->getValue(), 0.4999f, 0.00001f);
}

TEST_F(ParameterSyncTest, ADelayOutsideTheShortestRangeLeavesItsSliderAtTheEnd)
{
    effect.engineValues[kZoomDelay] = 0.0f;
    sync.sync(kZoomDelay, 0.0f, 0);
    // With code 0 the scale is 80: 0.0125 gives exactly 1, 0.5 gives 40 and is capped at 1, and
    // 0.00625 gives 0.5.
    for (const auto& [delay, shown] : std::map<float, float>{{0.0125f, 1.0f}, {0.5f, 1.0f}, {0.00625f, 0.5f}}) {
        SCOPED_TRACE(delay);
        effect.engineValues[kDelayDisplay0 + 5] = delay;
        // The tap's delay tag reads tap 5's displayed delay from the engine, so the handed value
        // of 0 plays no part.
        sync.sync(kDelayTimeTap0 + 5, 0.0f, 0);
        EXPECT_FLOAT_EQ(controls.delayTimeBars[5]->getValue(), shown);
        EXPECT_FLOAT_EQ(controls.delayGraphs[5]->getDelayPosition(), shown);
    }
}

TEST_F(ParameterSyncTest, AllEightTapToFeedbackButtonsFollowAnyOneOfTheirTags)
{
    for (int tap = 0; tap < kTaps; ++tap)
        effect.engineValues[kTapToFB0 + tap] = tap == 2 ? 1.0f : 0.0f;
    untouchAll();
    // Syncing just one tag updates all the buttons, and each one reads its own engine value: tap 2
    // shows 1, every other tap shows 0, and none is left at kUntouched.
    sync.sync(kTapToFB0 + 2, 1.0f, 0);
    for (int tap = 0; tap < kTaps; ++tap)
        EXPECT_EQ(controls.tapToFeedbackButtons[tap]->getValue(), tap == 2 ? 1.0f : 0.0f) << "tap " << tap;
}

}  // namespace
