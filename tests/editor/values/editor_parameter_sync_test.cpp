// The product's window follows the effect's parameter changes: at once on the thread that opened
// it, at the next idle from any other thread, and not at all while it is closed.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <thread>
#include <vector>

#include "controls/filmstrip_knobs.h"
#include "controls/movie_bitmaps.h"
#include "controls/on_off_buttons.h"
#include "editor_window_fixture.h"
#include "fake_clock.h"
#include "model/param_tag.h"

namespace {

class EditorParameterSync : public ::testing::Test, protected EditorWindowFixture {
protected:
    EditorParameterSync()
    {
        build();
        // Taps count in TEMPO mode, outside the host-tempo timing.
        effect->setParameter(kTapTempoPad, 1.0f);
        effect->setParameter(kTimeTempoSync, 0.0f);
    }
    const ProductControls& controls() { return productEditor().productControls(); }
    void idle() { dispatch(effEditIdle, 0, 0, nullptr); }
    static void elsewhere(const std::function<void()>& what) { std::thread(what).join(); }
    // Two pad presses half a second apart: 120 BPM when the pad counts them.
    void tapTwiceAt120(const std::function<void(float)>& pad)
    {
        clock.set(1000);
        pad(1.0f);
        pad(0.0f);
        clock.set(1500);
        pad(1.0f);
        pad(0.0f);
    }
    size_t tempoAutomations() const
    {
        size_t found = 0;
        for (const HostCall& call : host.calls())
            found += call.opcode == audioMasterAutomate && call.index == kCurrentTempo ? 1 : 0;
        return found;
    }

    FakeClock clock{1000};
    platform::ScopedServices useClock{{nullptr, &clock, nullptr, nullptr, nullptr, nullptr}};
};

TEST_F(EditorParameterSync, OnTheWindowsThreadAChangeIsShownAtOnce)
{
    ASSERT_TRUE(openWindow());
    effect->setParameter(kOutputGain, 0.3f);
    EXPECT_FLOAT_EQ(controls().outputGainKnob->getValue(), effect->getEngineValue(kOutputGain));
    EXPECT_FLOAT_EQ(controls().outputGainKnob->getValue(), 0.3f);
}

TEST_F(EditorParameterSync, OnTheWindowsThreadTheValueGivenReachesOnlyTheRowsThatShowIt)
{
    ASSERT_TRUE(openWindow());
    effect->setParameter(kOutputGain, 0.3f);
    struct Case {
        int32_t tag;
        float given;
        std::function<float(const ProductControls&)> shown;
        float expected;
    };
    const std::vector<Case> cases{
        // A state row reads the engine, whatever the notification carried.
        {kOutputGain, 0.9f, [](const ProductControls& c) { return c.outputGainKnob->getValue(); }, 0.3f},
        {kMIDIEvents, 1.0f, [](const ProductControls& c) { return c.midiLamp->getValue(); }, 1.0f},
        {kMIDILearnZeqNimbar, 1.0f, [](const ProductControls& c) { return c.learnButton->getValue(); }, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        productEditor().setParameter(c.tag, c.given);
        EXPECT_FLOAT_EQ(c.shown(controls()), c.expected);
    }
}

TEST_F(EditorParameterSync, FromAnotherThreadNothingChangesUntilTheNextIdle)
{
    ASSERT_TRUE(openWindow());
    idle();
    const float shownBefore = controls().outputGainKnob->getValue();
    host.clear();
    elsewhere([&] {
        effect->setParameter(kOutputGain, 0.8f);
        productEditor().setParameter(kMIDIEvents, 1.0f);
        // The effect notes the event's tick as its MIDI handling does: just before the idle below.
        effect->parameterModel().setLastMidiTick(1550);
        tapTwiceAt120([&](float press) { productEditor().setParameter(kTapPad, press); });
    });
    EXPECT_EQ(controls().outputGainKnob->getValue(), shownBefore);
    EXPECT_EQ(controls().midiLamp->getValue(), 0.0f);
    EXPECT_EQ(tempoAutomations(), 0u);

    clock.set(1600);
    idle();
    EXPECT_FLOAT_EQ(controls().outputGainKnob->getValue(), 0.8f);
    EXPECT_EQ(controls().midiLamp->getValue(), 1.0f);
    // The presses count at the ticks they came at, not at the idle's.
    ASSERT_EQ(tempoAutomations(), 1u);
    EXPECT_FLOAT_EQ(effect->getEngineValue(kCurrentTempo), 0.28125f);
}

TEST_F(EditorParameterSync, WithTheWindowClosedNothingChangesThePadIncluded)
{
    ASSERT_TRUE(openWindow());
    effect->setParameter(kZoomDelay, 3.0f);
    closeWindow();
    host.clear();
    const float tempo = effect->getEngineValue(kCurrentTempo);

    effect->setParameter(kZoomDelay, 12.0f);
    tapTwiceAt120([&](float press) { productEditor().setParameter(kTapPad, press); });
    elsewhere([&] { tapTwiceAt120([&](float press) { productEditor().setParameter(kTapPad, press); }); });
    EXPECT_EQ(productEditor().delayZoom().rangeCode(), 3);
    EXPECT_EQ(tempoAutomations(), 0u);

    // Presses made while closed are not taken up by the next window either.
    ASSERT_TRUE(openWindow());
    idle();
    EXPECT_EQ(tempoAutomations(), 0u);
    EXPECT_EQ(effect->getEngineValue(kCurrentTempo), tempo);
    EXPECT_EQ(productEditor().delayZoom().rangeCode(), 12);
}

TEST_F(EditorParameterSync, OpeningShowsTheMeterModeOnItsLamps)
{
    struct Case {
        float mode;
        // Upper label, lower label (0 IN, 1 OUT), letters L and R (1 lit).
        float upper, lower, left, right;
    };
    for (const Case& c : std::vector<Case>{{1.0f, 0, 1, 0, 0}, {0.0f, 0, 0, 1, 1}, {0.5f, 1, 1, 1, 1}}) {
        SCOPED_TRACE(c.mode);
        effect->setParameter(kMeterMode, c.mode);
        ASSERT_TRUE(openWindow());
        const ProductControls& shown = controls();
        EXPECT_EQ(shown.meterModeLamps[2]->getValue(), c.upper);
        EXPECT_EQ(shown.meterModeLamps[3]->getValue(), c.lower);
        EXPECT_EQ(shown.meterModeLamps[0]->getValue(), c.left);
        EXPECT_EQ(shown.meterModeLamps[1]->getValue(), c.right);
        closeWindow();
    }
}

}  // namespace
