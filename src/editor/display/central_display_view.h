// What the central display shows: the bars of one edit page with the text lines, meters and MIDI
// controls, or the eight delay graphs. It moves the controls of the other view out of the frame
// and keeps them, so switching back costs no rebuilding.
#pragma once

#include <cstdint>

#include "editor_link/effect_for_editor.h"
#include "editor/frame/product_controls.h"
#include "editor/frame/window_views.h"

class CFrame;
class CView;

class CentralDisplayView {
public:
    static constexpr int8_t kPages = 11;
    static constexpr int8_t kNoPage = 11;

    CentralDisplayView(ProductControls& controls, WindowViews& views, EffectForEditor& effect);

    // The window's frame while it is open, null while it is closed.
    void attach(CFrame* windowFrame) { frame = windowFrame; }

    int8_t editPage() const { return page; }
    // The selected page; its bars enter the frame through selectEditPage.
    void setEditPage(int8_t newPage) { page = newPage; }
    int8_t shownPage() const { return pageInFrame; }
    // 0.0 is the bar view; any other value, NaN included, the delay-graph view.
    float graphMode() const { return mode; }
    void setGraphMode(float value) { mode = value; }

    // Arranges the frame for the bar view (value 0.0) or the delay-graph view; graphMode stays.
    void showDelayGraph(float value);
    // Puts the bars of newPage in place of the shown ones; a non-zero graphValue does nothing.
    // Without a frame, or for a page that does not exist, it only records the page as shown.
    void selectEditPage(int8_t newPage, float graphValue);
    // The value scale of indicatorPage, in the layout of the current view.
    void setPageIndicator(int8_t indicatorPage);
    // Loads the graphs with the selected page's values and each tap's on and feedback states,
    // whether the graphs are in the frame or not.
    void updateDelayGraph();

private:
    void showGraphView();
    void showBarView(float value);
    void enter(CView* view);
    void leave(CView* view);
    void redrawSharedControls();

    ProductControls& controls;
    WindowViews& views;
    EffectForEditor& effect;
    CFrame* frame = nullptr;
    int8_t page = 0;
    int8_t pageInFrame = kNoPage;
    float mode = 0.0f;
};
