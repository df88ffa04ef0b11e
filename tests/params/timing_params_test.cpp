// Timing modes, the tempo grid, note values, zoom conversions and tap delays with their arrows.
#include <limits>

#include "model_fixture.h"
#include "model/param_tag.h"

namespace {

// Covers the three timing modes, how sample rate, tempo and note value set the tempo grid, and how
// each tap's delay is held at once as samples, whole notes and milliseconds. A tap delay of 1.0 is
// the whole line: 352800 samples, 8000 ms at 44100 Hz and 120 BPM. useTiming applies mode, note
// value and tempo in that order, and the tests read the resulting atomics in engine.timing. Arrows
// and tempo and note changes re-derive the three delay forms and clamp them to the line, while
// push skips the conversions and host queries that apply performs.
constexpr float kTime = 0.0f;
constexpr float kNote = 0.5f;
constexpr float kSync = 1.0f;
// The grid checks below fix these note values at 5512.5 and 11025 samples at 44100 Hz and 120 BPM.
constexpr float kSixteenth = 0.5625f;
constexpr float kEighth = 0.4375f;

class TimingParams : public ModelFixture {
protected:
    // Mode, tempo and note value as a preset would set them, outside a push.
    void useTiming(float mode, float bpm, float note)
    {
        apply(kTimeTempoSync, mode);
        apply(kCurrentNote, note);
        apply(kCurrentTempo, tempoValue(bpm));
    }
    // Each accessor reads one tap's delay: as samples, as whole notes of the current value, or as
    // milliseconds.
    int32_t samples(int tap) const { return engine.timing.tapDelaySamples.load(tap); }
    int32_t notes(int tap) const { return engine.timing.tapDelayNotes.load(tap); }
    int32_t ms(int tap) const { return engine.timing.tapDelayMs.load(tap); }
};

TEST_F(TimingParams, TempoGridFollowsRateTempoAndNote)
{
    // At 44100 Hz and 120 BPM a bar is 88200 samples and a sixteenth 5512.5, so four bars fill the
    // 352800-sample line and the fraction is 1.0. At 48000 Hz and 100 BPM a bar is 115200 samples,
    // so three bars give 345600, which is 0.9 of the line.
    const struct {
        float sampleRate;
        float bpm;
        float noteSamples;
        float barSamples;
        int32_t barsInLine;
        int32_t wholeBarsSamples;
        float wholeBarsFraction;
    } cases[] = {{44100.0f, 120.0f, 5512.5f, 88200.0f, 4, 352800, 1.0f},
                 {48000.0f, 100.0f, 7200.0f, 115200.0f, 3, 345600, 0.9f},
                 {192000.0f, 350.0f, 8228.571f, 131657.14f, 11, 1448229, 0.9428571f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sampleRate);
        setSampleRate(c.sampleRate);
        useTiming(kNote, c.bpm, kSixteenth);
        EXPECT_FLOAT_EQ(engine.timing.noteSamples.load(), c.noteSamples);
        EXPECT_FLOAT_EQ(engine.timing.barSamples.load(), c.barSamples);
        EXPECT_EQ(engine.timing.barsInLine.load(), c.barsInLine);
        EXPECT_EQ(engine.timing.wholeBarsSamples.load(), c.wholeBarsSamples);
        EXPECT_FLOAT_EQ(engine.timing.wholeBarsFraction.load(), c.wholeBarsFraction);
        // The same fraction is also published as kDelayTimeMax, and the bar count as kBarInTime.
        EXPECT_FLOAT_EQ(engineValue(kDelayTimeMax), c.wholeBarsFraction);
        EXPECT_EQ(engineValue(kBarInTime), static_cast<float>(c.barsInLine));
        EXPECT_FLOAT_EQ(engineValue(kCurrentTempoProcess), c.bpm);
    }
}

TEST_F(TimingParams, ModeThresholds)
{
    // Values up to 0.25 give TIME, 0.26 to 0.74 give NOTE, and 0.75 or more give SYNC. Each mode
    // change notifies kCurrentTempo as 0.
    const struct {
        float value;
        float mode;
    } cases[] = {{0.0f, kTime}, {0.25f, kTime}, {0.26f, kNote}, {0.74f, kNote}, {0.75f, kSync}, {1.0f, kSync}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        apply(kTimeTempoSync, c.value);
        EXPECT_EQ(engineValue(kTimeTempoSync), c.mode);
        EXPECT_TRUE(host.notified(kCurrentTempo, 0.0f));
    }
}

TEST_F(TimingParams, NoteValueChoosesTheBarDivisor)
{
    // Divisors rise with the value from 1 to 192, and the applied value stays as the engine value
    // rather than snapping to a step.
    const struct {
        float value;
        int32_t divisor;
    } cases[] = {{0.0f, 1},  {0.0625f, 1}, {0.07f, 1},  {0.126f, 2} /* 0.126f widens above 0.126 */, {0.13f, 2},
                 {0.5625f, 16}, {0.6f, 24},  {0.9f, 128}, {0.95f, 192}, {1.0f, 192}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        apply(kCurrentNote, c.value);
        EXPECT_EQ(engine.timing.noteDivisor.load(), c.divisor);
        EXPECT_EQ(engineValue(kCurrentNote), c.value);
    }
}

TEST_F(TimingParams, NoteDelayLongerThanTheWholeBarsShortensNoteByNote)
{
    useTiming(kNote, 120.0f, kSixteenth);
    // The 70 notes are stored directly into the engine: 70 × 5512.5 = 385875 samples, more than
    // the line holds. Re-applying the tempo cuts the delay to 64 sixteenths, exactly 352800
    // samples or 8000 ms, with display 1.0.
    engine.timing.tapDelayNotes.store(0, 70);  // 385875 samples: more than the line holds
    apply(kCurrentTempo, tempoValue(120.0f));
    EXPECT_EQ(notes(0), 64);
    EXPECT_EQ(samples(0), 352800);
    EXPECT_EQ(ms(0), 8000);
    EXPECT_EQ(engineValue(kDelayDisplay0), 1.0f);
}

TEST_F(TimingParams, ZoomConvertsBetweenTimeSpansAndNoteSpans)
{
    // A change into NOTE or SYNC maps TIME codes, and a change into TIME maps NOTE codes, with
    // several codes sharing one target (TIME 1 and 2 both give 7). A change to the same mode
    // leaves the code as it was.
    const struct {
        float fromMode;
        float zoom;
        float toMode;
        float converted;
    } cases[] = {
        {kNote, 7.0f, kTime, 3.0f},  {kNote, 6.0f, kTime, 1.0f},  {kNote, 8.0f, kTime, 4.0f},
        {kNote, 18.0f, kTime, 5.0f}, {kTime, 3.0f, kNote, 7.0f},  {kTime, 5.0f, kNote, 18.0f},
        {kTime, 0.0f, kNote, 6.0f},  {kTime, 1.0f, kNote, 7.0f},  {kTime, 2.0f, kNote, 7.0f},
        {kTime, 4.0f, kSync, 8.0f},  {kNote, 9.0f, kSync, 9.0f},  {kTime, 2.0f, kTime, 2.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "zoom " << c.zoom << " to mode " << c.toMode);
        // Each row starts from fresh timing, and the notifications are cleared just before the
        // mode change, so only the conversion's notification is checked.
        useTiming(c.fromMode, 120.0f, kSixteenth);
        apply(kZoomDelay, c.zoom);
        host.notifications.clear();
        apply(kTimeTempoSync, c.toMode);
        EXPECT_EQ(engineValue(kZoomDelay), c.converted);
        EXPECT_TRUE(host.notified(kZoomDelay, c.converted));
    }

    // A push neither converts nor tells the editor; it invalidates the editor's zoom display.
    useTiming(kNote, 120.0f, kSixteenth);
    apply(kZoomDelay, 7.0f);
    host.notifications.clear();
    push({{kTimeTempoSync, kTime}});
    EXPECT_EQ(engineValue(kZoomDelay), 7.0f);
    EXPECT_FALSE(host.notified(kZoomDelay, 7.0f));
    EXPECT_EQ(host.zoomPollInvalidations, 1);
}

TEST_F(TimingParams, TempoChangeShrinksABarZoomLongerThanTheLine)
{
    // At 120 BPM four bars fit the line, so codes 11 to 17 are cut back to 10, while 8 and 18 stay
    // as they are.
    const struct {
        float zoom;
        float after;
    } cases[] = {{17.0f, 10.0f}, {11.0f, 10.0f}, {10.0f, 10.0f}, {8.0f, 8.0f}, {18.0f, 18.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.zoom);
        useTiming(kNote, 120.0f, kSixteenth);
        apply(kZoomDelay, c.zoom);
        apply(kCurrentTempo, tempoValue(120.0f));  // four bars fit
        EXPECT_EQ(engineValue(kZoomDelay), c.after);
    }
}

TEST_F(TimingParams, DelayInNoteModeIsWholeNotes)
{
    useTiming(kNote, 120.0f, kSixteenth);
    // 0.3 of the line is 105840 samples, or 19.2 sixteenths. NOTE mode keeps the whole 19: 19 ×
    // 5512.5 = 104737.5, stored as 104737 samples, and 104737 / 44.1 = 2374.9 ms, truncated to
    // 2374.
    apply(kDelayTimeTap0, 0.3f);
    EXPECT_EQ(samples(0), 104737);  // 19 sixteenths
    EXPECT_EQ(notes(0), 19);
    EXPECT_EQ(ms(0), 2374);         // truncated, not rounded
    EXPECT_EQ(engineValue(kDelayTimeTap0), 0.3f);
    EXPECT_FLOAT_EQ(engineValue(kDelayDisplay0), 104737.0f / 352800.0f);
    EXPECT_EQ(engineValue(kDelayTimeTap0Proces_ms), 2374.0f);
    EXPECT_EQ(engineValue(kDelayTimeTap0Proces_note), 19.0f);
    // fadeRestart holds one bit per tap whose delay changed, bit 0 here, and exchange clears it.
    EXPECT_EQ(engine.requests.fadeRestart.exchange(0), 1u);
}

TEST_F(TimingParams, DelayInTimeModeIsMilliseconds)
{
    useTiming(kTime, 120.0f, kSixteenth);
    // TIME mode keeps 0.3 of the line as 105840 samples, exactly 2400 ms, with 19 whole sixteenths
    // as its note count.
    apply(kDelayTimeTap5, 0.3f);
    EXPECT_EQ(samples(5), 105840);
    EXPECT_EQ(ms(5), 2400);
    EXPECT_EQ(notes(5), 19);
    EXPECT_EQ(engineValue(kDelayDisplay0 + 5), 0.3f);
    EXPECT_EQ(engine.requests.fadeRestart.exchange(0), 1u << 5);
}

TEST_F(TimingParams, NoteValueChangeRequantisesOutsideAPushOnly)
{
    useTiming(kNote, 120.0f, kSixteenth);
    apply(kDelayTimeTap1, 0.3f);
    // An eighth is 11025 samples, and 104737 / 11025 = 9.5, which gives 9 eighths: 99225 samples,
    // or 2250 ms.
    apply(kCurrentNote, kEighth);
    EXPECT_EQ(notes(1), 9);
    EXPECT_EQ(samples(1), 99225);
    EXPECT_EQ(ms(1), 2250);

    // A push updates the grid to the sixteenth's 5512.5 samples but leaves the tap's notes and
    // samples as they were.
    push({{kCurrentNote, kSixteenth}});
    EXPECT_FLOAT_EQ(engine.timing.noteSamples.load(), 5512.5f);
    EXPECT_EQ(notes(1), 9);
    EXPECT_EQ(samples(1), 99225);
}

TEST_F(TimingParams, ShortDelaysForceFeedbackBeforeTheTapChain)
{
    useTiming(kTime, 120.0f, kSixteenth);
    apply(kOnOffTap0, 1.0f);
    apply(kDelayTimeTap0, 0.3f);
    apply(kAmtPostTap0, 1.0f);
    ASSERT_EQ(engineValue(kAmtPostTap0), 1.0f);
    // 0.01 of the 8000 ms line is 80 ms, below the 100 ms limit, so POST is forced off and this is
    // notified.
    apply(kDelayTimeTap0, 0.01f);
    EXPECT_EQ(engineValue(kAmtPostTap0), 0.0f);
    EXPECT_TRUE(host.notified(kAmtPostTap0, 0.0f));

    // An arrow that brings the delay below 100 ms of the line does the same.
    apply(kDelayTimeTap0, 0.012625f);  // 101 ms
    apply(kAmtPostTap0, 1.0f);
    apply(kDelayTimeTap0Down, 1.0f);  // 100 ms: exactly the limit
    EXPECT_EQ(ms(0), 100);
    EXPECT_EQ(engineValue(kAmtPostTap0), 1.0f);
    // A second step, to 99 ms, falls below the limit.
    apply(kDelayTimeTap0Down, 1.0f);
    EXPECT_EQ(ms(0), 99);
    EXPECT_EQ(engineValue(kAmtPostTap0), 0.0f);
}

TEST_F(TimingParams, ArrowsStepOneUnitAndStopAtTheEnds)
{
    struct Case {
        float mode;
        float delay;
        int32_t arrow;
        int32_t samples;
        int32_t notes;
        int32_t ms;
    };
    // One millisecond is 44.1 samples. In TIME, down from 8000 ms gives 7999 ms = 352755.9, stored
    // as 352756. In NOTE, down from 64 gives 63 sixteenths = 347287.5, stored as 347287, or 7874
    // ms. An arrow at either end does nothing.
    const Case cases[] = {
        {kTime, 0.0f, kDelayTimeTap3Down, 0, 0, 0},
        {kTime, 1.0f, kDelayTimeTap3Up, 352800, 64, 8000},
        {kTime, 1.0f, kDelayTimeTap3Down, 352756, 64, 7999},
        {kTime, 0.3f, kDelayTimeTap3Up, 105884, 19, 2401},
        {kNote, 0.0f, kDelayTimeTap3Down, 0, 0, 0},
        {kNote, 1.0f, kDelayTimeTap3Up, 352800, 64, 8000},
        {kNote, 1.0f, kDelayTimeTap3Down, 347287, 63, 7874},
        {kNote, 0.3f, kDelayTimeTap3Up, 110250, 20, 2500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " delay " << c.delay << " arrow " << c.arrow);
        useTiming(c.mode, 120.0f, kSixteenth);
        apply(kDelayTimeTap3, c.delay);
        const float hostView = model.getParameter(kDelayTimeTap3);
        apply(c.arrow, 1.0f);
        EXPECT_EQ(samples(3), c.samples);
        EXPECT_EQ(notes(3), c.notes);
        EXPECT_EQ(ms(3), c.ms);
        // The engine's delay value is rewritten from the stepped samples, for example 352756 /
        // 352800.
        EXPECT_FLOAT_EQ(engineValue(kDelayTimeTap3), static_cast<float>(c.samples) / 352800.0f);
        EXPECT_EQ(model.getParameter(kDelayTimeTap3), hostView) << "arrows leave the host view to the next block";
    }
}

TEST_F(TimingParams, DelaysStayInsideTheLineAtAFractionalRate)
{
    // At 44100.9 Hz the line stays 352800 samples, while 8000 ms would be 352807.2, so the up
    // arrow is refused.
    setSampleRate(44100.9f);
    ASSERT_EQ(engine.frame.lineLength.load(), 352800);
    useTiming(kTime, 120.0f, kSixteenth);
    apply(kDelayTimeTap7, 1.0f);
    EXPECT_EQ(ms(7), 8000);
    apply(kDelayTimeTap7Up, 1.0f);  // 8000 ms at this rate would be 352807 samples
    EXPECT_EQ(ms(7), 8000);
    EXPECT_EQ(samples(7), 352800);
    EXPECT_LE(engineValue(kDelayTimeTap7), 1.0f);

    // Out-of-range values stay as engine values, but the samples are clamped to 0 and to the line
    // length.
    apply(kDelayTimeTap7, 1.5f);
    EXPECT_EQ(samples(7), 352800);
    EXPECT_EQ(engineValue(kDelayTimeTap7), 1.5f);
    apply(kDelayTimeTap7, -0.5f);
    EXPECT_EQ(samples(7), 0);
}

TEST_F(TimingParams, TempoSetWhileTheHostDrivesItIsShownButNotStored)
{
    useTiming(kSync, 120.0f, kSixteenth);
    const int storesBefore = host.stores;
    host.notifications.clear();
    // 0.5 means 30 + 0.5 × 320 = 190 BPM. In SYNC mode the knob reaches the engine and the tempo
    // display, but it is neither stored nor notified.
    apply(kCurrentTempo, 0.5f);
    EXPECT_EQ(host.stores, storesBefore);
    EXPECT_EQ(host.tempoDisplays.back(), 0.5f);
    EXPECT_FALSE(host.notified(kCurrentTempo, 0.5f));
    EXPECT_EQ(engine.timing.tempoBpm.load(), 190.0f);

    apply(kTimeTempoSync, kNote);
    const int storesInNoteMode = host.stores;
    apply(kCurrentTempo, 0.5f);
    EXPECT_GT(host.stores, storesInNoteMode);
    EXPECT_EQ(host.preset[kCurrentTempo], 0.5f);
}

TEST_F(TimingParams, HostTempoIsTakenOnlyWhenValidAndInRange)
{
    struct Case {
        bool answers;
        int32_t flags;
        double tempo;
        float bpm;
        float lastHostTempo;
    };
    // Only a host that answers, sets kVstTempoValid and reports 30 to 320 BPM moves the tempo.
    // lastHostTempo records any valid answer, even 10 or 321, while a missing flag or no answer
    // leaves both values at 120. kCurrentTempo holds (bpm − 30) / 320 of the tempo that is kept.
    const Case cases[] = {
        {true, kVstTempoValid, 140.0, 140.0f, 140.0f}, {true, kVstTempoValid, 30.0, 30.0f, 30.0f},
        {true, kVstTempoValid, 320.0, 320.0f, 320.0f}, {true, kVstTempoValid, 10.0, 120.0f, 10.0f},
        {true, kVstTempoValid, 321.0, 120.0f, 321.0f}, {true, kVstPpqPosValid, 140.0, 120.0f, 120.0f},
        {false, kVstTempoValid, 140.0, 120.0f, 120.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tempo);
        // The host stays silent while useTiming sets 120 BPM, so every row starts from the same
        // tempo.
        host.answersTime = false;
        useTiming(kNote, 120.0f, kSixteenth);
        host.answersTime = c.answers;
        host.timeInfo.flags = c.flags;
        host.timeInfo.tempo = c.tempo;
        apply(kTimeTempoSync, kSync);
        EXPECT_EQ(engine.timing.tempoBpm.load(), c.bpm);
        EXPECT_EQ(engine.timing.lastHostTempo.load(), c.lastHostTempo);
        EXPECT_FLOAT_EQ(engineValue(kCurrentTempo), (c.bpm - 30.0f) / 320.0f);
    }
}

TEST_F(TimingParams, TempoKnobAsksTheHostOnlyOnceAudioHasRun)
{
    host.answersTime = true;
    host.timeInfo.flags = kVstTempoValid;
    host.timeInfo.tempo = 140.0;
    push({{kTimeTempoSync, kSync}});  // a push never asks
    EXPECT_EQ(host.timeQueries, 0);

    // Until hasProcessed is set, the knob sets the tempo directly, 100 BPM. After that, the same
    // apply queries the host once and takes its 140.
    apply(kCurrentTempo, tempoValue(100.0f));
    EXPECT_EQ(host.timeQueries, 0);
    EXPECT_EQ(engine.timing.tempoBpm.load(), 100.0f);
    EXPECT_EQ(engine.timing.lastHostTempo.load(), 100.0f);

    engine.frame.hasProcessed.store(true);
    apply(kCurrentTempo, tempoValue(100.0f));
    EXPECT_EQ(host.timeQueries, 1);
    EXPECT_EQ(engine.timing.tempoBpm.load(), 140.0f);
    EXPECT_EQ(engine.timing.lastHostTempo.load(), 140.0f);
}

TEST_F(TimingParams, NoteSyncedLfoFollowsTheTempo)
{
    useTiming(kNote, 120.0f, kSixteenth);
    apply(kSyncMod, 1.0f);  // one whole bar: 0.5 Hz at 120 BPM
    EXPECT_NEAR(engine.lfo.lfoFrequency.load(), 0.5f, 1e-5f);
    const int displays = host.modFreqDisplayUpdates;
    // Doubling the tempo to 240 BPM halves the bar, giving 1 Hz and one more display update. The
    // switch to TIME adds another update.
    apply(kCurrentTempo, tempoValue(240.0f));
    EXPECT_NEAR(engine.lfo.lfoFrequency.load(), 1.0f, 1e-5f);
    EXPECT_EQ(host.modFreqDisplayUpdates, displays + 1);
    apply(kTimeTempoSync, kTime);
    EXPECT_EQ(host.modFreqDisplayUpdates, displays + 2);
}

}  // namespace
