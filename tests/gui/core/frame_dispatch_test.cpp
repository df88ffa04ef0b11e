// How the frame hands mouse, wheel and keys to its views: hover order, capture, fall-through,
// modifier offers, focus, and views that leave or come back inside their own handlers.
#include "gui/core/ccontrol.h"
#include "kit_fixture.h"

using ::testing::ElementsAre;

namespace {

class FrameDispatchTest : public KitTest {
protected:
    // The probe logs into the shared log under its name and reports its final release to the
    // counter.
    ProbeView* addProbe(const CRect& rect, const std::string& name)
    {
        auto* view = new ProbeView(rect, &released, &log, name);
        frame->addView(view);
        return view;
    }
    // Counts probe views finally released; tests read it to see when a removed view is deleted.
    ReleaseCounter released;
};

TEST_F(FrameDispatchTest, LeavingOneViewForAnotherExitsBeforeEntering)
{
    addProbe(CRect(0, 0, 50, 50), "a");
    addProbe(CRect(50, 0, 100, 50), "b");
    window().mouseMove(CPoint(10, 10));
    window().mouseMove(CPoint(60, 10));
    // At x 150 the pointer is past both views, so b exits and nothing enters.
    window().mouseMove(CPoint(150, 10));
    EXPECT_THAT(log.lines, ElementsAre("a entered", "a moved 10", "a exited", "b entered", "b moved 60", "b exited"));
}

TEST_F(FrameDispatchTest, ADragKeepsEveryMoveWithThePressedViewUntilRelease)
{
    addProbe(CRect(0, 0, 50, 50), "a");
    addProbe(CRect(50, 0, 100, 50), "b");
    window().mouseMove(CPoint(10, 10));
    log.clear();
    // The press captures a, so moves with the button held go to a even at x 70 inside b and x 170
    // outside the frame.
    window().mouseDown(CPoint(10, 10), kLButton);
    window().mouseMove(CPoint(70, 10), kLButton);
    window().mouseMove(CPoint(170, 10), kLButton);
    window().mouseUp(CPoint(70, 10));
    // Only on release does hover catch up: a exits and b, under the pointer at x 70, enters.
    EXPECT_THAT(log.lines,
                ElementsAre("a down", "a moved 70", "a moved 170", "a up", "a exited", "b entered"));
}

TEST_F(FrameDispatchTest, TheButtonsReadAsHeldOnlyBetweenPressAndRelease)
{
    // Held-button repeats ask the frame, not the events: a release must read as released at once.
    addProbe(CRect(0, 0, 50, 50), "a");
    window().mouseDown(CPoint(10, 10), kLButton | kShift);
    // The button state keeps the button only; shift is read separately.
    EXPECT_EQ(frame->getCurrentMouseButtons().getButtonState(), kLButton);
    window().mouseUp(CPoint(10, 10), kLButton | kShift);
    // After release no button is held, while the shift passed with the release still reads as a
    // modifier.
    EXPECT_EQ(frame->getCurrentMouseButtons().getButtonState(), 0);
    EXPECT_EQ(frame->getCurrentMouseButtons().getModifierState(), kShift);
}

TEST_F(FrameDispatchTest, AMoveThePressedViewDoesNotHandleKeepsTheDragWithIt)
{
    ProbeView* a = addProbe(CRect(0, 0, 50, 50), "a");
    addProbe(CRect(50, 0, 100, 50), "b");
    window().mouseDown(CPoint(10, 10), kLButton);
    // a declines this move; the frame returns that result but keeps a as the captured view.
    a->moveResult = kMouseEventNotHandled;
    EXPECT_EQ(window().mouseMove(CPoint(60, 10), kLButton), kMouseEventNotHandled);
    a->moveResult = kMouseEventHandled;
    EXPECT_EQ(window().mouseMove(CPoint(70, 10), kLButton), kMouseEventHandled);
    window().mouseUp(CPoint(70, 10));
    // b gets no move during the drag and only enters after release.
    EXPECT_THAT(log.lines, ElementsAre("a down", "a moved 60", "a moved 70", "a up", "b entered"));
}

TEST_F(FrameDispatchTest, AOneShotPressGetsNoMovesOrRelease)
{
    ProbeView* a = addProbe(CRect(0, 0, 50, 50), "a");
    // This result tells the frame to send a no moves and no release; the release then only updates
    // hover, so a enters.
    a->pressResult = kMouseDownEventHandledButDontNeedMovedOrUpEvents;
    window().mouseDown(CPoint(10, 10), kLButton);
    window().mouseUp(CPoint(10, 10));
    EXPECT_THAT(log.lines, ElementsAre("a down", "a entered"));
}

// A button held while no view holds the press drags nothing: the view under the pointer gets
// hover moves with the modifiers alone, and no release.
struct UncapturedPress {
    const char* name;
    CMouseEventResult pressResult;
};

void PrintTo(const UncapturedPress& press, std::ostream* out)
{
    *out << press.name;
}

class UncapturedPressTest : public FrameDispatchTest, public ::testing::WithParamInterface<UncapturedPress> {};

TEST_P(UncapturedPressTest, LeavesTheViewsHoverMovesOnly)
{
    ProbeView* pressed = addProbe(CRect(0, 0, 50, 50), "a");
    ProbeView* crossed = addProbe(CRect(50, 0, 100, 50), "b");
    pressed->pressResult = GetParam().pressResult;
    // Neither press result captures a, so the move to x 60 is a hover move for b.
    window().mouseDown(CPoint(10, 10), kLButton | kShift);
    window().mouseMove(CPoint(60, 10), kLButton | kShift);
    // Hover moves carry the modifiers only; the held left button is removed.
    EXPECT_EQ(crossed->lastMoveButtons, CButtonState(kShift));
    window().mouseUp(CPoint(70, 10), kShift);
    // The release reaches no view.
    EXPECT_THAT(log.lines, ElementsAre("a down", "b entered", "b moved 60"));
}

INSTANTIATE_TEST_SUITE_P(Presses, UncapturedPressTest,
                         ::testing::Values(UncapturedPress{"OneShot", kMouseDownEventHandledButDontNeedMovedOrUpEvents},
                                           UncapturedPress{"Unhandled", kMouseEventNotHandled}),
                         [](const ::testing::TestParamInfo<UncapturedPress>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(FrameDispatchTest, AnUnhandledPressGoesToTheViewBeneath)
{
    // Views added later lie on top, so top covers the corner of under.
    addProbe(CRect(0, 0, 100, 100), "under");
    ProbeView* top = addProbe(CRect(0, 0, 50, 50), "top");
    top->pressResult = kMouseEventNotHandled;
    window().mouseDown(CPoint(10, 10), kLButton);
    // top declines the press, so the same press is offered to under.
    EXPECT_THAT(log.lines, ElementsAre("top down", "under down"));
}

TEST_F(FrameDispatchTest, MousePositionUsesHalfOpenRectanglesAndViewAtIncludesEdges)
{
    ProbeView* a = addProbe(CRect(0, 0, 50, 50), "a");
    ProbeView* b = addProbe(CRect(50, 0, 100, 50), "b");
    // x 50 is outside a's half-open 0 to 50 and inside b.
    window().mouseDown(CPoint(50, 10), kLButton);
    EXPECT_THAT(log.lines, ElementsAre("b down"));
    // getViewAt counts edges as inside: both a and b contain (50, 50) and b, added last, is on
    // top; (0, 0) is a's corner and (101, 0) lies past b's right edge at 100.
    EXPECT_EQ(frame->getViewAt(CPoint(50, 50)), b);
    EXPECT_EQ(frame->getViewAt(CPoint(0, 0)), a);
    EXPECT_EQ(frame->getViewAt(CPoint(101, 0)), nullptr);
}

TEST_F(FrameDispatchTest, ModifierPressesAreOfferedToTheListenerFirst)
{
    auto* control = new CControl(CRect(0, 0, 50, 50), &listener, 9);
    frame->addView(control);
    // The listener swallows one modifier press, so the shifted press stops there and is reported
    // handled.
    listener.consumeModifierClicks = 1;
    EXPECT_EQ(window().mouseDown(CPoint(5, 5), kLButton | kShift), kMouseEventHandled);
    window().mouseDown(CPoint(5, 5), kLButton);
    // The plain press is not offered to the listener, so one modifier entry is logged with tag 9
    // and the pressed buttons.
    EXPECT_THAT(log.lines, ElementsAre("modifier 9 18"));
}

TEST_F(FrameDispatchTest, WheelGoesToTheTopmostViewThatTakesIt)
{
    addProbe(CRect(0, 0, 100, 100), "under");
    ProbeView* top = addProbe(CRect(0, 0, 50, 50), "top");
    // top logs each wheel event but declines it, so every event falls through to under.
    top->takesWheel = false;
    EXPECT_TRUE(window().wheel(CPoint(10, 10), 1.0f));
    // The horizontal axis event reaches the views with its distance negated, logged as -2.
    EXPECT_TRUE(window().wheel(CPoint(10, 10), 2.0f, 0, kMouseWheelAxisX));
    EXPECT_THAT(log.lines, ElementsAre("top wheel 1.00", "under wheel 1.00", "top wheel -2.00", "under wheel -2.00"));
    // No view lies under (150, 10), so the wheel is not handled.
    EXPECT_FALSE(window().wheel(CPoint(150, 10), 1.0f));
}

TEST_F(FrameDispatchTest, PressedViewsThatWantFocusGetItAndTabMovesIt)
{
    ProbeView* a = addProbe(CRect(0, 0, 50, 50), "a");
    addProbe(CRect(50, 0, 100, 50), "plain");
    ProbeView* c = addProbe(CRect(100, 0, 150, 50), "c");
    a->setWantsFocus(true);
    c->setWantsFocus(true);
    // Press and release on a, which wants focus, give it the focus.
    window().mouseDown(CPoint(10, 10), kLButton);
    window().mouseUp(CPoint(10, 10));
    log.clear();
    window().keyDown(VKEY_RIGHT);
    // a is offered the tab key first and logs it; the frame then moves the focus past plain, which
    // does not want it, to c.
    window().keyDown(VKEY_TAB);
    EXPECT_EQ(frame->getFocusView(), c);
    // Shift with tab moves the focus back to a.
    window().keyDown(VKEY_TAB, MODIFIER_SHIFT);
    EXPECT_EQ(frame->getFocusView(), a);
    EXPECT_THAT(log.lines, ElementsAre("a key 13", "a key 2", "a looseFocus", "c takeFocus", "c key 2",
                                       "c looseFocus", "a takeFocus"));
    log.clear();
    // plain does not want focus; the press still clears a's focus before plain sees it.
    window().mouseDown(CPoint(60, 10), kLButton);
    EXPECT_EQ(frame->getFocusView(), nullptr) << "a press elsewhere ends the focus first";
    EXPECT_THAT(log.lines, ElementsAre("a looseFocus", "plain down"));
}

TEST_F(FrameDispatchTest, AViewCanMoveItselfOnTopInsideItsOwnPress)
{
    ProbeView* low = addProbe(CRect(0, 0, 50, 50), "low");
    addProbe(CRect(0, 0, 50, 50), "high");
    // low declines the press, and its handler moves it to the top by removing it without release
    // and adding it again.
    low->pressResult = kMouseEventNotHandled;
    low->onPress = [this](ProbeView& self) {
        frame->removeView(&self, false);
        frame->addView(&self);
    };
    // high, the second probe, sits at index 1 before the move.
    ProbeView* high = static_cast<ProbeView*>(frame->getView(1));
    high->pressResult = kMouseEventNotHandled;
    window().mouseDown(CPoint(5, 5), kLButton);
    // low now holds the top index with a single reference, so the remove with false kept it alive.
    EXPECT_EQ(frame->getView(1), low);
    EXPECT_EQ(low->getNbReference(), 1);
    low->onPress = nullptr;
    log.clear();
    window().mouseDown(CPoint(5, 5), kLButton);
    // low is now asked first; both decline, so the press reaches them in the new order and nothing
    // was released.
    EXPECT_THAT(log.lines, ElementsAre("low down", "high down"));
    EXPECT_EQ(released.released, 0);
}

TEST_F(FrameDispatchTest, AViewReleasedInsideItsOwnPressIsDeletedAfterItReturns)
{
    ProbeView* doomed = addProbe(CRect(0, 0, 50, 50), "doomed");
    doomed->onPress = [this](ProbeView& self) {
        // Removing with true releases the view, but its deletion waits until this handler has
        // returned.
        frame->removeView(&self, true);
        EXPECT_EQ(released.released, 0) << "still alive while its handler runs";
    };
    window().mouseDown(CPoint(5, 5), kLButton);
    window().mouseMove(CPoint(6, 6), kLButton);
    window().mouseUp(CPoint(6, 6));
    // The view was deleted exactly once and the frame holds no views.
    EXPECT_EQ(released.released, 1);
    EXPECT_EQ(frame->getNbViews(), 0);
}

TEST_F(FrameDispatchTest, AddingTwiceOrRemovingAnAbsentViewDoesNothing)
{
    ProbeView* a = addProbe(CRect(0, 0, 50, 50), "a");
    // The same view added twice is refused and the count stays 1.
    EXPECT_FALSE(frame->addView(a));
    EXPECT_EQ(frame->getNbViews(), 1);
    ProbeView outside(CRect(0, 0, 1, 1), nullptr);
    // A view never added cannot be removed; false asks that it not be released.
    EXPECT_FALSE(frame->removeView(&outside, false));
}

TEST_F(FrameDispatchTest, IdleAsksForARepaintOfDirtyViewsOnly)
{
    auto* control = new CControl(CRect(10, 10, 20, 20), &listener, 1);
    frame->addView(control);
    // Painting clears whatever area was pending, including any from adding the control.
    window().paint();
    EXPECT_TRUE(window().pendingArea().isEmpty());
    // A clean control asks for no repaint.
    frame->idle();
    EXPECT_TRUE(window().pendingArea().isEmpty());
    control->setValue(0.5f);
    frame->idle();
    // The dirty control's rect becomes the pending area and idle clears its dirty flag.
    EXPECT_EQ(window().pendingArea(), CRect(10, 10, 20, 20));
    EXPECT_FALSE(control->isDirty());
}

// A control that counts how often the frame drew it.
class DrawCountingControl : public CControl {
public:
    DrawCountingControl(const CRect& size, CControlListener* listener) : CControl(size, listener, 1) {}
    void draw(CDrawContext* context) override
    {
        ++draws;
        CControl::draw(context);
    }
    int draws = 0;
};

TEST_F(FrameDispatchTest, AnIdleRedrawsTheChangedControlAndNothingElse)
{
    // The second touches the first's right edge, the third stands apart.
    DrawCountingControl* controls[] = {new DrawCountingControl(CRect(0, 0, 20, 20), &listener),
                                       new DrawCountingControl(CRect(20, 0, 40, 20), &listener),
                                       new DrawCountingControl(CRect(60, 0, 80, 20), &listener)};
    for (DrawCountingControl* control : controls)
        frame->addView(control);
    // Every control is drawn once, then the counters reset so only later draws count.
    window().render();
    for (DrawCountingControl* control : controls)
        control->draws = 0;

    frame->idle();
    // paint returns false when no area is pending.
    EXPECT_FALSE(window().paint());
    controls[0]->setValue(0.5f);
    frame->idle();
    EXPECT_TRUE(window().paint());
    EXPECT_EQ(controls[0]->draws, 1);
    // controls[1] touches controls[0] at x 20, yet it is not redrawn.
    EXPECT_EQ(controls[1]->draws, 0);
    EXPECT_EQ(controls[2]->draws, 0);
    frame->idle();
    // The idle after painting finds nothing dirty.
    EXPECT_FALSE(window().paint());
}

TEST_F(FrameDispatchTest, ControlsReachTheEditorsIdleWorkThroughTheFrame)
{
    auto* control = new CControl(CRect(10, 10, 20, 20), &listener, 1);
    frame->addView(control);
    // The request goes from the control through the frame to the editor, logged once as idle.
    control->doIdleStuff();
    EXPECT_THAT(log.lines, ElementsAre("idle"));
}

}  // namespace
