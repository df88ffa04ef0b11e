// What the effect tells its editor from a thread other than the window's reaches the window only
// through the editor's idle: a change is marked where it happens and shown at the next idle pass,
// once; a window opened later shows the engine's values as they are then.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <utility>
#include <string>
#include <thread>
#include <vector>

#include "controls/filmstrip_knobs.h"
#include "editor/display/delay_zoom.h"
#include "editor/values/editor_notifications.h"
#include "editor_window_fixture.h"
#include "model/param_tag.h"
#include "recording_update_applier.h"

namespace {

// Every test reads what an idle handed over from `shown`, which the constructor installs as the
// product editor's update applier right after building, before any window is opened.
class EditorHandover : public ::testing::Test, protected EditorWindowFixture {
protected:
    EditorHandover()
    {
        build();
        productEditor().setUpdateApplier(&shown);
    }
    // Returns the product editor under the name the notification cases use for the receiver of
    // each notification.
    EditorForEffect& told() { return productEditor(); }
    // A host thread, or the audio thread: anything but the thread that opened the window.
    static void elsewhere(const std::function<void()>& what) { std::thread(what).join(); }
    // The host's idle call; in these tests it is the point at which changes marked from other
    // threads are expected to reach the recorder.
    void idle() { dispatch(effEditIdle, 0, 0, nullptr); }
    void setProgramName(const std::string& name)
    {
        // Copied into a local string because the dispatch is given a mutable character pointer,
        // and a const string's data() yields only a const one.
        std::string text = name;
        dispatch(effSetProgramName, 0, 0, text.data());
    }

    RecordingUpdateApplier shown;
};

TEST_F(EditorHandover, AChangeIsShownAtTheNextIdleAndOnlyOnce)
{
    ASSERT_TRUE(openWindow());
    // This idle takes whatever the opening left marked, and forget() then clears the record, so
    // only the change below is counted.
    idle();
    shown.forget();

    // Made on a separate thread and joined, so the mark exists before the next line checks that
    // nothing was shown yet.
    elsewhere([&] { effect->setParameter(kGainFB, 0.7f); });
    EXPECT_EQ(shown.valuesShown, 0) << "shown before the idle";
    idle();
    EXPECT_EQ(shown.shownValue(kGainFB), effect->getEngineValue(kGainFB));
    EXPECT_NE(shown.shownValue(kGainFB), RecordingUpdateApplier::kNeverShown);

    // With the record cleared, the second idle must find no mark left for kGainFB; a mark that
    // survived its first take would show the value again.
    shown.forget();
    idle();
    EXPECT_EQ(shown.shownValue(kGainFB), RecordingUpdateApplier::kNeverShown) << "taken twice";
}

TEST_F(EditorHandover, EachNotificationReachesItsDisplayAtTheIdle)
{
    // One notification per case: `tell` makes it on another thread and `arrived` checks the
    // recorder for its trace.
    struct Case {
        const char* what;
        std::function<void(EditorForEffect&)> tell;
        std::function<bool(const RecordingUpdateApplier&)> arrived;
    };
    const std::vector<Case> cases = {
        {"tempo", [](EditorForEffect& e) { e.setTempoDisplay(0.25f); },
         [](const RecordingUpdateApplier& a) { return a.tempos == std::vector<float>{0.25f}; }},
        {"delay graph", [](EditorForEffect& e) { e.updateDelayGraph(); },
         [](const RecordingUpdateApplier& a) { return a.delayGraphs == 1; }},
        {"LFO rate", [](EditorForEffect& e) { e.updateModFreqDisplay(); },
         [](const RecordingUpdateApplier& a) { return a.modFreqs == 1; }},
        {"zoom refresh", [](EditorForEffect& e) { e.invalidateZoomPoll(); },
         [](const RecordingUpdateApplier& a) { return a.shownValue(kZoomDelay) != RecordingUpdateApplier::kNeverShown; }},
        {"MIDI lamp", [](EditorForEffect& e) { e.setParameter(kMIDIEvents, 1.0f); },
         [](const RecordingUpdateApplier& a) { return a.shownValue(kMIDIEvents) != RecordingUpdateApplier::kNeverShown; }},
        {"preset name", [](EditorForEffect& e) { e.setPresetNameDisplay("Dub Stairs"); },
         [](const RecordingUpdateApplier& a) { return a.names == std::vector<std::string>{"Dub Stairs"}; }},
    };
    ASSERT_TRUE(openWindow());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Idling and forgetting before each case keeps the previous case's marks from counting as
        // this one's arrival.
        idle();
        shown.forget();
        elsewhere([&] { c.tell(told()); });
        // Checked right after the thread has joined and before the idle, so a display applied on
        // the notifying thread fails here.
        EXPECT_FALSE(c.arrived(shown)) << "applied off the idle";
        idle();
        EXPECT_TRUE(c.arrived(shown));
    }
}

TEST_F(EditorHandover, TheLatestOfSeveralRenamesIsShownAsThePresetKeepsIt)
{
    struct Case {
        std::vector<std::string> renames;
        std::string shown;
    };
    // Names are kept to 23 characters: "Exactly twenty-four char" (24) loses its last letter, a
    // 23-character name passes whole, and an empty name is still shown once as empty.
    const std::vector<Case> cases = {
        {{"First", "Second"}, "Second"},
        {{"Twenty-three characters"}, "Twenty-three characters"},
        {{"Exactly twenty-four char"}, "Exactly twenty-four cha"},
        {{"A name far longer than the field holds"}, "A name far longer than "},
        {{""}, ""},
    };
    ASSERT_TRUE(openWindow());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        idle();
        shown.forget();
        // Several renames before one idle must yield a single shown name, the last one.
        for (const std::string& name : c.renames)
            setProgramName(name);
        idle();
        EXPECT_EQ(shown.names, std::vector<std::string>{c.shown});
    }
}

// With no window open the idle shows nothing and leaves the mark in place, so take() still finds
// kOutputMix.
TEST_F(EditorHandover, AnIdleWithoutAWindowShowsAndTakesNothing)
{
    effect->setParameter(kOutputMix, 0.25f);
    idle();
    EXPECT_EQ(shown.valuesShown, 0);
    EXPECT_TRUE(productEditor().notifications().take().tags.test(kOutputMix));
}

TEST_F(EditorHandover, ChangesMadeWhileClosedAreShownByTheNewControlsAndNotReplayed)
{
    ASSERT_TRUE(openWindow());
    closeWindow();
    effect->setParameter(kTimeTempoSync, 0.0f);
    const std::vector<std::pair<int32_t, float>> changes = {
        {kOutputMix, 0.125f}, {kGainFB, 0.9f}, {kFreqMod, 0.4f}, {kZoomDelay, 12.0f}, {kInputGain, 0.0f}};
    for (const auto& [tag, value] : changes)
        effect->setParameter(tag, value);
    // Cleared after the changes, so the counts below hold only what the opening and the following
    // idle showed.
    shown.forget();

    ASSERT_TRUE(openWindow());
    const ProductControls& controls = productEditor().productControls();
    EXPECT_EQ(controls.mixKnob->getValue(), effect->getEngineValue(kOutputMix));
    EXPECT_EQ(controls.feedbackGainKnob->getValue(), effect->getEngineValue(kGainFB));
    EXPECT_EQ(controls.inputGainKnob->getValue(), 0.0f);
    // The opening brings only the meter mode's lamps up to date through the sync.
    EXPECT_EQ(shown.valuesShown, 1);
    EXPECT_EQ(shown.shownValue(kMeterMode), effect->getEngineValue(kMeterMode));

    idle();
    // These marks were made while closed; the idle after the opening must not replay them, because
    // the new controls already read the engine's values when they were made.
    for (const int32_t tag : {kOutputMix, kGainFB, kInputGain})
        EXPECT_EQ(shown.shownValue(tag), RecordingUpdateApplier::kNeverShown) << "tag " << tag;
    // The idle's polls refresh what the engine may change by itself.
    EXPECT_EQ(shown.shownValue(kZoomDelay), 12.0f);
    EXPECT_EQ(shown.shownValue(kFreqMod), effect->getEngineValue(kFreqMod));
}

TEST_F(EditorHandover, TheWindowsDelayRangeFollowsAZoomChangedWhileClosed)
{
    productEditor().setUpdateApplier(nullptr);
    ASSERT_TRUE(openWindow());
    closeWindow();
    effect->setParameter(kZoomDelay, 9.0f);  // the effect takes the range code itself

    ASSERT_TRUE(openWindow());
    // The expected range comes from a fresh DelayZoom fed with the same three engine values, so
    // the window's scale and bar fraction must equal a computation from the engine's current
    // values.
    DelayZoom expected;
    expected.update(effect->getEngineValue(kZoomDelay), effect->getEngineValue(kDelayTimeMax),
                    effect->getEngineValue(kBarInTime));
    EXPECT_EQ(productEditor().delayZoom().rangeCode(), 9);
    EXPECT_EQ(productEditor().delayZoom().delayScale(), expected.delayScale());
    EXPECT_EQ(productEditor().delayZoom().barFraction(), expected.barFraction());
}

TEST(EditorNotificationMarks, TagsOutsideTheSetAreIgnoredAndATakeClearsTheMarks)
{
    EditorNotifications marks;
    // Negative tags, kTagCount and beyond, and both ends of the int32 range are all ignored, so
    // the take finds no marks.
    for (const int32_t tag : {int32_t{-1}, int32_t{kTagCount}, int32_t{kTagCount + 64}, INT32_MIN, INT32_MAX})
        marks.markTag(tag);
    EXPECT_TRUE(marks.take().tags.none());

    // The first tag, the last tag, kNumParams, and the adjacent tags 31 and 32 must each be kept
    // as a separate mark, five in all.
    for (const int32_t tag : {int32_t{0}, int32_t{31}, int32_t{32}, int32_t{kNumParams}, int32_t{kTagCount - 1}})
        marks.markTag(tag);
    const EditorUpdates taken = marks.take();
    EXPECT_EQ(taken.tags.count(), 5u);
    EXPECT_TRUE(taken.tags.test(0) && taken.tags.test(31) && taken.tags.test(32) && taken.tags.test(kNumParams) &&
                taken.tags.test(kTagCount - 1));
    // A take clears the marks, so a second take is empty.
    EXPECT_TRUE(marks.take().tags.none());
    // A null preset name posts nothing; the taken updates hold no name.
    marks.postPresetName(nullptr);
    EXPECT_FALSE(marks.take().presetName.has_value());
}

}  // namespace
