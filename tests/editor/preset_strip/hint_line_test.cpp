// The hint line following the mouse on the editor's idle: the hovered control's hint, blank for
// 1.5 s after the last one, then the maker's address; the link over its band; hints switched off.
#include <gtest/gtest.h>

#include <string>

#include "controls/hint_label.h"
#include "gui/image/cfont_desc.h"
#include "preset_strip_fixture.h"

namespace {

// Both colours share alpha 180; only the link colour differs, and the tests compare them with
// CColor equality.
constexpr CColor kPlain{255, 255, 255, 180};
constexpr CColor kLink{130, 180, 255, 180};
const std::string kAddress = "www.zeq-works.example";
// Inside the 20 by 20 control that the constructor adds at (100,100).
const CPoint kOverKnob(110, 110);
// Under the feedback row, above the preset strip: no control lies there.
const CPoint kNoControl(400, 530);

class HintLine : public PresetStripWindow {
protected:
    // The added CControl has tag 24 and reports to the product editor, so hovering kOverKnob
    // should give hint 24.
    HintLine()
    {
        EXPECT_TRUE(openWindow());
        frame()->addView(new CControl(CRect(100, 100, 120, 120), &productEditor(), 24));
    }

    CZeqHitHintLabel2& line() { return *static_cast<CZeqHitHintLabel2*>(stripControl(kHintDisplay)); }
    // getText may return null; that case is read as an empty string.
    std::string shown() { return line().getText() ? line().getText() : ""; }
    bool underlined() { return (line().getFont()->getStyle() & kUnderlineFace) != 0; }
    // The line changes only on an idle, so each check first sets the mouse state and then sends
    // effEditIdle.
    void idleAt(const CPoint& where, int32_t buttons = 0)
    {
        window().setMouseState(where, buttons);
        dispatch(effEditIdle, 0, 0, nullptr);
    }
    // Tags up to kZeqNimbar take the parameter hint and higher tags the preset-system hint. The
    // zeroed buffer leaves an empty string if nothing is written.
    std::string hintOf(int32_t tag)
    {
        char text[129] = {};
        if (tag <= kZeqNimbar)
            effect->getParameterHint(tag, text);
        else
            effect->getPresetSystemHint(tag, text);
        return text;
    }
};

TEST_F(HintLine, AHoveredControlShowsItsHintInPlainColours)
{
    idleAt(kOverKnob);
    EXPECT_EQ(shown(), hintOf(24));
    EXPECT_FALSE(shown().empty());
    EXPECT_EQ(line().getFontColor(), kPlain);
    EXPECT_FALSE(underlined());
    // The strip's own controls have hints of the preset system.
    idleAt(CPoint(84, 574));
    EXPECT_EQ(shown(), hintOf(kLoadBank));
    EXPECT_FALSE(shown().empty());
}

TEST_F(HintLine, LeavingAHintBlanksTheLineThenShowsTheAddressAfter1500Ms)
{
    idleAt(kOverKnob);
    idleAt(kNoControl);
    EXPECT_EQ(shown(), "");
    // The blank lasts through exactly 1500 ms: the line is still blank at 1500 ms and shows the
    // address at 1501 ms.
    clock.advance(1500);
    idleAt(kNoControl);
    EXPECT_EQ(shown(), "") << "still within the 1500 ms";
    clock.advance(1);
    idleAt(kNoControl);
    EXPECT_EQ(shown(), kAddress);
    EXPECT_EQ(line().getFontColor(), kPlain);
    clock.advance(1);
    idleAt(kNoControl);
    EXPECT_EQ(shown(), kAddress) << "the address stays once shown";
}

TEST_F(HintLine, WithHintsOffTheAddressShowsAtOnce)
{
    idleAt(kOverKnob);
    // A click at this point turns hints off. Afterwards even the knob gives the address on the
    // next idle, with no blank wait.
    window().mouseDown(CPoint(857, 557), kLButton);
    window().mouseUp(CPoint(857, 557), 0);
    idleAt(kOverKnob);
    EXPECT_EQ(shown(), kAddress);
    EXPECT_EQ(line().getFontColor(), kPlain);
}

struct LinkCase {
    CPoint where;
    bool link;
};

TEST_F(HintLine, TheLinkShowsInsideItsBandWhateverTheHintsSwitch)
{
    for (const bool hintsOn : {true, false}) {
        if (!hintsOn) {
            // The second pass turns hints off with the same click, and each band edge must behave
            // as before.
            window().mouseDown(CPoint(857, 557), kLButton);
            window().mouseUp(CPoint(857, 557), 0);
        }
        // Left and top edges belong to the band, right and bottom edges do not.
        for (const LinkCase c : {LinkCase{CPoint(363, 549), true}, LinkCase{CPoint(492, 566), true},
                                 LinkCase{CPoint(493, 555), false}, LinkCase{CPoint(400, 567), false}}) {
            // Each point is reached after idling off any control and waiting 2000 ms, past the
            // 1500 ms blank, so the address is already showing.
            idleAt(kNoControl);
            clock.advance(2000);
            idleAt(c.where);
            SCOPED_TRACE(std::to_string(c.where.x) + "," + std::to_string(c.where.y) + (hintsOn ? " on" : " off"));
            EXPECT_EQ(underlined(), c.link);
            EXPECT_EQ(line().getFontColor(), c.link ? kLink : kPlain);
            if (c.link) {
                EXPECT_EQ(shown(), kAddress);
            }
        }
    }
}

TEST_F(HintLine, AHeldButtonKeepsTheHintOfTheControlBeingDragged)
{
    idleAt(kOverKnob);
    // A button held down over the knob keeps its tag through the drag off it.
    idleAt(kOverKnob, kLButton);
    idleAt(kNoControl, kLButton);
    clock.advance(5000);
    idleAt(kNoControl, kLButton);
    EXPECT_EQ(shown(), hintOf(24));
    // On release the line goes blank, so the 5000 ms spent holding the button does not count
    // toward the 1500 ms wait.
    idleAt(kNoControl);
    EXPECT_EQ(shown(), "");
}

TEST_F(HintLine, ReopeningStartsWithoutAHoveredTag)
{
    // The button is held over the knob when the window closes. After the reopen, a held button off
    // any control shows the address, not hint 24.
    idleAt(kOverKnob, kLButton);
    closeWindow();
    ASSERT_TRUE(openWindow());
    clock.advance(5000);
    idleAt(kNoControl, kLButton);
    EXPECT_EQ(shown(), kAddress);
}

}  // namespace
