// The preset strip's hint label: the link band's double click, the edit bracket of every press,
// redraws only for real changes, and a font description of its own for the link's underline.
#include <functional>

#include "controls/hint_label.h"
#include "controls_fixture.h"
#include "gui/image/cfont_desc.h"
#include "reference_image.h"

using Lines = std::vector<std::string>;

namespace {

// Every bracket and report in the log carries this tag, as in "begin 453" and "value 453 1.00".
constexpr int32_t kHintDisplay = 453;
// The band is checked against presses at y = 557, which lies inside this rectangle.
const CRect kLabelRect(5, 549, 850, 565);
const CRect kBand(363, 549, 493, 567);
// A fresh label draws in this translucent white until a setter gives it another colour.
constexpr CColor kHintColor{255, 255, 255, 180};
constexpr CColor kLinkColor{120, 180, 255, 255};

class HintLabelTest : public ControlsTest {
protected:
    HintLabelTest() : ControlsTest(CRect(0, 0, 870, 583)) {}
    // With no owner given, the label reports to the fixture's listener, so the press tests can
    // read its reports from the shared log.
    CZeqHitHintLabel2* label(const CRect& band = kBand, CControlListener* owner = nullptr)
    {
        return add(new CZeqHitHintLabel2(kLabelRect, owner ? owner : &listener, kHintDisplay, band, "", nullptr, 0));
    }
};

// Describes one press: whether link text is shown first, the buttons held, the pointer's x, the
// band, and whether a value report is expected between the brackets.
struct PressCase {
    const char* name;
    bool link;
    int32_t buttons;
    CCoord x;
    CRect band;
    bool reports;
};

class HintPressTest : public HintLabelTest, public ::testing::WithParamInterface<PressCase> {};

TEST_P(HintPressTest, ADoubleClickStrictlyInsideTheBandReportsOnlyWhileTheLinkIsShown)
{
    const PressCase c = GetParam();
    CZeqHitHintLabel2* hint = label(c.band);
    if (c.link)
        hint->setLinkText("visit the site", kLinkColor);
    // Clears the log so that only the lines of this press and release are compared.
    log.clear();
    window().mouseDown(CPoint(c.x, 557), c.buttons);
    window().mouseUp(CPoint(c.x, 557), 0);
    // The listener's bracket opens before the frame's, and both close in the same order after any
    // report.
    Lines expected{"begin 453", "frame begin 453"};
    if (c.reports)
        expected.push_back("value 453 1.00");
    expected.insert(expected.end(), {"end 453", "frame end 453"});
    EXPECT_EQ(log.lines, expected);
    EXPECT_EQ(hint->getValue(), c.reports ? 1.0f : 0.0f) << "the value is never set back";
}

constexpr int32_t kDouble = kLButton | kDoubleClick;

// Only the x position seems to decide: 363 and 493 sit on the band's edges and do not report,
// 492.5 does, and a band above the label still reports for a press at y = 557. A zero-width band
// has no inside. The right button and a single click never report, while Shift does not stop the
// report.
INSTANTIATE_TEST_SUITE_P(
    Presses, HintPressTest,
    ::testing::Values(PressCase{"InsideTheBand", true, kDouble, 364, kBand, true},
                      PressCase{"JustBeforeTheRightEdge", true, kDouble, 492.5, kBand, true},
                      PressCase{"LeftEdge", true, kDouble, 363, kBand, false},
                      PressCase{"RightEdge", true, kDouble, 493, kBand, false},
                      PressCase{"OutsideTheBand", true, kDouble, 600, kBand, false},
                      PressCase{"SingleClick", true, kLButton, 400, kBand, false},
                      PressCase{"PlainText", false, kDouble, 400, kBand, false},
                      PressCase{"RightButton", true, kRButton | kDoubleClick, 400, kBand, false},
                      PressCase{"WithModifiers", true, kDouble | kShift, 400, kBand, true},
                      PressCase{"ZeroWidthBand", true, kDouble, 363, CRect(363, 549, 363, 567), false},
                      PressCase{"BandAboveTheLabel", true, kDouble, 400, CRect(363, 0, 493, 10), true}),
    [](const auto& info) { return std::string(info.param.name); });

// onMouseDown is called directly so its return value can be checked. With no listener it returns
// not handled and logs only the frame's bracket. The value stays 0, even with the link shown and a
// double click in the band.
TEST_F(HintLabelTest, WithoutAListenerAPressIsOnlyBracketed)
{
    CZeqHitHintLabel2* hint = label();
    hint->setListener(nullptr);
    hint->setLinkText("visit the site", kLinkColor);
    CPoint where(400, 557);
    EXPECT_EQ(hint->onMouseDown(where, kDouble), kMouseEventNotHandled);
    EXPECT_EQ(log.lines, (Lines{"frame begin 453", "frame end 453"}));
    EXPECT_EQ(hint->getValue(), 0.0f);
}

// No setter has run yet, so the label is not dirty and still has the tag, band and listener it was
// built with.
TEST_F(HintLabelTest, StartsPlainInTheHintColourWithItsBand)
{
    CZeqHitHintLabel2* hint = label();
    EXPECT_EQ(hint->getFontColor(), kHintColor);
    EXPECT_EQ(hint->getFont()->getStyle(), kNormalFace);
    EXPECT_EQ(hint->getHitRect(), kBand);
    EXPECT_EQ(hint->getTag(), kHintDisplay);
    EXPECT_EQ(hint->getListener(), &listener);
    EXPECT_FALSE(hint->isDirty());
    EXPECT_TRUE(hint->isTypeOf("CZeqHitHintLabel2"));
    EXPECT_TRUE(hint->isTypeOf("CTextLabel"));
}

// One setter call, whether it should mark the label dirty, and the face expected right after it.
struct Step {
    const char* name;
    std::function<void(CZeqHitHintLabel2&)> act;
    bool dirties;
    int32_t face;  // the style the label draws with from its next redraw
};

// The style alone asks for no redraw: it shows with the next one that a text or colour brings.
TEST_F(HintLabelTest, RedrawsOnlyWhenTextOrColourReallyChange)
{
    CZeqHitHintLabel2* hint = label();
    // Differs from kLinkColor only in alpha (254 against 255), so the "alpha alone" step tests
    // that alpha counts as a colour change.
    const CColor link{120, 180, 255, 254};
    const std::vector<Step> steps = {
        {"new text", [](auto& l) { l.setPlainText("Hint", kHintColor); }, true, kNormalFace},
        {"same text and colour", [](auto& l) { l.setPlainText("Hint", kHintColor); }, false, kNormalFace},
        {"new colour", [](auto& l) { l.setPlainText("Hint", kLinkColor); }, true, kNormalFace},
        {"alpha alone", [&](auto& l) { l.setPlainText("Hint", link); }, true, kNormalFace},
        {"underline alone", [&](auto& l) { l.setLinkText("Hint", link); }, false, kUnderlineFace},
        {"same link", [&](auto& l) { l.setLinkText("Hint", link); }, false, kUnderlineFace},
        {"a new link text", [&](auto& l) { l.setLinkText("Link", link); }, true, kUnderlineFace},
        {"plain alone", [&](auto& l) { l.setPlainText("Link", link); }, false, kNormalFace},
        {"no text", [](auto& l) { l.setText(nullptr); }, true, kNormalFace},
        {"no text again", [](auto& l) { l.setText(nullptr); }, false, kNormalFace},
        {"empty text", [](auto& l) { l.setText(""); }, true, kNormalFace},
        {"same colour directly", [&](auto& l) { l.setFontColor(link); }, false, kNormalFace},
    };
    // The steps run in order, and each one's effect depends on the previous state. For example,
    // "same text and colour" is clean only because "new text" set the same values just before it.
    // Likewise, "no text again" is clean only after "no text", while "empty text" after it is a
    // change.
    for (const Step& step : steps) {
        step.act(*hint);
        EXPECT_EQ(hint->isDirty(), step.dirties) << step.name;
        EXPECT_EQ(hint->getFont()->getStyle(), step.face) << step.name;
        // Idling lets the frame act on the dirty flag, so a paint happens exactly when the step
        // dirtied the label.
        frame->idle();
        EXPECT_EQ(window().paint(), step.dirties) << step.name;
    }
    // None of these setters talks to the listener or the editor.
    EXPECT_TRUE(log.lines.empty());
}

// A double click in the band reports once the style alone made the link, redrawn or not.
TEST_F(HintLabelTest, TheLinkMadeByTheStyleAloneTakesTheDoubleClick)
{
    CZeqHitHintLabel2* hint = label();
    hint->setPlainText("Hint", kLinkColor);
    // The text and colour match the previous call, so only the underline changes and no redraw is
    // asked for.
    hint->setLinkText("Hint", kLinkColor);
    log.clear();
    window().mouseDown(CPoint(400, 557), kDouble);
    window().mouseUp(CPoint(400, 557), 0);
    EXPECT_EQ(hint->getValue(), 1.0f);
}

TEST_F(HintLabelTest, TheUnderlineStaysWithTheLabel)
{
    // Shared by a neighbouring label and the hint label, to show that underlining the hint leaves
    // the shared description alone.
    auto* shared = new CFontDesc("Arial", 11);
    auto* neighbour = add(new CTextLabel(CRect(5, 20, 200, 36), "Preset name"));
    neighbour->setFont(shared);
    CZeqHitHintLabel2* hint = label();
    hint->setFont(shared);
    // Copied while still plain; the copy's face is checked after the original becomes a link.
    auto* copy = static_cast<CZeqHitHintLabel2*>(hint->newCopy());
    hint->setLinkText("visit the site", kLinkColor);
    EXPECT_EQ(hint->getFont()->getStyle(), kUnderlineFace);
    // The underlined description keeps the size of the one set on the label.
    EXPECT_EQ(hint->getFont()->getSize(), 11);
    EXPECT_EQ(shared->getStyle(), kNormalFace);
    EXPECT_EQ(neighbour->getFont()->getStyle(), kNormalFace);
    EXPECT_EQ(kNormalFont->getStyle(), kNormalFace);
    EXPECT_EQ(copy->getFont()->getStyle(), kNormalFace) << "a copy draws with its own description";
    copy->forget();
    shared->forget();
}

TEST(HintLabelDrawing, PlainAndLinkMatchTheReferencePicture)
{
    // Sets up its own platform factory, log, editor and listener instead of using a fixture, and
    // must clear the factory again at the end.
    HeadlessPlatformFactory factory;
    setPlatformFactory(&factory);
    EventLog log;
    RecordingEditor editor{log};
    ProductListener listener{log};
    auto* frame = new CFrame(CRect(0, 0, 240, 44), nullptr, &editor);
    frame->setBackgroundColor(CColor{52, 58, 64, 255});
    auto* plain = new CZeqHitHintLabel2(CRect(4, 4, 236, 20), &listener, kHintDisplay, CRect(60, 4, 180, 20),
                                        "Drag up or down to set the time", nullptr, 0);
    auto* link = new CZeqHitHintLabel2(CRect(4, 24, 236, 40), &listener, kHintDisplay, CRect(60, 24, 180, 40), "",
                                       nullptr, 0);
    for (CZeqHitHintLabel2* l : {plain, link}) {
        // Transparent labels leave the frame's background colour behind their text in the picture.
        l->setTransparency(true);
        frame->addView(l);
    }
    link->setLinkText("Visit the product site", kLinkColor);
    EXPECT_TRUE(matchesReferenceImage(HeadlessFrame::of(frame)->render(), "HintLabelPlainAndLink.png"));
    frame->close();
    setPlatformFactory(nullptr);
}

}  // namespace
