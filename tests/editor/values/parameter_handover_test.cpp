// Pad events from other threads wait for the idle in the order they came, with their ticks; a
// full ring drops the newest rather than making the audio thread wait, one idle never takes more
// than a ringful, and opening a window starts it empty.
#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "editor/values/editor_notifications.h"
#include "editor/values/parameter_handover.h"
#include "model/param_tag.h"

namespace {

// Drains every pad event the handover holds right now into (value, tick) pairs, in the order the
// callback is handed them, so comparing with a vector checks both order and content.
std::vector<std::pair<float, uint32_t>> takeAll(ParameterHandover& handover)
{
    std::vector<std::pair<float, uint32_t>> events;
    handover.takeTapPads([&](float value, uint32_t tick) { events.emplace_back(value, tick); });
    return events;
}

TEST(ParameterHandover, PadEventsComeOutInOrderAcrossManyLapsOfTheRing)
{
    ParameterHandover handover;
    EditorNotifications marks;
    // Each lap's ticks are lap * 100 + k (lap 2 sends 200..219), so an event left over from an
    // earlier lap would turn up with a lower hundred and break the comparison.
    for (uint32_t lap = 0; lap < 5; ++lap) {
        std::vector<std::pair<float, uint32_t>> sent;
        for (uint32_t k = 0; k < 20; ++k) {
            sent.emplace_back(k % 2 == 0 ? 1.0f : 0.0f, lap * 100 + k);
            handover.defer(kTapPad, sent.back().first, sent.back().second, marks);
        }
        EXPECT_EQ(takeAll(handover), sent) << "lap " << lap;
    }
    // Pad events go into the ring, not into the tag marks, so a hundred of them leave the marks
    // empty.
    EXPECT_TRUE(marks.take().tags.none()) << "a pad event is no tag mark";
}

TEST(ParameterHandover, AFullRingKeepsTheOldestAndDropsTheRest)
{
    ParameterHandover handover;
    EditorNotifications marks;
    // A hundred events with no take in between, ticks 0..99, more than the ring keeps.
    for (uint32_t k = 0; k < 100; ++k)
        handover.defer(kTapPad, 1.0f, k, marks);
    const auto kept = takeAll(handover);
    ASSERT_FALSE(kept.empty());
    ASSERT_LT(kept.size(), 100u);
    // The survivors must be ticks 0, 1, 2 and so on with no gap, which shows the oldest were kept
    // and only the newest were dropped.
    for (size_t i = 0; i < kept.size(); ++i)
        EXPECT_EQ(kept[i].second, i);
    // Room again once taken.
    handover.defer(kTapPad, 0.0f, 500, marks);
    EXPECT_EQ(takeAll(handover), (std::vector<std::pair<float, uint32_t>>{{0.0f, 500}}));
}

TEST(ParameterHandover, PadEventsSentWhileATakeRunsWaitForTheNextTake)
{
    ParameterHandover handover;
    EditorNotifications marks;
    constexpr uint32_t kStream = 1000;
    uint32_t sent = 0;
    const auto send = [&] {
        handover.defer(kTapPad, sent % 2 == 0 ? 1.0f : 0.0f, sent, marks);
        ++sent;
    };
    for (int k = 0; k < 4; ++k)
        send();
    // A controller stream that never pauses: each event applied brings the next one in.
    std::vector<uint32_t> ticks;
    int takes = 0;
    // The take count bounds the loop in case a take ever hands nothing back.
    while (ticks.size() < kStream + 4 && takes < 1000) {
        const size_t before = ticks.size();
        // The callback sends a fresh event for every one it receives, so a take that kept reading
        // until the ring was empty would never end.
        handover.takeTapPads([&](float, uint32_t tick) {
            ticks.push_back(tick);
            if (sent < kStream + 4)
                send();
        });
        ++takes;
        // One take may hand over at most kSlots events; whatever arrived during it waits for the
        // next take.
        ASSERT_LE(ticks.size() - before, ParameterHandover::kSlots) << "take " << takes << " ran on with the stream";
    }
    ASSERT_EQ(ticks.size(), kStream + 4);
    // All 1004 ticks (4 sent first, then 1000 more) must arrive exactly as 0..1003.
    for (uint32_t i = 0; i < ticks.size(); ++i)
        ASSERT_EQ(ticks[i], i) << "none lost, none out of order";
}

TEST(ParameterHandover, OtherTagsAreMarkedAndAnOpeningDropsWhatWaited)
{
    ParameterHandover handover;
    EditorNotifications marks;
    EXPECT_FALSE(handover.onGuiThread()) << "no window was opened yet";
    handover.defer(kGainFB, 0.3f, 1, marks);
    handover.defer(kMIDIEvents, 1.0f, 2, marks);
    handover.defer(kTapPad, 1.0f, 3, marks);
    // kGainFB is marked for the window; kMIDIEvents sets no tag mark and kTapPad goes to the ring
    // instead.
    const EditorUpdates taken = marks.take();
    EXPECT_TRUE(taken.tags.test(kGainFB));
    EXPECT_FALSE(taken.tags.test(kMIDIEvents));

    // Opening the window drops what waited: the MIDI event with tick 2 and the pad event with tick
    // 3 are gone.
    handover.attach();
    EXPECT_TRUE(handover.onGuiThread());
    EXPECT_FALSE(handover.takeMidiEvent());
    EXPECT_TRUE(takeAll(handover).empty());
    // After the opening, one MIDI event is taken once; a second take finds nothing.
    handover.defer(kMIDIEvents, 1.0f, 4, marks);
    EXPECT_TRUE(handover.takeMidiEvent());
    EXPECT_FALSE(handover.takeMidiEvent());
}

}  // namespace
