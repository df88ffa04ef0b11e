// The window's views: kept by the editor, shown in the frame or not, moved in and out of it as the
// central display switches, and each released exactly once when the window closes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/frame/window_views.h"
#include "gui/core/cframe.h"
#include "gui/platform/headless/headless_frame.h"
#include "gui/platform/headless/headless_platform_factory.h"

namespace {

class CountedView : public CView {
public:
    CountedView(const CRect& size, int& destroyed) : CView(size), destroyed(destroyed) {}
    ~CountedView() override { ++destroyed; }

private:
    int& destroyed;
};

// What happens to a view before the window closes.
enum class Story {
    kShown,             // added at once
    kKeptOnly,          // the other view's control, never in the frame
    kShownThenHidden,   // taken out by a switch of the display
    kHiddenThenShown,   // switched back in
    kKeptTwice,         // handed to the editor twice
    kShownUnderMouse,   // the frame's hover holds it too
    kStripOnly,         // the preset strip's: in the frame, never kept
};

struct ViewCase {
    const char* name;
    Story story;
};

const ViewCase kViews[] = {
    {"shown", Story::kShown},
    {"kept only", Story::kKeptOnly},
    {"shown then hidden", Story::kShownThenHidden},
    {"hidden then shown", Story::kHiddenThenShown},
    {"kept twice", Story::kKeptTwice},
    {"shown under the mouse", Story::kShownUnderMouse},
    {"strip only", Story::kStripOnly},
};

class WindowViewsTest : public ::testing::Test {
protected:
    WindowViewsTest()
    {
        setPlatformFactory(&windows);
        frame = new CFrame(CRect(0, 0, 400, 40), nullptr, nullptr);
    }
    ~WindowViewsTest() override
    {
        if (frame)
            frame->close();
        setPlatformFactory(nullptr);
    }

    // One view per case, side by side, each through its story.
    void playStories()
    {
        for (size_t i = 0; i < std::size(kViews); ++i) {
            const auto left = static_cast<CCoord>(40 * i);
            CView* view = new CountedView(CRect(left, 0, left + 40, 40), destroyed[i]);
            switch (kViews[i].story) {
            case Story::kShown: views.show(frame, views.keep(view)); break;
            case Story::kKeptOnly: views.keep(view); break;
            case Story::kShownThenHidden:
                views.show(frame, views.keep(view));
                views.hide(frame, view);
                break;
            case Story::kHiddenThenShown:
                views.show(frame, views.keep(view));
                views.hide(frame, view);
                views.show(frame, view);
                break;
            case Story::kKeptTwice:
                views.show(frame, views.keep(view));
                views.keep(view);
                break;
            case Story::kShownUnderMouse:
                views.show(frame, views.keep(view));
                HeadlessFrame::of(frame)->mouseMove(CPoint(left + 5, 5));
                break;
            case Story::kStripOnly: frame->addView(view); break;
            }
        }
    }

    HeadlessPlatformFactory windows;
    CFrame* frame = nullptr;
    WindowViews views;
    int destroyed[std::size(kViews)] = {};
};

TEST_F(WindowViewsTest, ClosingReleasesEveryViewOnceWhateverTheFrameDidWithIt)
{
    playStories();
    for (size_t i = 0; i < std::size(kViews); ++i)
        EXPECT_EQ(destroyed[i], 0) << kViews[i].name;

    views.releaseAll(frame);
    // Only the strip's view is left to the frame.
    ASSERT_EQ(frame->getNbViews(), 1);
    EXPECT_EQ(views.size(), 0u);
    frame->close();
    frame = nullptr;
    for (size_t i = 0; i < std::size(kViews); ++i)
        EXPECT_EQ(destroyed[i], 1) << kViews[i].name;
}

TEST_F(WindowViewsTest, ViewsKeptWithoutAFrameAreReleasedOnceToo)
{
    int shown = 0;
    int kept = 0;
    views.show(frame, views.keep(new CountedView(CRect(0, 0, 10, 10), shown)));
    views.keep(new CountedView(CRect(10, 0, 20, 10), kept));
    frame->removeAll(true);
    frame->close();
    frame = nullptr;
    EXPECT_EQ(shown, 0);
    views.releaseAll(nullptr);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(kept, 1);
}

}  // namespace
