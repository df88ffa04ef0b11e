// The central display's text lines, delay range, graph-view button and delay graphs, and the logo.
// The small text line, the time scale and the graphs belong to one view of the display only: they
// are kept here and put into the frame by the view that shows them. The big text line goes in at
// once; the view takes it out again when it shows the graphs.
#include "controls/delay_graph.h"
#include "controls/kick_buttons.h"
#include "controls/movie_bitmaps.h"
#include "controls/on_off_buttons.h"
#include "controls/text_lines.h"
#include "layout_context.h"
#include "model/param_tag.h"

namespace {

constexpr int32_t kButtonStyle = 1;
// One frame per delay-range code 0..18.
constexpr int32_t kRangeFrames = 19;
constexpr float kLastRangeCode = 18.0f;
constexpr int32_t kGraphFrames = 3;
const CPoint kNoOffset(0, 0);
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
    CBitmap* plus = c.image(177);
    c.controls.zoomPlusButton = new CNewKickButton(LayoutContext::frameRect(309, 134, plus, 2), c.listener,
                                                   kZoomDelayPlus, LayoutContext::frameHeight(plus, 2), plus,
                                                   kNoOffset);
    c.added(c.controls.zoomPlusButton);
    CBitmap* minus = c.image(176);
    c.controls.zoomMinusButton = new CNewKickButton(LayoutContext::frameRect(250, 134, minus, 2), c.listener,
                                                    kZoomDelayMinus, LayoutContext::frameHeight(minus, 2), minus,
                                                    kNoOffset);
    c.added(c.controls.zoomMinusButton);

    const float rangeFrame = c.engineValue(kZoomDelay) / kLastRangeCode;
    CBitmap* caption = c.image(157);
    c.controls.zoomButton = new CMovieBitmapButton(LayoutContext::frameRect(261, 125, caption, kRangeFrames),
                                                   c.listener, kZoomDelay, kRangeFrames,
                                                   LayoutContext::frameHeight(caption, kRangeFrames), caption,
                                                   kNoOffset);
    c.controls.zoomButton->updateValue(rangeFrame);
    c.added(c.controls.zoomButton);

    CBitmap* scale = c.image(162);
    c.controls.zoomScale = new CNewMovieBitmap(LayoutContext::frameRect(225, 113, scale, kRangeFrames), c.listener,
                                               kZoomDelay, kRangeFrames,
                                               LayoutContext::frameHeight(scale, kRangeFrames), scale, kNoOffset);
    c.controls.zoomScale->updateValue(rangeFrame);
    c.kept(c.controls.zoomScale);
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

    CBitmap* graphView = c.image(160);
    c.controls.graphButton = new CNewOnOffButton(LayoutContext::frameRect(225, 125, graphView, 2), c.listener,
                                                 kGraphDelay, graphView, kButtonStyle);
    c.controls.graphButton->updateValue(c.graphMode);
    c.added(c.controls.graphButton);

    addDelayGraphs(c);

    CBitmap* logo = c.image(129);
    c.controls.logo = new CNewMovieBitmap(LayoutContext::frameRect(111, 57, logo), c.listener, kZeqNimbar, 1,
                                          LayoutContext::frameHeight(logo, 1), logo, kNoOffset);
    c.controls.logo->updateValue(0.0f);
    c.added(c.controls.logo);
}
