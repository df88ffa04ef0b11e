// The central display's text lines, delay range, graph-view button and delay graphs, and the logo.
// The small text line, the time scale and the graphs belong to one view of the display only: they
// are kept here and put into the frame by the view that shows them. The big text line goes in at
// once; the view takes it out again when it shows the graphs.
#include "control_placement.h"
#include "controls/delay_graph.h"
#include "controls/kick_buttons.h"
#include "controls/movie_bitmaps.h"
#include "controls/on_off_buttons.h"
#include "controls/text_lines.h"
#include "layout_context.h"
#include "model/param_tag.h"

namespace {

// One frame per delay-range code 0..18.
constexpr int32_t kRangeFrames = 19;
constexpr float kLastRangeCode = 18.0f;
constexpr int32_t kGraphFrames = 3;
// Two blanks make an empty line; the idle fills it.
constexpr const char* kBlankLine = "  ";

void addTextLines(LayoutContext& c)
{
    CBitmap* background = c.image(244);
    c.controls.bigTextLine = new CBigText_2(LayoutContext::frameRect(225, 80, background), c.listener, kBigText,
                                            background, c.image(245), c.image(246));
    c.controls.bigTextLine->setCodedText(kBlankLine);
    c.added(c.controls.bigTextLine);

    c.controls.smallTextLine = new CSmallText_2(CRect(225, 98, 434, 105), c.listener, kSmallText, c.image(247));
    c.controls.smallTextLine->setDisplayText(kBlankLine);
    c.kept(c.controls.smallTextLine);
}

void addDelayRange(LayoutContext& c)
{
    c.controls.zoomPlusButton = c.added(makeOnPicture<CNewKickButton>(c, {309, 134, 177, 2}, kZoomDelayPlus));
    c.controls.zoomMinusButton = c.added(makeOnPicture<CNewKickButton>(c, {250, 134, 176, 2}, kZoomDelayMinus));

    const float rangeFrame = c.engineValue(kZoomDelay) / kLastRangeCode;
    c.controls.zoomButton = makeOnPicture<CMovieBitmapButton>(c, {261, 125, 157, kRangeFrames}, kZoomDelay);
    c.controls.zoomButton->updateValue(rangeFrame);
    c.added(c.controls.zoomButton);

    c.controls.zoomScale = c.kept(makeShowingStrip(c, {225, 113, 162, kRangeFrames}, kZoomDelay, rangeFrame));
}

// The graph sits at its tap's delay within the range shown; updateDelayGraph later gives it the
// selected page's baseline and level.
void keepDelayGraph(LayoutContext& c, int32_t tap, CDelayTimeVolume* graph)
{
    c.controls.delayGraphs[tap] = graph;
    graph->setUnipolar(true);
    graph->setDelayPosition(c.engineValue(kDelayDisplay0 + tap) * c.zoom.delayScale());
    c.kept(graph);
}

// Tap 8's graph paints the background and the time grid; the other seven lie on its rectangle and
// draw only their own marker and level.
void addDelayGraphs(LayoutContext& c)
{
    CBitmap* background = c.image(159);
    const CRect area = LayoutContext::frameRect(225, 40, background, kGraphFrames);
    keepDelayGraph(c, kTaps - 1,
                   new CDelayTimeVolume(area, c.listener, kEND, background, kGraphFrames, static_cast<int8_t>(kTaps)));
    for (int32_t tap = 0; tap < kTaps - 1; ++tap)
        keepDelayGraph(c, tap, new CDelayTimeVolume(area, c.listener, kEND, nullptr, 1, static_cast<int8_t>(tap + 1)));
}

}  // namespace

void layoutTextLinesAndGraphs(LayoutContext& c)
{
    addTextLines(c);
    addDelayRange(c);

    c.controls.graphButton = makeOnPicture<CNewOnOffButton>(c, {225, 125, 160, 2}, kGraphDelay, kOnOffReportsFirst);
    c.controls.graphButton->updateValue(c.graphMode);
    c.added(c.controls.graphButton);

    addDelayGraphs(c);
    // The graphs so far stand only at their delays: the page's levels and the taps' states come
    // from here, whichever view the window opens in.
    c.display.updateDelayGraph();

    c.controls.logo = c.added(makeShowingStrip(c, {111, 57, 129}, kZeqNimbar, 0.0f));
}
