// The delay graph as the editor places it, 306 x 73 at (225, 40), checked on the rendered pixels:
// where the box and stem land for each position and level, the grids of the delay ranges, the
// two box colourings and the hollow stem, and that nothing lands outside the view.
#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "controls/delay_graph.h"
#include "controls_fixture.h"
#include "gui/image/cdraw_context.h"
#include "model/param_tag.h"
#include "reference_image.h"
#include "special_floats.h"

namespace {

// kInk and kPaper are the graph's two drawing colours. kOutside is the frame's background and
// differs from both, so a pixel that still shows it was not painted by the graph.
constexpr CColor kInk{62, 89, 78, 255};
constexpr CColor kPaper{142, 205, 177, 255};
constexpr CColor kOutside{10, 20, 30, 255};
// Spans columns 225..530 and rows 40..112, 306 by 73, with the right and bottom edges at 531 and
// 113.
const CRect kGraphRect(225, 40, 531, 113);

// Rows of one column painted in a colour, as [first, last]; empty when none is, {-1, -1} when
// the painted rows have a gap.
struct Rows {
    // Both ends are inclusive rows; a single painted pixel at row 110 gives {110, 110}.
    int first;
    int last;
    // The defaulted equality lets EXPECT_EQ compare std::optional<Rows> values directly.
    bool operator==(const Rows&) const = default;
};

// Scans rows fromY..toY inclusive in one column. For example, matches at 74, 75 and 77 give {-1,
// -1}, while 74 and 75 alone give {74, 75}.
std::optional<Rows> runOf(const PixelImage& image, int x, const CColor& color, int fromY, int toY)
{
    std::optional<Rows> run;
    for (int y = fromY; y <= toY; ++y) {
        if (!(image.pixel(x, y) == color))
            continue;
        // The first match opens the run, and each match right below its last row extends it. A
        // match after a gap ends the scan with {-1, -1}.
        if (!run)
            run = Rows{y, y};
        else if (run->last == y - 1)
            run->last = y;
        else
            return Rows{-1, -1};
    }
    // Returns nullopt when nothing matched, which is what the EXPECT_FALSE(runOf(...)) checks rely
    // on.
    return run;
}

// Lets gtest print a Rows in a failure as "first..last".
void PrintTo(const Rows& run, std::ostream* out)
{
    *out << run.first << ".." << run.last;
}

// Every pixel outside the rectangle still shows the colour the picture had before.
::testing::AssertionResult untouchedOutside(const PixelImage& image, const CRect& inside, const CColor& before)
{
    // Walks the whole image and stops at the first painted pixel outside, naming its coordinates
    // in the failure.
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            if (inside.pointInside(CPoint(x, y)))
                continue;
            if (!(image.pixel(x, y) == before))
                return ::testing::AssertionFailure() << "pixel (" << x << ", " << y << ") was drawn";
        }
    }
    return ::testing::AssertionSuccess();
}

// Uses a 560 x 160 frame filled with kOutside, so every pixel the graph leaves alone reads
// kOutside after a render.
class DelayGraphTest : public ControlsTest {
protected:
    DelayGraphTest() : ControlsTest(CRect(0, 0, 560, 160)) { frame->setBackgroundColor(kOutside); }

    // With a background, strip 159 is handed over with a count of 3 frames; without one, there is
    // no strip and a count of 1. The fixture's own reference is dropped right after construction,
    // as StripMaker's rule asks.
    CDelayTimeVolume* addGraph(bool withBackground, int8_t tapNumber = 8, const CRect& rect = kGraphRect)
    {
        CBitmap* strip = withBackground ? loadStrip(159) : nullptr;
        auto* graph = new CDelayTimeVolume(rect, &listener, kEND, strip, withBackground ? 3 : 1, tapNumber);
        if (strip)
            strip->forget();
        return add(graph);
    }
};

// In the cases, position 0 puts the stem at column 225 and position 1 at 518, so 0.25 lands 73
// columns in. With the bottom baseline, level 0.5 reaches row 74 and level 0.2 reaches row 95.
TEST_F(DelayGraphTest, BoxAndStemLandOnThePixelsThePositionAndLevelGive)
{
    struct Case {
        bool unipolar;
        float position;
        float level;
        int markerX;
        int baselineY;
        // The stem's left column, which on the middle baseline starts one row lower than the other
        // two when going down.
        Rows leftColumn;   // column X
        Rows otherColumns; // columns X + 1 and X + 2
    };
    // Bottom baseline 110, middle 75; level 1 reaches row 39, which the view's top (40) cuts off.
    const Case cases[] = {
        {true, 0.0f, 0.0f, 225, 110, {109, 110}, {109, 110}},
        {true, 0.5f, 1.0f, 372, 110, {40, 110}, {40, 110}},
        {true, 1.0f, 0.5f, 518, 110, {74, 110}, {74, 110}},
        {true, 0.25f, 0.2f, 225 + 73, 110, {95, 110}, {95, 110}},
        {false, 0.5f, 0.5f, 372, 75, {74, 75}, {74, 75}},
        {false, 0.5f, 0.2f, 372, 75, {76, 97}, {75, 97}},
        {false, 0.0f, 0.0f, 225, 75, {76, 111}, {75, 111}},
        {false, 1.0f, 1.0f, 518, 75, {40, 75}, {40, 75}},
        // Out of range and non-finite values stop at the ends; NaN counts as the minimum.
        {true, 1.5f, 1.5f, 518, 110, {40, 110}, {40, 110}},
        {true, 1e30f, kInf, 518, 110, {40, 110}, {40, 110}},
        {true, -0.5f, -kInf, 225, 110, {109, 110}, {109, 110}},
        {true, kNaN, kNaN, 225, 110, {109, 110}, {109, 110}},
        {false, -kInf, kNaN, 225, 75, {76, 111}, {75, 111}},
    };
    // One graph serves every case. Each case sets unipolar, position and level before rendering,
    // so no case inherits values from the one before.
    CDelayTimeVolume* graph = addGraph(false);
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "position " << c.position << ", level " << c.level
                                          << (c.unipolar ? ", bottom baseline" : ", middle baseline"));
        graph->setUnipolar(c.unipolar);
        graph->setDelayPosition(c.position);
        graph->setLevel(c.level);
        // The reference is read fully before the next render, which draws over the same picture.
        const PixelImage& image = window().render();
        const int x = c.markerX;
        const int b = c.baselineY;
        // Scans the whole frame height, so any stray ink elsewhere in the column turns the run
        // into {-1, -1} or widens it.
        EXPECT_EQ(runOf(image, x, kInk, 0, 159), c.leftColumn);
        EXPECT_EQ(runOf(image, x + 1, kInk, 0, 159), c.otherColumns);
        EXPECT_EQ(runOf(image, x + 2, kInk, 0, 159), c.otherColumns);
        // The stem starts exactly at markerX.
        EXPECT_FALSE(runOf(image, x - 1, kInk, 0, 159)) << "nothing left of the stem";
        // The box's outline: columns X + 3 .. X + 12 on the rows B - 10 and B, and no further.
        for (const int row : {b - 10, b}) {
            for (int column = x + 3; column <= x + 12; ++column)
                EXPECT_EQ(image.pixel(column, row), kInk) << column << ", " << row;
            EXPECT_FALSE(image.pixel(x + 13, row) == kInk) << "row " << row;
        }
        // The box's side columns hold ink only between its top and bottom rows, so the stem and
        // level leave nothing else in them.
        EXPECT_EQ(runOf(image, x + 3, kInk, 0, 159), (Rows{b - 10, b}));
        EXPECT_EQ(runOf(image, x + 12, kInk, 0, 159), (Rows{b - 10, b}));
    }
}

// Gives setTapToFeedback a nonzero value (-2) for the hollow stem and 0 for the solid one. Only
// the middle column of the stem should differ between the two renders.
TEST_F(DelayGraphTest, ATapFeedingTheFeedbackPathHasAPaperMiddleColumn)
{
    struct Case {
        bool unipolar;
        float level;
        std::vector<int> inkRows;  // of column X + 1
        Rows paper;                 // of column X + 1
    };
    const Case cases[] = {
        // Upward: ink dots on B and L - 1, then paper from B to L, which covers the lower dot.
        {true, 0.5f, {74}, {75, 110}},
        {true, 0.0f, {109}, {110, 110}},
        // Downward from the middle baseline: ink on B + 1 and L + 1, paper between them.
        {false, 0.2f, {76, 97}, {77, 96}},
    };
    CDelayTimeVolume* graph = addGraph(false);
    graph->setDelayPosition(0.5f);
    // The stem's middle column at position 0.5, whose stem starts at column 372.
    const int x = 372 + 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "level " << c.level);
        graph->setUnipolar(c.unipolar);
        graph->setLevel(c.level);
        // Set last, after the level, so each render shows the hollow stem for the current case's
        // level and baseline.
        graph->setTapToFeedback(-2.0f);
        const PixelImage& hollow = window().render();
        EXPECT_EQ(runOf(hollow, x, kPaper, 0, 159), c.paper);
        std::vector<int> inkRows;
        for (int y = 0; y < 160; ++y)
            if (hollow.pixel(x, y) == kInk)
                inkRows.push_back(y);
        EXPECT_EQ(inkRows, c.inkRows);
        // Kept from the hollow render to check that switching to solid changes only the middle
        // column.
        const std::optional<Rows> outerColumn = runOf(hollow, x + 1, kInk, 0, 159);
        graph->setTapToFeedback(0.0f);
        const PixelImage& solid = window().render();
        EXPECT_FALSE(runOf(solid, x, kPaper, 0, 159)) << "a tap outside the feedback path has a solid stem";
        EXPECT_EQ(runOf(solid, x + 1, kInk, 0, 159), outerColumn) << "the outer columns stay as they were";
    }
}

// Every list ends at offset 294. Zooms 9 and 12 draw 6 ticks, 13 draws 7, 15 draws 9, 11 and 16
// draw 10, 17 draws 11, and the rest draw the eight-tick grid. Out-of-range zooms fall back to the
// eight-tick grid as well.
TEST_F(DelayGraphTest, EachDelayRangeDrawsItsGridAtTheFixedOffsets)
{
    const std::vector<int> eighths = {38, 74, 111, 147, 184, 221, 257, 294};
    struct Case {
        int8_t zoom;
        std::vector<int> offsets;
    };
    const Case cases[] = {
        {0, eighths},  // raised to 1
        {1, eighths},
        {8, eighths},
        {9, {50, 99, 147, 196, 245, 294}},
        {10, eighths},
        {11, {30, 60, 89, 118, 147, 177, 206, 235, 265, 294}},
        {12, {50, 99, 147, 196, 245, 294}},
        {13, {43, 85, 127, 168, 210, 252, 294}},
        {14, eighths},
        {15, {34, 66, 99, 131, 164, 196, 229, 261, 294}},
        {16, {30, 60, 89, 118, 147, 177, 206, 235, 265, 294}},
        {17, {28, 54, 81, 107, 134, 161, 187, 214, 241, 267, 294}},
        {18, eighths},
        {40, eighths},  // lowered to 19
        {-100, eighths},
    };
    CDelayTimeVolume* graph = addGraph(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "zoom " << int(c.zoom));
        graph->setZoom(c.zoom);
        const PixelImage& image = window().render();
        // The bottom row of the view shows only the ticks and the strip's own line in its second column.
        std::vector<int> ticks;
        // Row 112 is the view's bottom row. Column 226 is skipped because the strip inks it
        // itself, and offsets are counted from the view's left edge at 225.
        for (int x = 225; x < 531; ++x)
            if (image.pixel(x, 112) == kInk && x != 226)
                ticks.push_back(x - 225);
        EXPECT_EQ(ticks, c.offsets);
        for (const int offset : c.offsets) {
            const int x = 225 + offset;
            // Each tick is a solid 6-row mark from row 107 down to 112.
            EXPECT_EQ(runOf(image, x, kInk, 107, 112), (Rows{107, 112})) << "tick at " << offset;
            int dots = 0;
            // Samples every sixth row from 107 up to 41, giving 12 samples, and expects each one
            // to be a grid dot.
            for (int y = 107; y >= 40; y -= 6)
                dots += image.pixel(x, y) == kInk;
            EXPECT_EQ(dots, 12) << "dots at " << offset;
            // Row 104 lies between the dots at 107 and 101 and must show the strip's paper, so the
            // grid line is dotted rather than solid.
            EXPECT_EQ(image.pixel(x, 104), kPaper) << "between the dots at " << offset;
        }
    }
}

// Without a strip, zoom changes leave row 112 at the frame's colour from column 240 onward.
TEST_F(DelayGraphTest, AGraphWithoutBackgroundDrawsNoGridWhateverItsZoom)
{
    CDelayTimeVolume* graph = addGraph(false);
    for (const int8_t zoom : {int8_t{1}, int8_t{9}, int8_t{17}}) {
        graph->setZoom(zoom);
        const PixelImage& image = window().render();
        for (int x = 240; x < 531; ++x)
            EXPECT_EQ(image.pixel(x, 112), kOutside) << "zoom " << int(zoom) << ", x " << x;
    }
}

// The strip's frames are 73 rows tall and numbered from 1. Frame 1 is read at offset 0, frame 2 at
// 73 and frame 3 at 146. Frames 0, 4 and -1 are refused and keep whichever frame was shown before.
TEST_F(DelayGraphTest, TheBackgroundFrameChangesOnlyToAFrameTheStripHas)
{
    OffsetRecordingStrip* strip = new OffsetRecordingStrip(159);
    auto* graph = add(new CDelayTimeVolume(kGraphRect, &listener, kEND, strip, 3, 8));
    strip->forget();
    struct Case {
        int32_t frame;
        CCoord offsetY;
        int32_t shownFrame;
    };
    for (const Case c : {Case{2, 73, 2}, Case{0, 73, 2}, Case{4, 73, 2}, Case{3, 146, 3}, Case{-1, 146, 3},
                         Case{1, 0, 1}}) {
        graph->setBackgroundFrame(c.frame);
        // The setter does not mark the graph dirty, so the new frame only appears when something
        // else redraws it.
        EXPECT_FALSE(graph->isDirty()) << "the frame shows at the next redraw";
        EXPECT_EQ(graph->getBackgroundFrame(), c.shownFrame) << "frame " << c.frame;
        strip->reads.clear();
        window().render();
        // One render draws the strip exactly once, so reads.front() is that render's only read.
        ASSERT_EQ(strip->reads.size(), 1u);
        EXPECT_EQ(strip->reads.front().offset, CPoint(0, c.offsetY)) << "frame " << c.frame;
        EXPECT_EQ(strip->reads.front().height, 73);
    }

    // A graph built with a frame count of 1 and no strip keeps frame 1, so setting frame 2 is
    // refused.
    CDelayTimeVolume* bare = addGraph(false);
    bare->setBackgroundFrame(1);
    bare->setBackgroundFrame(2);
    EXPECT_EQ(bare->getBackground(), nullptr);
    EXPECT_EQ(bare->getBackgroundFrame(), 1);
}

// The editor checks its graphs through what the setters left: the level as the stem shows it.
TEST_F(DelayGraphTest, TheSettersReadBackAsTheGraphShowsThem)
{
    // Levels read back as drawn: NaN and negatives come back as 0, and infinity as 1. Tap activity
    // and feedback come back unchanged, even -1.
    CDelayTimeVolume* graph = addGraph(false);
    EXPECT_TRUE(graph->isUnipolar()) << "a new graph stands on its bottom line";
    graph->setUnipolar(false);
    EXPECT_FALSE(graph->isUnipolar());
    struct Case {
        float level;
        float shown;
    };
    for (const Case c : {Case{0.25f, 0.25f}, Case{kNaN, 0.0f}, Case{-2.0f, 0.0f}, Case{kInf, 1.0f}, Case{1.0f, 1.0f}}) {
        graph->setLevel(c.level);
        EXPECT_EQ(graph->getLevel(), c.shown) << c.level;
    }
    graph->setTapActive(0.5f);
    graph->setTapToFeedback(-1.0f);
    EXPECT_EQ(graph->getTapActive(), 0.5f);
    EXPECT_EQ(graph->getTapToFeedback(), -1.0f);
}

// Renders before each call so the dirty flag reflects only that setter. The four that redraw are
// the ones that change what the test expects to see at once.
TEST_F(DelayGraphTest, OnlyThePositionLevelAndMarksAskForARedraw)
{
    struct Case {
        const char* setter;
        std::function<void(CDelayTimeVolume&)> call;
        bool redraws;
    };
    const Case cases[] = {
        {"setDelayPosition", [](CDelayTimeVolume& g) { g.setDelayPosition(0.3f); }, true},
        {"setLevel", [](CDelayTimeVolume& g) { g.setLevel(0.3f); }, true},
        {"setTapActive", [](CDelayTimeVolume& g) { g.setTapActive(1.0f); }, true},
        {"setTapToFeedback", [](CDelayTimeVolume& g) { g.setTapToFeedback(1.0f); }, true},
        {"setUnipolar", [](CDelayTimeVolume& g) { g.setUnipolar(false); }, false},
        {"setZoom", [](CDelayTimeVolume& g) { g.setZoom(9); }, false},
        {"setBackgroundFrame", [](CDelayTimeVolume& g) { g.setBackgroundFrame(2); }, false},
    };
    CDelayTimeVolume* graph = addGraph(true);
    for (const Case& c : cases) {
        window().render();
        ASSERT_FALSE(graph->isDirty()) << "drawing leaves the graph clean";
        c.call(*graph);
        EXPECT_EQ(graph->isDirty(), c.redraws) << c.setter;
    }
    // The log stays empty because none of these setters reach the listener.
    EXPECT_TRUE(log.lines.empty()) << "the graph never reports";
}

// Activity is tested against 0.0. Since -0.0 equals 0.0 it counts as off, while NaN, which equals
// nothing, counts as on.
TEST_F(DelayGraphTest, AnActiveTapShowsAnInkBoxWithAPaperNumberAndAnInactiveOneTheReverse)
{
    struct Case {
        float active;
        CColor box;
        CColor number;
    };
    // Any value but 0.0 is on, the negative ones and NaN too.
    const Case cases[] = {{0.0f, kPaper, kInk}, {-0.0f, kPaper, kInk}, {1.0f, kInk, kPaper},
                          {-3.0f, kInk, kPaper}, {0.01f, kInk, kPaper}, {kNaN, kInk, kPaper}};
    CDelayTimeVolume* graph = addGraph(false, 1);
    graph->setDelayPosition(0.5f);
    // The box's top-left corner is (X + 3, B - 10); the 1 runs down its column 4 from row 2 to 8.
    const int boxX = 372 + 3;
    const int boxY = 110 - 10;
    for (const Case& c : cases) {
        graph->setTapActive(c.active);
        const PixelImage& image = window().render();
        // This interior pixel shows the box's fill, since the digit starts in column 4.
        EXPECT_EQ(image.pixel(boxX + 1, boxY + 1), c.box) << c.active;
        // The scan covers only the interior rows, so the ink outline at rows boxY and boxY + 10
        // doesn't join the digit's run.
        EXPECT_EQ(runOf(image, boxX + 4, c.number, boxY + 1, boxY + 9), (Rows{boxY + 2, boxY + 8})) << c.active;
        EXPECT_EQ(image.pixel(boxX, boxY), kInk) << "the outline is always ink";
    }
}

TEST_F(DelayGraphTest, TapNumbersOutsideOneToEightLeaveTheBoxPlain)
{
    // Covers the box's inside, columns 376..383 and rows 101..109, leaving out its outline.
    const CRect interior(372 + 4, 110 - 9, 372 + 12, 110);
    auto interiorColours = [&](const PixelImage& image) {
        std::vector<CColor> seen;
        for (int y = int(interior.top); y < int(interior.bottom); ++y)
            for (int x = int(interior.left); x < int(interior.right); ++x)
                if (std::find(seen.begin(), seen.end(), image.pixel(x, y)) == seen.end())
                    seen.push_back(image.pixel(x, y));
        return seen;
    };
    // The tap number is a constructor argument, so each combination builds its own graph and
    // removes it before the next one.
    for (const int8_t number : {int8_t{0}, int8_t{1}, int8_t{5}, int8_t{8}, int8_t{9}, int8_t{-1}}) {
        for (const float active : {0.0f, 1.0f}) {
            CDelayTimeVolume* graph = addGraph(false, number);
            graph->setDelayPosition(0.5f);
            graph->setTapActive(active);
            const std::vector<CColor> colours = interiorColours(window().render());
            const bool drawn = number >= 1 && number <= 8;
            // Only numbers 1..8 put a second colour inside the box, the digit. For 0, 9 and -1 the
            // inside is just the fill.
            EXPECT_EQ(colours.size() > 1, drawn) << "tap number " << int(number) << ", active " << active;
            // The first colour seen is the top-left interior pixel, which is the fill for any tap
            // number.
            EXPECT_EQ(colours.front(), active != 0.0f ? kInk : kPaper);
            frame->removeView(graph);
        }
    }
}

// Two graphs share kGraphRect, one with the grid strip and one on top, and every combination of
// the odd values is applied to both.
TEST_F(DelayGraphTest, NothingIsDrawnOutsideTheViewWhateverTheValues)
{
    const float values[] = {kNaN, kInf, -kInf, -0.5f, 1.5f, 1e30f, -1e30f, 0.0f, 1.0f, 0.5f};
    CDelayTimeVolume* withGrid = addGraph(true);
    CDelayTimeVolume* onTop = addGraph(false, 3);
    for (const bool unipolar : {true, false}) {
        for (const float position : values) {
            for (const float level : values) {
                for (CDelayTimeVolume* graph : {withGrid, onTop}) {
                    graph->setUnipolar(unipolar);
                    // Comparisons with NaN are false, so a NaN level picks zoom 1.
                    graph->setZoom(static_cast<int8_t>(level > 0.5f ? 17 : 1));
                    graph->setDelayPosition(position);
                    graph->setLevel(level);
                    graph->setTapActive(level);
                    graph->setTapToFeedback(position);
                }
                // ASSERT stops at the first combination that paints outside the view.
                ASSERT_TRUE(untouchedOutside(window().render(), kGraphRect, kOutside))
                    << "position " << position << ", level " << level << (unipolar ? "" : ", middle baseline");
            }
        }
    }
}

// Drawn straight into a context that would let it paint anywhere, as a drawing of its own (an
// offscreen, a bigger update area) would: the graph keeps to its rectangle by itself, also when
// the rectangle is too small for the box.
TEST_F(DelayGraphTest, TheGraphKeepsToItsRectangleWithoutTheFramesClip)
{
    // Besides the editor's rectangle, the cases use one too small for the 10-column box and one of
    // zero size.
    const CRect rects[] = {kGraphRect, CRect(30, 30, 36, 34), CRect(100, 100, 100, 100)};
    for (const CRect& rect : rects) {
        for (const bool full : {true, false}) {
            CDelayTimeVolume* graph = addGraph(true, 8, rect);
            graph->setUnipolar(full);
            graph->setDelayPosition(full ? 1.0f : kNaN);
            graph->setLevel(full ? 1e30f : -kInf);
            graph->setTapToFeedback(1.0f);
            // A fresh picture and context each time, with a clip that is the whole picture, so
            // only the graph itself can keep its drawing in bounds.
            PixelImage picture(560, 160);
            picture.fill(kOutside);
            CDrawContext context(picture, CRect(0, 0, 560, 160));
            graph->draw(&context);
            EXPECT_TRUE(untouchedOutside(picture, rect, kOutside))
                << rect.left << ", " << rect.top << ", " << rect.right << ", " << rect.bottom;
            // Whatever clip the graph sets while drawing, the context's clip afterwards equals the
            // one it started with.
            EXPECT_EQ(context.getClipRect(), CRect(0, 0, 560, 160)) << "the caller's clip comes back";
            frame->removeView(graph);
        }
    }
}

TEST_F(DelayGraphTest, ACopyShowsWhatTheOriginalShows)
{
    CDelayTimeVolume* graph = addGraph(true, 6);
    graph->setBackgroundFrame(3);
    graph->setZoom(13);
    graph->setUnipolar(false);
    graph->setDelayPosition(0.7f);
    graph->setLevel(0.1f);
    graph->setTapActive(1.0f);
    graph->setTapToFeedback(1.0f);
    // Copied by value because the next render draws over the frame's picture.
    const PixelImage original = window().render();
    auto* copy = dynamic_cast<CDelayTimeVolume*>(graph->newCopy());
    ASSERT_NE(copy, nullptr);
    // Removing the original before adding the copy at the same place means the second render shows
    // only the copy.
    frame->removeView(graph);
    add(copy);
    EXPECT_TRUE(window().render() == original);
}

// The graph view as the editor stacks it: tap 8 with the strip and the grid, taps 1-7 on top,
// once with bottom baselines and once on the middle baseline of frame 2 in a range of 3 bars.
TEST(DelayGraphPicture, StackedTapsMatchTheReferencePicture)
{
    // Builds its own 632 x 93 frame instead of the fixture and clears the platform factory at the
    // end.
    HeadlessPlatformFactory factory;
    setPlatformFactory(&factory);
    EventLog log;
    RecordingEditor editor{log};
    ProductListener listener{log};
    auto* frame = new CFrame(CRect(0, 0, 632, 93), nullptr, &editor);
    frame->setBackgroundColor(CColor{52, 58, 64, 255});
    for (const bool unipolar : {true, false}) {
        // Two 306 x 73 graph areas side by side, starting at x 10 and 316.
        const CRect rect(CPoint(unipolar ? 10 : 316, 10), 306, 73);
        // Tap 8 carries the strip and is added first, so taps 7..1, added after it, are drawn over
        // it.
        for (int8_t tap = 8; tap >= 1; --tap) {
            CBitmap* strip = tap == 8 ? loadStrip(159) : nullptr;
            auto* graph = new CDelayTimeVolume(rect, &listener, kEND, strip, tap == 8 ? 3 : 1, tap);
            if (strip)
                strip->forget();
            frame->addView(graph);
            graph->setBackgroundFrame(unipolar ? 1 : 2);
            graph->setUnipolar(unipolar);
            graph->setZoom(unipolar ? 1 : 9);
            // Spreads the taps out: tap 8 at 0.94, tap 1 at 0.065.
            graph->setDelayPosition(static_cast<float>(tap) / 8.0f - 0.06f);
            // Bottom baseline: tap 8 reaches 0.9 and tap 1 reaches 0.2. Middle baseline: (tap % 4)
            // / 4 + 0.1, so tap 8 gets 0.1 and tap 3 gets 0.85.
            graph->setLevel(unipolar ? 0.1f * static_cast<float>(tap) + 0.1f : static_cast<float>(tap % 4) / 4.0f + 0.1f);
            // Taps 3 and 6 are inactive, and even taps feed the feedback path.
            graph->setTapActive(tap % 3 == 0 ? 0.0f : 1.0f);
            graph->setTapToFeedback(tap % 2 == 0 ? 1.0f : 0.0f);
        }
    }
    EXPECT_TRUE(matchesReferenceImage(HeadlessFrame::of(frame)->render(), "DelayGraphStackedTaps.png"));
    // Closes the frame before the platform factory it was built with is cleared.
    frame->close();
    setPlatformFactory(nullptr);
}

}  // namespace
