// What the central display shows: the bars of one edit page with the text lines, meters and MIDI
// controls, or the eight delay graphs. It moves the controls of the other view out of the frame
// and keeps them, so switching back costs no rebuilding.
#pragma once

#include <cstdint>

#include "editor_link/effect_for_editor.h"
#include "product_controls.h"
#include "window_views.h"

class CFrame;

class CentralDisplayView {
public:
    static constexpr int8_t kPages = 11;
    static constexpr int8_t kNoPage = 11;

    CentralDisplayView(ProductControls& controls, WindowViews& views, EffectForEditor& effect);

    // The window's frame while it is open, null while it is closed.
    void attach(CFrame* windowFrame) { frame = windowFrame; }

    int8_t editPage() const { return page; }
    int8_t shownPage() const { return pageInFrame; }
    float graphMode() const { return mode; }
    void setGraphMode(float value) { mode = value; }

    void showDelayGraph(float value);
    void selectEditPage(int8_t newPage, float graphValue);
    void setPageIndicator(int8_t indicatorPage);
    void updateDelayGraph();

private:
    ProductControls& controls;
    WindowViews& views;
    EffectForEditor& effect;
    CFrame* frame = nullptr;
    int8_t page = 0;
    int8_t pageInFrame = kNoPage;
    float mode = 0.0f;
};
