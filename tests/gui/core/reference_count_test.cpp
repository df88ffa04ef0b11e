// Every view, bitmap and font handed to the kit is released exactly once.
#include "gui/controls/canim_knob.h"
#include "gui/controls/ctext_label.h"
#include "gui/image/cbitmap.h"
#include "gui/image/cfont_desc.h"
#include "kit_fixture.h"

namespace {

class ProbeBitmap : public CBitmap {
public:
    // Each probe bitmap adds one to its counter when it is destroyed, so released counts
    // destructions and not forget calls.
    ProbeBitmap(ReleaseCounter* counter) : CBitmap(10, 100), counter(counter) {}
    ~ProbeBitmap() override { ++counter->released; }

private:
    ReleaseCounter* counter;
};

class ReferenceCountTest : public KitTest {};

TEST_F(ReferenceCountTest, ClosingTheFrameReleasesEveryViewAndTheirBitmapsOnce)
{
    ReleaseCounter views;
    ReleaseCounter bitmaps;
    auto* strip = new ProbeBitmap(&bitmaps);
    for (int i = 0; i < 5; ++i)
        frame->addView(new ProbeView(CRect(i * 10, 0, i * 10 + 10, 10), &views));
    auto* knob = new CAnimKnob(CRect(0, 20, 10, 30), &listener, 1, 10, 10, strip);
    frame->addView(knob);
    auto* copy = static_cast<CAnimKnob*>(knob->newCopy());
    frame->addView(copy);
    strip->forget();  // the knobs hold their own references now
    EXPECT_EQ(bitmaps.released, 0);
    // Two references remain: one held by the knob and one by its copy, since the test has given up
    // its own.
    EXPECT_EQ(strip->getNbReference(), 2);

    // A view taken out without releasing it survives the close and is released by its owner.
    ProbeView* kept = static_cast<ProbeView*>(frame->getView(0));
    // Passing false takes the view out of the frame without releasing it, so the test now holds
    // the view's last reference.
    frame->removeView(kept, false);
    frame->close();
    // Cleared so that the fixture's destructor does not close the frame a second time.
    frame = nullptr;
    // Five probe views were added and one was taken out, so closing releases four. The bitmap is
    // released once, after both knobs have let go of it.
    EXPECT_EQ(views.released, 4);
    EXPECT_EQ(bitmaps.released, 1);
    // Dropping the last reference to the kept view destroys it, which brings the count to all
    // five.
    kept->forget();
    EXPECT_EQ(views.released, 5);
}

TEST_F(ReferenceCountTest, ViewsHeldByTheFrameForHoverAndFocusAreReleasedOnce)
{
    ReleaseCounter views;
    auto* view = new ProbeView(CRect(0, 0, 50, 50), &views);
    view->setWantsFocus(true);
    frame->addView(view);
    window().mouseMove(CPoint(5, 5));
    window().mouseDown(CPoint(5, 5), kLButton);
    // The view is removed and released while the frame still saw it as hovered, pressed and
    // focused. The move, release and move below must neither reach it nor release it again.
    frame->removeView(view, true);
    window().mouseMove(CPoint(6, 6), kLButton);
    window().mouseUp(CPoint(6, 6));
    window().mouseMove(CPoint(7, 7));
    EXPECT_EQ(views.released, 1);
    EXPECT_EQ(frame->getFocusView(), nullptr);
}

TEST_F(ReferenceCountTest, LabelsShareFontsByReference)
{
    auto* font = new CFontDesc("Arial", 11);
    auto* label = new CTextLabel(CRect(0, 0, 50, 20), "x");
    label->setFont(font);
    auto* copy = static_cast<CTextLabel*>(label->newCopy());
    // There is one reference from creation, one from the label and one from its copy.
    EXPECT_EQ(font->getNbReference(), 3);
    label->forget();
    copy->forget();
    // Releasing both labels leaves only the test's own reference, which the next line gives up.
    EXPECT_EQ(font->getNbReference(), 1);
    font->forget();
}

}  // namespace
