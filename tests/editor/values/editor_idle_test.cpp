// The product window's idle on the real effect, with the tick clock in the test's hand: the
// central display following the mouse, its hold after a mapped controller, the title scroll,
// filter lists the mouse left, and the MIDI lamp.
#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "controller_message.h"

#include "controls/filmstrip_knobs.h"
#include "controls/loop_selector_with_list.h"
#include "controls/movie_bitmaps.h"
#include "controls/text_lines.h"
#include "editor_window_fixture.h"
#include "fake_clock.h"
#include "gui/core/cbutton_state.h"
#include "model/param_tag.h"

namespace {

// Under the feedback row, above the preset strip: no control lies there.
const CPoint kEmpty(400, 530);

// Integer midpoint of the view's rectangle; a rectangle from left 10 to right 21 gives x 15.
CPoint middleOf(const CView* view)
{
    const CRect& r = view->getViewSize();
    return CPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2);
}

// Members are initialised before the constructor body, so the fake clock is already installed as
// the platform's clock when the window opens.
class EditorIdleWindow : public ::testing::Test, protected EditorWindowFixture {
protected:
    EditorIdleWindow()
    {
        build();
        EXPECT_TRUE(openWindow());
    }
    const ProductControls& controls() { return productEditor().productControls(); }
    std::string big() { return controls().bigTextLine->getText(); }
    std::string small() { return controls().smallTextLine->getText(); }
    // Moves the mouse there (the controls see it) and runs one idle at the clock's time.
    void idleWithMouseAt(const CPoint& where)
    {
        window().mouseMove(where);
        idle();
    }
    void idle() { dispatch(effEditIdle, 0, 0, nullptr); }
    void later(uint32_t ms)
    {
        clock.advance(ms);
        idle();
    }

    FakeClock clock{1000000};
    // Declared after `clock` because it is given the clock's address; the services stay installed
    // for the fixture's lifetime.
    platform::ScopedServices useClock{{nullptr, &clock, nullptr, nullptr, nullptr, nullptr}};
};

TEST_F(EditorIdleWindow, TheTitleScrollsUntilAControlIsHoveredAndItsTextsStayWhenTheMouseLeaves)
{
    idle();
    const std::string title = big();
    const std::string about = small();
    // 301 ms is the first whole step past the 300 ms after which the title is expected to move.
    later(301);
    EXPECT_NE(big(), title) << "the title moves on after 300 ms";
    EXPECT_NE(small(), about);

    idleWithMouseAt(middleOf(controls().inputGainKnob));
    const std::string knobBig = big();
    const std::string knobSmall = small();
    EXPECT_NE(knobSmall, about);

    idleWithMouseAt(kEmpty);
    // Once the mouse has left the knob, its texts are expected to stay even after 400 ms, longer
    // than the title's 300 ms step.
    later(400);
    EXPECT_EQ(big(), knobBig);
    EXPECT_EQ(small(), knobSmall);
}

TEST_F(EditorIdleWindow, LeavingTheLogoKeepsTheTitleRunning)
{
    idleWithMouseAt(middleOf(controls().inputGainKnob));
    idleWithMouseAt(middleOf(controls().logo));
    idleWithMouseAt(kEmpty);
    const std::string title = big();
    later(301);
    EXPECT_NE(big(), title);
}

TEST_F(EditorIdleWindow, AMappedControllerHoldsTheTextsForTwoSeconds)
{
    idleWithMouseAt(middleOf(controls().inputGainKnob));
    const std::string knobSmall = small();
    // Starts the hold, so hovering the mix knob next must not replace the input knob's texts.
    productEditor().markMidiActivity();
    idleWithMouseAt(middleOf(controls().mixKnob));
    EXPECT_EQ(small(), knobSmall);
    later(2000);
    EXPECT_EQ(small(), knobSmall);
    // The hold covers exactly 2000 ms: still held at 2000, released at 2001.
    later(1);
    EXPECT_NE(small(), knobSmall) << "the hovered mix knob's texts appear once the hold is over";
}

TEST_F(EditorIdleWindow, ThePresetStripLeavesTheCentralDisplayAlone)
{
    idleWithMouseAt(middleOf(controls().inputGainKnob));
    const std::string knobSmall = small();
    idleWithMouseAt(CPoint(84, 574));  // the bank's load button
    EXPECT_EQ(small(), knobSmall);
}

TEST_F(EditorIdleWindow, AFilterListOpenedByAClickStaysOpenUntilAButtonIsPressedElsewhere)
{
    CZeqNimbarLoopSelectorWithList* selector = controls().tapFilterTypeSelectors[2];
    const CPoint on = middleOf(selector);
    // A full click, press and release, opens the list; the idle then sees the mouse outside it
    // with and without a button down.
    window().mouseDown(on, kLButton);
    window().mouseUp(on, 0);
    ASSERT_TRUE(selector->isListOpen());

    window().setMouseState(kEmpty, 0);
    idle();
    EXPECT_TRUE(selector->isListOpen()) << "no button down: the list waits";
    window().setMouseState(kEmpty, kLButton);
    idle();
    EXPECT_FALSE(selector->isListOpen());
}

TEST_F(EditorIdleWindow, TheMidiLampGoesDarkAHundredMillisecondsAfterTheLastEvent)
{
    // The second start lies 64 ticks before the counter wraps, so 100 ms later the clock reads 36
    // and the lamp must still be lit; 101 ms later it reads 37 and the lamp goes dark, which only
    // holds if the elapsed time is counted across the wrap.
    for (const uint32_t start : {1000000u, 0xFFFFFFC0u}) {
        SCOPED_TRACE(start);
        clock.set(start);
        effect->parameterModel().setLastMidiTick(start);
        controls().midiLamp->updateValue(1.0f);
        later(100);
        EXPECT_EQ(controls().midiLamp->getValue(), 1.0f);
        later(1);
        EXPECT_EQ(controls().midiLamp->getValue(), 0.0f);
    }
}

TEST_F(EditorIdleWindow, AControllerFromTheAudioThreadShowsTheLampLitEvenWhenTheIdleComesLate)
{
    idle();
    ControllerMessage message;
    // Controller 20 with value 64, sent through effProcessEvents on a separate thread as an audio
    // thread would.
    std::thread audio([&] { dispatch(effProcessEvents, 0, 0, message.set(20, 64)); });
    audio.join();
    // The host's next idle comes later than the lamp's hold.
    later(150);
    // Although 150 ms have passed, more than the lamp's 100 ms hold, the first idle after the
    // event still shows it lit; only the idle after that darkens it.
    EXPECT_EQ(controls().midiLamp->getValue(), 1.0f) << "lit when the frame draws next";
    later(10);
    EXPECT_EQ(controls().midiLamp->getValue(), 0.0f);
}

}  // namespace
