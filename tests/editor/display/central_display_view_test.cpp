// The central display's two views over real controls in a headless frame: which controls each
// view and page puts in the frame and in what order, the page scale, what the delay graphs are
// loaded with, and that every control is still released exactly once however often the views
// and pages changed; then, in the product's window, what the editor's display operations show
// and where tap 8's bar takes clicks.
#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

#include "central_display_fixture.h"
#include "controls/delay_graph.h"
#include "controls/movie_bitmaps.h"
#include "controls/text_lines.h"
#include "controls/vertical_bar_knobs.h"
#include "editor_window_fixture.h"
#include "gui/core/cbutton_state.h"
#include "model/param_tag.h"
#include "special_floats.h"

namespace {


::testing::AssertionResult allShown(const std::vector<CView*>& list, const CFrame* frame, bool expected)
{
    // Reports the first element whose membership differs, by its index in the list, so a failure
    // names the control.
    for (size_t i = 0; i < list.size(); ++i) {
        if (frame->isChild(list[i]) != expected)
            return ::testing::AssertionFailure() << "element " << i << (expected ? " is missing" : " is in the frame");
    }
    return ::testing::AssertionSuccess();
}

}  // namespace

TEST_F(CentralDisplayTest, TheBarViewShowsTheSelectedPageOnlyWithItsOwnControls)
{
    // For pages 0, 3 and 10, the bar view puts in exactly one page's bars; the other pages' bars,
    // the zoom scale and all graphs stay out.
    for (const int8_t page : {int8_t{0}, int8_t{3}, int8_t{10}}) {
        display.setEditPage(page);
        // The recorded page's bars reach the frame through showDelayGraph(0.0f), which shows the
        // bar view.
        display.showDelayGraph(0.0f);
        EXPECT_EQ(display.shownPage(), page);
        for (int other = 0; other < CentralDisplayView::kPages; ++other)
            EXPECT_TRUE(allShown(barsOfPage(other), frame, other == page)) << "page " << int(page) << ", bars of " << other;
        EXPECT_TRUE(allShown(barViewControls(), frame, true)) << "page " << int(page);
        EXPECT_TRUE(allShown(sharedControls(), frame, true)) << "page " << int(page);
        EXPECT_FALSE(shown(controls.zoomScale));
        for (const CDelayTimeVolume* graph : controls.delayGraphs)
            EXPECT_FALSE(shown(graph));
    }
}

TEST_F(CentralDisplayTest, TheGraphViewShowsTheGraphsWithTapOneOnTopAndNothingOfTheBarView)
{
    // NaN is not 0.0: it selects the graphs too.
    for (const float value : {1.0f, -0.5f, kNaN}) {
        // Each value starts from the bar view, so every switch begins from the same frame.
        display.showDelayGraph(0.0f);
        display.showDelayGraph(value);
        for (int page = 0; page < CentralDisplayView::kPages; ++page)
            EXPECT_TRUE(allShown(barsOfPage(page), frame, false)) << value << ", page " << page;
        EXPECT_TRUE(allShown(barViewControls(), frame, false)) << value;
        EXPECT_TRUE(allShown(sharedControls(), frame, true)) << value;
        EXPECT_TRUE(shown(controls.pageScale));
        const int scaleAt = frameIndex(controls.zoomScale);
        ASSERT_GE(scaleAt, 0) << value;
        // Walks from tap 8 to tap 1, and each graph's index must exceed the one before, so tap 8
        // lies above the zoom scale and tap 1 is drawn last, on top.
        int below = scaleAt;
        for (int tap = kTaps - 1; tap >= 0; --tap) {
            const int at = frameIndex(controls.delayGraphs[tap]);
            EXPECT_GT(at, below) << "graph of tap " << tap + 1 << " draws over the one before it";
            below = at;
        }
        EXPECT_EQ(display.shownPage(), 0) << "the graph view leaves the record of the bars";
    }
}

TEST_F(CentralDisplayTest, EverySwitchRedrawsTheSharedControls)
{
    for (const float value : {1.0f, 0.0f}) {
        // Dirty flags are cleared first so that only the switch can set them again.
        for (CView* view : sharedControls())
            view->setDirty(false);
        display.showDelayGraph(value);
        for (CView* view : sharedControls())
            EXPECT_TRUE(view->isDirty()) << "switching to " << value;
    }
}

TEST_F(CentralDisplayTest, ThePageChosenDuringTheGraphViewIsShownWhenTheBarsReturn)
{
    display.showDelayGraph(0.0f);
    display.showDelayGraph(1.0f);
    display.setEditPage(5);
    // A non-zero graph value tells selectEditPage that the graph view is up, so the bars stay out
    // of the frame.
    display.selectEditPage(5, 1.0f);
    EXPECT_TRUE(allShown(barsOfPage(5), frame, false)) << "the bars wait for the bar view";
    display.showDelayGraph(0.0f);
    EXPECT_TRUE(allShown(barsOfPage(5), frame, true));
    EXPECT_TRUE(allShown(barsOfPage(0), frame, false));
    EXPECT_EQ(display.shownPage(), 5);
}

TEST_F(CentralDisplayTest, SelectingAPageReplacesTheBarsOfTheShownOne)
{
    display.showDelayGraph(0.0f);
    display.setEditPage(8);
    display.selectEditPage(8, 0.0f);
    EXPECT_TRUE(allShown(barsOfPage(8), frame, true));
    EXPECT_TRUE(allShown(barsOfPage(0), frame, false));
    EXPECT_EQ(display.shownPage(), 8);
    for (CView* bar : barsOfPage(8))
        EXPECT_TRUE(bar->isDirty());
}

TEST_F(CentralDisplayTest, SelectingAPageLeavesTheFrameAloneWhereItHasNothingToDo)
{
    struct Case {
        const char* what;
        int8_t page;
        float graphValue;
        int8_t recorded;
    };
    // In the bar view on page 2.
    const Case cases[] = {
        {"the page already shown", 2, 0.0f, 2},
        {"the graph view selected", 6, 1.0f, 2},
        {"the graph view selected by NaN", 6, kNaN, 2},
        {"a page beyond the last", 11, 0.0f, 11},
        {"a negative page", -1, 0.0f, -1},
    };
    // Each case starts on page 2 in the bar view. Pages 11 and -1 have no bars but are recorded as
    // given, while a non-zero or NaN graph value means the graph view and leaves the record at 2.
    for (const Case& c : cases) {
        display.setEditPage(2);
        display.showDelayGraph(0.0f);
        const std::vector<const CView*> before = frameViews();
        display.selectEditPage(c.page, c.graphValue);
        EXPECT_EQ(frameViews(), before) << c.what;
        EXPECT_EQ(display.shownPage(), c.recorded) << c.what;
    }
}

// A page that does not exist is only recorded; the next real page must not land beside the bars
// that were left in the frame.
TEST_F(CentralDisplayTest, APageAfterOneThatDoesNotExistStillReplacesTheShownBars)
{
    display.setEditPage(2);
    display.showDelayGraph(0.0f);
    // Page 11 is only recorded and page 2's bars stay in, yet selecting page 4 must still take
    // them out.
    display.selectEditPage(11, 0.0f);
    display.selectEditPage(4, 0.0f);
    EXPECT_TRUE(allShown(barsOfPage(4), frame, true));
    EXPECT_TRUE(allShown(barsOfPage(2), frame, false));
}

TEST_F(CentralDisplayTest, WithTheWindowClosedTheDisplayOnlyRecordsThePage)
{
    display.setEditPage(3);
    display.showDelayGraph(0.0f);
    const std::vector<const CView*> before = frameViews();
    // Once detached, selectEditPage records 7 but leaves the frame unchanged.
    display.attach(nullptr);
    display.selectEditPage(7, 0.0f);
    EXPECT_EQ(display.shownPage(), 7);
    EXPECT_EQ(frameViews(), before);

    // A closed window has no controls either: nothing is touched, nothing breaks.
    closeWindow();
    for (const float value : {1.0f, 0.0f}) {
        // After closeWindow the controls are reset; every operation, in both modes, may then only
        // record the page.
        display.setGraphMode(value);
        display.showDelayGraph(value);
        display.selectEditPage(4, value);
        display.setPageIndicator(4);
        display.updateDelayGraph();
    }
    EXPECT_EQ(display.shownPage(), 4);
}

TEST_F(CentralDisplayTest, ThePageScaleShowsThePagesScaleForTheCurrentView)
{
    struct Case {
        float mode;
        int8_t page;
        float value;
    };
    // Bar view on page p gives p/21, so page 3 gives 3/21. The graph view gives (11 + p)/21, so
    // page 3 gives 14/21. NaN and -1 are not 0.0 and count as the graph view, so page 10 at -1
    // gives 21/21 = 1.0.
    const Case cases[] = {{0.0f, 3, 3.0f / 21.0f},  {1.0f, 3, 14.0f / 21.0f}, {kNaN, 3, 14.0f / 21.0f},
                          {0.0f, 0, 0.0f},          {1.0f, 0, 11.0f / 21.0f}, {0.0f, 10, 10.0f / 21.0f},
                          {-1.0f, 10, 1.0f}};
    for (const Case& c : cases) {
        display.setGraphMode(c.mode);
        display.setPageIndicator(c.page);
        EXPECT_FLOAT_EQ(controls.pageScale->getValue(), c.value) << "mode " << c.mode << ", page " << int(c.page);
    }
}

TEST_F(CentralDisplayTest, TheGraphsShowTheSelectedPagesFamilyOnItsBackground)
{
    // Every tag its own value, so a wrong tag shows as a wrong level.
    for (int32_t tag = 0; tag < 216; ++tag)
        effect.engineValues[tag] = static_cast<float>(tag) / 1000.0f;
    struct Case {
        int8_t page;
        int32_t firstTag;
        int32_t backgroundFrame;
        bool bottomBaseline;
    };
    // Tap n of a page reads tag firstTag + n: page 3, tap 3 reads 80 + 2 = 82, which is 0.082
    // here. The background frame and the bottom baseline follow the page's family.
    const Case cases[] = {{0, 48, 2, false}, {1, 56, 3, false}, {2, 64, 2, false},  {3, 80, 1, true},
                          {4, 88, 1, true},  {5, 96, 2, false}, {6, 104, 2, false}, {7, 112, 2, false},
                          {8, 144, 1, true}, {9, 160, 1, true}, {10, 32, 1, true}};
    for (const Case& c : cases) {
        display.setEditPage(c.page);
        display.updateDelayGraph();
        // Only tap 8's graph carries the background, so only it is asked for the frame.
        EXPECT_EQ(controls.delayGraphs[7]->getBackgroundFrame(), c.backgroundFrame) << "page " << int(c.page);
        for (int tap = 0; tap < kTaps; ++tap) {
            const CDelayTimeVolume& graph = *controls.delayGraphs[tap];
            EXPECT_EQ(graph.isUnipolar(), c.bottomBaseline) << "page " << int(c.page) << ", tap " << tap + 1;
            EXPECT_EQ(graph.getLevel(), effect.engineValues[c.firstTag + tap])
                << "page " << int(c.page) << ", tap " << tap + 1;
        }
    }
}

TEST_F(CentralDisplayTest, TheGraphsShowEachTapsOnAndFeedbackStateOnEveryPage)
{
    for (int tap = 0; tap < kTaps; ++tap) {
        // Tags 176 + tap and 193 + tap hold each tap's on and feedback states, in different
        // patterns so a swapped tap shows; 32 + tap is page 10's family.
        effect.engineValues[176 + tap] = tap % 2 == 0 ? 1.0f : 0.0f;
        effect.engineValues[193 + tap] = tap % 3 == 0 ? 1.0f : 0.0f;
        effect.engineValues[32 + tap] = 0.5f;
    }
    display.setEditPage(10);
    display.updateDelayGraph();
    // A page that does not exist leaves background, baseline and levels as they were.
    effect.engineValues[176] = 0.0f;
    effect.engineValues[32] = 0.9f;
    // The levels keep 0.5, not the new 0.9 at tag 32, yet tap 1's on state follows the new 0.0 at
    // 176: on and feedback states reload even for a page that does not exist.
    for (const int8_t page : {int8_t{11}, int8_t{-3}}) {
        display.setEditPage(page);
        display.updateDelayGraph();
        EXPECT_EQ(controls.delayGraphs[7]->getBackgroundFrame(), 1);
        for (int tap = 0; tap < kTaps; ++tap) {
            const CDelayTimeVolume& graph = *controls.delayGraphs[tap];
            EXPECT_TRUE(graph.isUnipolar());
            EXPECT_EQ(graph.getLevel(), 0.5f) << "tap " << tap + 1;
            EXPECT_EQ(graph.getTapActive(), effect.engineValues[176 + tap]) << "tap " << tap + 1;
            EXPECT_EQ(graph.getTapToFeedback(), effect.engineValues[193 + tap]) << "tap " << tap + 1;
        }
    }
}

TEST_F(CentralDisplayTest, SwitchingViewsReloadsTheGraphsForThePage)
{
    // Page 3's family starts at tag 80, so tag 82 is tap 3's level.
    effect.engineValues[80 + 2] = 0.7f;
    display.setEditPage(3);
    display.showDelayGraph(0.0f);
    EXPECT_EQ(controls.delayGraphs[2]->getLevel(), 0.7f);
    EXPECT_EQ(controls.delayGraphs[7]->getBackgroundFrame(), 1);
}

TEST_F(CentralDisplayTest, EveryControlIsReleasedOnceWhateverTheViewsAndPagesShowed)
{
    display.showDelayGraph(0.0f);
    // Page 12 has no bars and is in the cycle to show that an unknown page changes no release
    // count.
    for (const int8_t page : {int8_t{4}, int8_t{9}, int8_t{12}, int8_t{1}}) {
        display.setEditPage(page);
        display.selectEditPage(page, 0.0f);
        display.showDelayGraph(1.0f);
        display.showDelayGraph(kNaN);
        display.showDelayGraph(0.0f);
    }
    display.showDelayGraph(1.0f);
    // An empty made list would let the loop below check nothing.
    ASSERT_FALSE(ledger.made.empty());
    EXPECT_TRUE(ledger.releases.empty()) << "no control goes while the window is open";
    closeWindow();
    for (const CView* view : ledger.made)
        EXPECT_EQ(ledger.releases[view], 1) << "control " << view;
}

namespace {

class EditorCentralDisplay : public ::testing::Test, protected EditorWindowFixture {
protected:
    // The whole product editor is built here; each test opens the window itself.
    EditorCentralDisplay() { build(); }

    // Four glyph displays as a user reads them, left to right: digits, T, or blank.
    static std::string readout(CNewMovieBitmap* const (&displays)[kDigits])
    {
        // Sorted by left edge, so the text follows the screen and not the array order.
        std::vector<const CNewMovieBitmap*> leftToRight(std::begin(displays), std::end(displays));
        std::sort(leftToRight.begin(), leftToRight.end(), [](const CView* a, const CView* b) {
            return a->getViewSize().left < b->getViewSize().left;
        });
        std::string text;
        for (const CNewMovieBitmap* display : leftToRight) {
            // Each display's value times 100, rounded, is its glyph: 0 to 9 are digits, 30 shows
            // as T, 10 as a blank, and anything else as '?'. For example, 0.3 gives 30, which is
            // 'T'.
            const long glyph = std::lround(display->getValue() * 100.0f);
            text += glyph < 10 ? static_cast<char>('0' + glyph) : glyph == 30 ? 'T' : glyph == 10 ? ' ' : '?';
        }
        return text;
    }
    // The big line's characters, without the separators between them.
    static std::string cells(const CBigText_2& line)
    {
        const std::string coded = line.getText();
        std::string shown;
        // Keeps every other character, starting at position 0.
        for (size_t i = 0; i < coded.size(); i += 2)
            shown += coded[i];
        return shown;
    }
};

}  // namespace

// The right edge scale overlaps tap 8's bar at x 531..533; right after opening, as after any page
// turn, the bar lies on top and takes the clicks there.
TEST_F(EditorCentralDisplay, RightAfterOpeningTapEightsBarTakesClicksOverItsWholeWidth)
{
    ASSERT_TRUE(openWindow());
    const CView* bar = productEditor().productControls().gainBars[7];
    ASSERT_EQ(bar->getViewSize().right, 533);
    for (const CCoord x : {525, 531, 532}) {
        SCOPED_TRACE(x);
        // Reset to 0 before each click, so the 0.5 comes from this click alone.
        effect->setParameter(kGainTap7, 0.0f);
        // Half way up the bar.
        window().mouseDown(CPoint(x, 91), kLButton);
        window().mouseUp(CPoint(x, 91), kLButton);
        EXPECT_NEAR(effect->getEngineValue(kGainTap7), 0.5f, 0.05f);
    }
}

// Closed, the editor's display operations have no window to show in: the page is only recorded,
// the view's mode stays the graph button's, and the next opening shows the selected edit page and
// the effect's values, not what was written meanwhile.
TEST_F(EditorCentralDisplay, WhileTheWindowIsClosedTheOperationsOnlyRecordThePage)
{
    ZeqNimbarEditor& editor = productEditor();
    editor.selectEditPage(4, 0.0f);
    // This call's graph value is non-zero, so page 6 is not recorded and shownPage stays 4.
    editor.selectEditPage(6, 1.0f);
    editor.showDelayGraph(1.0f);
    editor.setPageIndicator(2);
    editor.setNoteDisplay(0.5f);
    editor.showMidiInfo(kGainTap0Display);
    editor.setTempoDisplay(0.5f);
    editor.updateDelayGraph();
    editor.updateModFreqDisplay();
    editor.idle();
    EXPECT_EQ(editor.centralDisplay().shownPage(), 4);
    // showDelayGraph leaves graphMode alone, so it stays 0.0.
    EXPECT_EQ(editor.centralDisplay().graphMode(), 0.0f);
    EXPECT_EQ(editor.getFrame(), nullptr);

    // Set after all those writes and before opening: the opening must show this 0.25, read as "
    // T2", and not the 0.5 given to setNoteDisplay.
    effect->setParameter(kCurrentNote, 0.25f);
    ASSERT_TRUE(openWindow());
    const ProductControls& controls = editor.productControls();
    EXPECT_EQ(readout(controls.noteDigits), "  T2") << "the opening shows the effect's note value";
    EXPECT_TRUE(frame()->isChild(controls.bigTextLine)) << "the bar view";
    EXPECT_TRUE(frame()->isChild(controls.gainBars[0])) << "the edit page's bars";
}

// Open, each operation shows in the window: at once, or with the next idle for those that any
// thread may call.
TEST_F(EditorCentralDisplay, WhileTheWindowIsOpenTheOperationsShowInIt)
{
    ASSERT_TRUE(openWindow());
    ZeqNimbarEditor& editor = productEditor();
    const ProductControls& controls = editor.productControls();
    editor.idle();

    editor.selectEditPage(4, 0.0f);
    // Page 4 is the resonance page, so its bars replace page 0's gain bars.
    EXPECT_TRUE(frame()->isChild(controls.resoBars[0]));
    EXPECT_FALSE(frame()->isChild(controls.gainBars[0]));
    editor.showDelayGraph(1.0f);
    EXPECT_TRUE(frame()->isChild(controls.delayGraphs[0]));
    EXPECT_FALSE(frame()->isChild(controls.resoBars[0]));
    EXPECT_EQ(editor.centralDisplay().graphMode(), 0.0f) << "the mode is the graph button's";
    editor.showDelayGraph(0.0f);
    EXPECT_TRUE(frame()->isChild(controls.bigTextLine));

    editor.setPageIndicator(2);
    EXPECT_FLOAT_EQ(controls.pageScale->getValue(), 2.0f / 21.0f);
    editor.setNoteDisplay(0.5f);
    EXPECT_EQ(readout(controls.noteDigits), "  T8");
    editor.showMidiInfo(kGainTap0Display);
    EXPECT_EQ(cells(*controls.bigTextLine), "NotConnected");
    EXPECT_STREQ(controls.smallTextLine->getText(), "MIDI ControlChange not Assigned    ");

    // The tempo digits must differ from 1900 first, so the later match shows that setTempoDisplay
    // and idle changed them.
    ASSERT_NE(readout(controls.tempoDigits), "1900") << "the preset's own tempo shows first";
    const std::string rate = readout(controls.modFreqDigits);
    // Zeroing the mod digits and setting every graph level to 0.123 makes the idle's refresh
    // visible: both must return to the effect's values.
    for (CNewMovieBitmap* digit : controls.modFreqDigits)
        digit->updateValue(0.0f);
    for (CDelayTimeVolume* graph : controls.delayGraphs)
        graph->setLevel(0.123f);
    editor.setTempoDisplay(0.5f);
    editor.updateModFreqDisplay();
    editor.updateDelayGraph();
    editor.idle();
    EXPECT_EQ(readout(controls.tempoDigits), "1900") << "190.0 BPM";
    EXPECT_EQ(readout(controls.modFreqDigits), rate) << "the effect's LFO rate";
    for (int tap = 0; tap < kTaps; ++tap)
        EXPECT_EQ(controls.delayGraphs[tap]->getLevel(), effect->getEngineValue(kGainTap0 + tap)) << tap;
}
