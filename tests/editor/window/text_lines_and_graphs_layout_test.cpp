// The central display's text lines, delay-range controls, graph-view button and delay graphs, and
// the logo, as the open window holds them: place, tag and picture of each, which of them the
// frame shows in the text view, and the first values that depend on the delay range, the taps'
// delays, the view and the page.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "controls/delay_graph.h"
#include "controls/kick_buttons.h"
#include "controls/movie_bitmaps.h"
#include "controls/on_off_buttons.h"
#include "controls/text_lines.h"
#include "editor_window_fixture.h"
#include "gui/core/cbutton_state.h"
#include "gui/image/cdraw_context.h"
#include "gui/image/pixel_image.h"
#include "layout_table_row.h"
#include "model/param_tag.h"

namespace {

// The one rectangle that every tap graph occupies, taps 1 to 8 alike, so the graphs lie on top of
// each other; the last test also builds its reference graph there.
const CRect kGraphArea(225, 40, 531, 113);

// The pixels a graph paints over a transparent window.
PixelImage drawn(CView& view)
{
    // The image covers the whole editor, so a view draws at its own coordinates and two pictures
    // compare pixel for pixel with == no matter which view made them.
    PixelImage image(ZeqNimbarEditor::kWidth, ZeqNimbarEditor::kHeight);
    CDrawContext context(image, CRect(0, 0, ZeqNimbarEditor::kWidth, ZeqNimbarEditor::kHeight));
    view.draw(&context);
    return image;
}

// Deleter for GraphCopy: the test's graph copies are ended through the view's forget() rather than
// delete.
struct Forget {
    void operator()(CView* view) const { view->forget(); }
};
using GraphCopy = std::unique_ptr<CDelayTimeVolume, Forget>;

class TextLinesAndGraphsLayout : public ::testing::Test, protected EditorWindowFixture {
protected:
    // Only builds the product; each test opens the window itself, so anything set before
    // openWindow is the state the new window starts from.
    TextLinesAndGraphsLayout() { build(); }
    // Looked up again on every call rather than kept, so each call reads the controls of the
    // editor as it stands.
    const ProductControls& controls() { return productEditor().productControls(); }
    // The view the user left the window in; it outlives the window.
    void leaveInGraphView()
    {
        // centralDisplay() hands out a const reference; the mode is set before any window opens,
        // and graph mode is 1.0.
        const_cast<CentralDisplayView&>(productEditor().centralDisplay()).setGraphMode(1.0f);
    }
};

// tap counts from zero, so graph(c, 0) is the "tap 1 graph" row.
const CView* graph(const ProductControls& c, int tap)
{
    return c.delayGraphs[tap];
}

TEST_F(TextLinesAndGraphsLayout, EveryControlHasItsPlaceTagAndPicture)
{
    ASSERT_TRUE(openWindow());
    // Taps 1 to 7 share one row shape with tag kEND, no picture and 1 frame; only tap 8 carries
    // picture 159 with 3 frames, which matches the background with 3 frames the last test gives
    // the last tap. The range display and the time scale share tag kZoomDelay.
    const std::vector<LayoutTableRow> rows = {
        {"big text line", [](const ProductControls& c) { return c.bigTextLine; },
         {"CBigText_2", kBigText, CRect(225, 80, 434, 96), 244, 0}},
        {"small text line", [](const ProductControls& c) { return c.smallTextLine; },
         {"CSmallText_2", kSmallText, CRect(225, 98, 434, 105), 0, 0}},
        {"range +", [](const ProductControls& c) { return c.zoomPlusButton; },
         {"CNewKickButton", kZoomDelayPlus, CRect(309, 134, 320, 145), 177, 2}},
        {"range -", [](const ProductControls& c) { return c.zoomMinusButton; },
         {"CNewKickButton", kZoomDelayMinus, CRect(250, 134, 261, 145), 176, 2}},
        {"range display", [](const ProductControls& c) { return c.zoomButton; },
         {"CMovieBitmapButton", kZoomDelay, CRect(261, 125, 309, 145), 157, 19}},
        {"time scale", [](const ProductControls& c) { return c.zoomScale; },
         {"CNewMovieBitmap", kZoomDelay, CRect(225, 113, 531, 120), 162, 19}},
        {"graph view button", [](const ProductControls& c) { return c.graphButton; },
         {"CNewOnOffButton", kGraphDelay, CRect(225, 125, 245, 145), 160, 2}},
        {"tap 8 graph", [](const ProductControls& c) { return graph(c, 7); },
         {"CDelayTimeVolume", kEND, kGraphArea, 159, 3}},
        {"tap 1 graph", [](const ProductControls& c) { return graph(c, 0); }, {"CDelayTimeVolume", kEND, kGraphArea, 0, 1}},
        {"tap 2 graph", [](const ProductControls& c) { return graph(c, 1); }, {"CDelayTimeVolume", kEND, kGraphArea, 0, 1}},
        {"tap 3 graph", [](const ProductControls& c) { return graph(c, 2); }, {"CDelayTimeVolume", kEND, kGraphArea, 0, 1}},
        {"tap 4 graph", [](const ProductControls& c) { return graph(c, 3); }, {"CDelayTimeVolume", kEND, kGraphArea, 0, 1}},
        {"tap 5 graph", [](const ProductControls& c) { return graph(c, 4); }, {"CDelayTimeVolume", kEND, kGraphArea, 0, 1}},
        {"tap 6 graph", [](const ProductControls& c) { return graph(c, 5); }, {"CDelayTimeVolume", kEND, kGraphArea, 0, 1}},
        {"tap 7 graph", [](const ProductControls& c) { return graph(c, 6); }, {"CDelayTimeVolume", kEND, kGraphArea, 0, 1}},
        {"logo", [](const ProductControls& c) { return c.logo; },
         {"CNewMovieBitmap", kZeqNimbar, CRect(111, 57, 199, 91), 129, 1}},
    };
    expectLayoutRows(controls(), rows);
}

TEST_F(TextLinesAndGraphsLayout, TheTextViewShowsItsControlsAndKeepsTheGraphsOut)
{
    ASSERT_TRUE(openWindow());
    const ProductControls& c = controls();
    // The list must follow the frame's child order: the loop below requires each entry's index to
    // be above the one before.
    const std::vector<std::pair<const char*, const CView*>> shown = {
        {"big text line", c.bigTextLine}, {"range +", c.zoomPlusButton},     {"range -", c.zoomMinusButton},
        {"range display", c.zoomButton},  {"graph view button", c.graphButton}, {"logo", c.logo}};
    // Starting at -1 lets the first control sit at index 0.
    int previous = -1;
    for (const auto& [what, view] : shown) {
        ASSERT_TRUE(frame()->isChild(view)) << what;
        int index = 0;
        // This scan ends only because the ASSERT above stopped the test when the view is not a
        // child.
        while (frame()->getView(index) != view)
            ++index;
        EXPECT_GT(index, previous) << what << " out of order";
        previous = index;
    }
    // The time scale shares kZoomDelay with the range display, yet only the display is a child in
    // the text view.
    EXPECT_FALSE(frame()->isChild(c.zoomScale)) << "time scale";
    for (int tap = 0; tap < kTaps; ++tap)
        EXPECT_FALSE(frame()->isChild(c.delayGraphs[tap])) << "graph of tap " << tap + 1;

    // Both lines start empty; the idle writes them.
    const std::string big = c.bigTextLine->getText();
    // Only the even positions must be spaces; for a 6-character text, positions 0, 2 and 4 are
    // checked and 1, 3 and 5 are not.
    ASSERT_FALSE(big.empty());
    for (size_t i = 0; i < big.size(); i += 2)
        EXPECT_EQ(big[i], ' ') << "big line character " << i / 2;
    const std::string small = c.smallTextLine->getText();
    EXPECT_FALSE(small.empty());
    // find_first_not_of gives npos only when every character is a space.
    EXPECT_EQ(small.find_first_not_of(' '), std::string::npos) << '"' << small << '"';
    // 0 is the text view; the next test checks that 1 follows a window left in the graph view.
    EXPECT_EQ(c.graphButton->getValue(), 0.0f);
}

TEST_F(TextLinesAndGraphsLayout, TheGraphViewButtonShowsTheViewTheWindowWasLeftIn)
{
    // Must come before openWindow: the button takes its value from the view the window opens in.
    leaveInGraphView();
    ASSERT_TRUE(openWindow());
    EXPECT_EQ(controls().graphButton->getValue(), 1.0f);
}

// A window left in the graph view on a page, opened again after a plain close or after the host
// loaded another preset's chunk while it was closed.
struct GraphReopen {
    const char* name;
    // How many times the page-right button is clicked while in the graph view.
    int pageTurns;
    bool chunkWhileClosed;
    // The frame the last tap's graph should show as its background; no other graph has a
    // background.
    int32_t backgroundFrame;
    bool bottomBaseline;
    // The first of eight consecutive per-tap tags; tap n's graph should show the engine value at
    // levelTag + n.
    int32_t levelTag;
};

// Lets gtest name a failing case by its name rather than by the struct's bytes.
void PrintTo(const GraphReopen& reopen, std::ostream* out)
{
    *out << reopen.name;
}

class GraphsOfAReopenedWindow : public TextLinesAndGraphsLayout, public ::testing::WithParamInterface<GraphReopen> {
protected:
    void click(const CView* view)
    {
        const CRect& size = view->getViewSize();
        // Integer centre of the view; the graph view button at 225..245 by 125..145 is clicked at
        // (235, 135).
        const CPoint centre((size.left + size.right) / 2, (size.top + size.bottom) / 2);
        window().mouseDown(centre, kLButton);
        window().mouseUp(centre, 0);
    }
};

TEST_P(GraphsOfAReopenedWindow, ShowThePagesLevelsAndTheTapsStatesAtOnce)
{
    const GraphReopen& reopen = GetParam();
    std::vector<uint8_t> chunk;
    if (reopen.chunkWhileClosed) {
        // Preset 37's chunk is taken and then preset 0 selected again, so the window shows preset
        // 0 while the saved chunk holds other values.
        effect->selectPreset(37);
        void* data = nullptr;
        // effGetChunk returns the size and points data at the bytes; they are copied into chunk at
        // once.
        const auto size = static_cast<size_t>(dispatch(effGetChunk, 0, 0, &data));
        chunk.assign(static_cast<uint8_t*>(data), static_cast<uint8_t*>(data) + size);
        effect->selectPreset(0);
    }
    ASSERT_TRUE(openWindow());
    click(controls().graphButton);
    for (int turn = 0; turn < reopen.pageTurns; ++turn)
        click(controls().pageRightButton);
    closeWindow();
    if (reopen.chunkWhileClosed)
        dispatch(effSetChunk, 0, static_cast<intptr_t>(chunk.size()), chunk.data());
    ASSERT_TRUE(openWindow());

    const CDelayTimeVolume* const* graphs = controls().delayGraphs;
    // The graph view outlives the close: the graphs must be children of the new frame straight
    // away.
    ASSERT_TRUE(frame()->isChild(graphs[0]));
    // Only the last tap's graph has a background, so only its frame is checked.
    EXPECT_EQ(graphs[kTaps - 1]->getBackgroundFrame(), reopen.backgroundFrame);
    for (int tap = 0; tap < kTaps; ++tap) {
        SCOPED_TRACE("tap " + std::to_string(tap + 1));
        EXPECT_EQ(graphs[tap]->isUnipolar(), reopen.bottomBaseline);
        EXPECT_EQ(graphs[tap]->getLevel(), effect->getEngineValue(reopen.levelTag + tap));
        EXPECT_EQ(graphs[tap]->getTapActive(), effect->getEngineValue(kOnOffTap0 + tap));
        EXPECT_EQ(graphs[tap]->getTapToFeedback(), effect->getEngineValue(kTapToFB0 + tap));
    }
}

INSTANTIATE_TEST_SUITE_P(
    PagesAndHostChunks, GraphsOfAReopenedWindow,
    ::testing::Values(GraphReopen{"TapGain", 0, false, 2, false, kGainTap0},
                      GraphReopen{"FilterFrequency", 3, false, 1, true, kCutFilter0},
                      GraphReopen{"FilterFrequencyAfterAHostChunk", 3, true, 1, true, kCutFilter0}),
    [](const ::testing::TestParamInfo<GraphReopen>& info) { return std::string(info.param.name); });

TEST_F(TextLinesAndGraphsLayout, RangeStripsShowTheEnginesDelayRange)
{
    const struct {
        float code;
        float frameValue;
    } cases[] = {{0.0f, 0.0f}, {3.0f, 3.0f / 18.0f}, {18.0f, 1.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        effect->setParameter(kZoomDelay, c.code);
        // The engine keeps the code just as it was set, so the window reads the same number.
        ASSERT_EQ(effect->getEngineValue(kZoomDelay), c.code);
        ASSERT_TRUE(openWindow());
        EXPECT_FLOAT_EQ(controls().zoomButton->getValue(), c.frameValue);
        EXPECT_FLOAT_EQ(controls().zoomScale->getValue(), c.frameValue);
        // Closing each round makes the next openWindow read the new range anew.
        closeWindow();
    }
}

TEST_F(TextLinesAndGraphsLayout, EachGraphIsItsOwnTapAtItsDelayWithinTheRangeShown)
{
    // A range shorter than the buffer, so a graph that ignored the range would sit elsewhere.
    effect->setParameter(kZoomDelay, 3.0f);
    // Delays 0.01, 0.03 and so on up to 0.15 for tap 8, so each tap sits at a different place.
    for (int tap = 0; tap < kTaps; ++tap)
        effect->setParameter(kDelayTimeTap0 + tap, 0.01f + 0.02f * static_cast<float>(tap));
    // The range's scale is the one the window last saw: a window that opens again uses it.
    ASSERT_TRUE(openWindow());
    closeWindow();
    // Open, close, open: the scale read below is the one the reopened window took over from the
    // first.
    ASSERT_TRUE(openWindow());
    const float scale = productEditor().delayZoom().delayScale();
    // With a scale of 1 the scaled and unscaled pictures would be the same and the two checks
    // below could not tell them apart.
    ASSERT_NE(scale, 1.0f);

    for (int tap = 0; tap < kTaps; ++tap) {
        SCOPED_TRACE("tap " + std::to_string(tap + 1));
        CDelayTimeVolume* shown = productEditor().productControls().delayGraphs[tap];
        const float delay = effect->getEngineValue(kDelayDisplay0 + tap);
        ASSERT_GT(delay * scale, 0.0f);
        // The scaled position must fall strictly inside 0 to 1, so the marker lies within the
        // graph area.
        ASSERT_LT(delay * scale, 1.0f);
        const PixelImage picture = drawn(*shown);

        // A copy keeps every other setting of the shown graph, so only the position is under test.
        GraphCopy atDelay(new CDelayTimeVolume(*shown));
        atDelay->setDelayPosition(delay * scale);
        EXPECT_TRUE(drawn(*atDelay) == picture) << "not at its delay in the range shown";
        GraphCopy unscaled(new CDelayTimeVolume(*shown));
        // If the unscaled position drew the same picture, the check above would prove nothing
        // about the range.
        unscaled->setDelayPosition(delay);
        EXPECT_FALSE(drawn(*unscaled) == picture) << "the delay alone gives the same picture";

        // The same state in both: what differs is the tap number and the background.
        const bool background = tap == kTaps - 1;
        GraphCopy own(new CDelayTimeVolume(*shown));
        // Built anew with the tap number as tap + 1, counted from 1; only the last tap gets the
        // shown graph's background, with 3 frames, the others none and 1.
        GraphCopy expected(new CDelayTimeVolume(kGraphArea, nullptr, kEND, background ? shown->getBackground() : nullptr,
                                                background ? 3 : 1, static_cast<int8_t>(tap + 1)));
        // Both graphs get the same state, so any difference left can only come from how they were
        // built.
        for (CDelayTimeVolume* g : {own.get(), expected.get()}) {
            g->setBackgroundFrame(2);
            g->setZoom(1);
            g->setUnipolar(true);
            g->setDelayPosition(0.5f);
            g->setLevel(0.7f);
            g->setTapActive(1.0f);
            g->setTapToFeedback(0.0f);
        }
        EXPECT_TRUE(drawn(*own) == drawn(*expected)) << "another tap's number or background";
    }
}

}  // namespace
