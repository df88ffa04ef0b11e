#include "central_display_view.h"

#include <initializer_list>

#include "controls/delay_graph.h"
#include "controls/kick_buttons.h"
#include "controls/invisible_knob.h"
#include "controls/movie_bitmaps.h"
#include "controls/on_off_buttons.h"
#include "controls/switches.h"
#include "controls/text_lines.h"
#include "controls/vertical_bar_knobs.h"
#include "gui/core/cframe.h"
#include "model/param_tag.h"

namespace {

// What the graphs show on each edit page: the family of the page's parameter, the frame of the
// graph background, and whether level 0 lies at the bottom or in the middle.
struct PageGraph {
    int32_t firstTag;
    int32_t backgroundFrame;
    bool bottomBaseline;
};

constexpr PageGraph kPageGraphs[CentralDisplayView::kPages] = {
    {kGainTap0, 2, false},       {kWidthTap0, 3, false},      {kPanTap0, 2, false},
    {kCutFilter0, 1, true},      {kResoBandFilter0, 1, true}, {kGainFilter0, 2, false},
    {kSourceFilter0, 2, false},  {kDepthFilter0, 2, false},   {kSaturationDrv0, 1, true},
    {kDryWetRev0, 1, true},      {kAmtTap0, 1, true},
};

// The int8 page as the display reads it: negative pages count as above 10.
bool isPage(int8_t page)
{
    return static_cast<uint8_t>(page) < CentralDisplayView::kPages;
}

CBarAnimKnob* pageBar(const ProductControls& c, int8_t page, int tap)
{
    switch (page) {
    case 0: return c.gainBars[tap];
    case 1: return c.widthBars[tap];
    case 2: return c.panBars[tap];
    case 3: return c.cutBars[tap];
    case 4: return c.resoBars[tap];
    case 5: return c.filterGainBars[tap];
    case 6: return c.modSourceBars[tap];
    case 7: return c.modDepthBars[tap];
    case 8: return c.driveBars[tap];
    case 9: return c.reverbBars[tap];
    case 10: return c.feedbackBars[tap];
    default: return nullptr;
    }
}

// The order in which the graph view takes the bars out: the feedback page first.
constexpr int8_t kBarRemovalOrder[CentralDisplayView::kPages] = {10, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
// The meter-mode lamps leave and enter the frame in this order.
constexpr int kMeterLampOrder[kMeterModeLamps] = {1, 0, 2, 3};

}  // namespace

CentralDisplayView::CentralDisplayView(ProductControls& productControls, WindowViews& windowViews,
                                       EffectForEditor& effectServices)
    : controls(productControls), views(windowViews), effect(effectServices)
{
}

void CentralDisplayView::enter(CView* view)
{
    if (!view)
        return;
    views.show(frame, view);
    view->setDirty(true);
}

void CentralDisplayView::leave(CView* view)
{
    views.hide(frame, view);
}

void CentralDisplayView::showDelayGraph(float value)
{
    // NaN is not 0.0 either: it selects the graphs.
    if (value != 0.0f)
        showGraphView();
    else
        showBarView(value);
}

void CentralDisplayView::showGraphView()
{
    ProductControls& c = controls;
    leave(c.bigTextLine);
    leave(c.smallTextLine);
    for (int tap = 0; tap < kTaps; ++tap) {
        leave(c.tapLamps[tap]);
        for (const int8_t barPage : kBarRemovalOrder)
            leave(pageBar(c, barPage, tap));
    }
    for (CView* view : std::initializer_list<CView*>{c.meterScale, c.barBorderLeft, c.barBorderRight, c.meterRight,
                                                     c.meterLeft, c.meterModeSwitch, c.clipLampRight, c.clipLampLeft})
        leave(view);
    for (const int lamp : kMeterLampOrder)
        leave(c.meterModeLamps[lamp]);
    for (CView* view : std::initializer_list<CView*>{c.timingModeSwitch, c.midiLamp, c.learnButton, c.resetMapButton,
                                                     c.loadMapButton, c.saveMapButton})
        leave(view);
    redrawSharedControls();
    enter(c.zoomScale);
    // Tap 8's graph carries the background, so it goes in first and tap 1's lies on top.
    for (int tap = kTaps - 1; tap >= 0; --tap)
        enter(c.delayGraphs[tap]);
}

void CentralDisplayView::showBarView(float value)
{
    ProductControls& c = controls;
    for (int tap = kTaps - 1; tap >= 0; --tap)
        leave(c.delayGraphs[tap]);
    leave(c.zoomScale);
    redrawSharedControls();
    for (CView* view : std::initializer_list<CView*>{c.bigTextLine, c.smallTextLine, c.timingModeSwitch, c.midiLamp,
                                                     c.learnButton, c.resetMapButton, c.loadMapButton, c.saveMapButton,
                                                     c.meterScale, c.barBorderLeft, c.barBorderRight, c.meterRight,
                                                     c.meterLeft, c.meterModeSwitch, c.clipLampRight, c.clipLampLeft})
        enter(view);
    for (const int lamp : kMeterLampOrder)
        enter(c.meterModeLamps[lamp]);
    for (CNewOnOffButton* lamp : c.tapLamps)
        enter(lamp);
    // The page's bars go in last: the right edge scale overlaps tap 8's bar, which must lie on top
    // to take the clicks there.
    pageInFrame = kNoPage;
    selectEditPage(page, value);
    updateDelayGraph();
}

void CentralDisplayView::redrawSharedControls()
{
    ProductControls& c = controls;
    auto redraw = [](CView* view) {
        if (view)
            view->setDirty(true);
    };
    redraw(c.displayBackground);
    redraw(c.graphButton);
    for (CNewMovieBitmap* digit : c.noteDigits)
        redraw(digit);
    redraw(c.noteDownButton);
    redraw(c.noteUpButton);
    redraw(c.noteDragArea);
    for (CNewMovieBitmap* digit : c.tempoDigits)
        redraw(digit);
    for (CView* view : std::initializer_list<CView*>{c.tempoDownButton, c.tempoUpButton, c.tempoDragArea,
                                                     c.editPageStrip, c.pageLeftButton, c.pageRightButton,
                                                     c.zoomPlusButton, c.zoomMinusButton, c.zoomButton})
        redraw(view);
}

void CentralDisplayView::selectEditPage(int8_t newPage, float graphValue)
{
    // The graph view leaves even the record alone: the bars follow when the bar view returns.
    if (graphValue != 0.0f)
        return;
    if (pageInFrame == newPage || !frame || !isPage(newPage)) {
        pageInFrame = newPage;
        return;
    }
    // Every other page's bars go, not only the recorded page's: a page that does not exist is
    // recorded without touching the frame, and must not leave the previous bars behind.
    for (int8_t other = 0; other < kPages; ++other) {
        for (int tap = 0; other != newPage && tap < kTaps; ++tap)
            leave(pageBar(controls, other, tap));
    }
    for (int tap = 0; tap < kTaps; ++tap)
        enter(pageBar(controls, newPage, tap));
    pageInFrame = newPage;
}

void CentralDisplayView::setPageIndicator(int8_t indicatorPage)
{
    if (!controls.pageScale)
        return;
    // Frames 11..21 hold the same scales laid out for the graphs.
    const int32_t frameIndex = mode == 0.0f ? indicatorPage : indicatorPage + kPages;
    controls.pageScale->updateValue(static_cast<float>(frameIndex) / 21.0f);
}

void CentralDisplayView::updateDelayGraph()
{
    CDelayTimeVolume* const* graphs = controls.delayGraphs;
    if (isPage(page)) {
        const PageGraph& shown = kPageGraphs[page];
        if (graphs[kTaps - 1])
            graphs[kTaps - 1]->setBackgroundFrame(shown.backgroundFrame);
        for (int tap = 0; tap < kTaps; ++tap) {
            if (!graphs[tap])
                continue;
            graphs[tap]->setUnipolar(shown.bottomBaseline);
            graphs[tap]->setLevel(effect.getEngineValue(shown.firstTag + tap));
        }
    }
    for (int tap = 0; tap < kTaps; ++tap) {
        if (!graphs[tap])
            continue;
        graphs[tap]->setTapActive(effect.getEngineValue(kOnOffTap0 + tap));
        graphs[tap]->setTapToFeedback(effect.getEngineValue(kTapToFB0 + tap));
    }
}
