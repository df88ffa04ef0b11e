// The central display's controls, real objects on tiny pictures (the graph with the background on
// its real strip), in a headless frame as the window's open leaves them: the controls both views
// share are in the frame, the others are only kept. Every control counts its own release.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "controls/cnew_control_listener.h"
#include "editor/display/central_display_view.h"
#include "editor/frame/product_controls.h"
#include "editor/frame/window_views.h"
#include "fake_editor_effect.h"
#include "gui/core/cframe.h"
#include "gui/platform/headless/headless_platform_factory.h"

class CBitmap;

// How often each control was released; every one must end at exactly 1.
struct ReleaseLedger {
    std::vector<const CView*> made;
    std::map<const CView*, int> releases;
};

class SilentListener : public CNewControlListener {
public:
    void valueChanged(CControl*) override {}
};

class CentralDisplayTest : public ::testing::Test {
protected:
    CentralDisplayTest();
    ~CentralDisplayTest() override;

    // The frame's views in drawing order.
    std::vector<const CView*> frameViews() const;
    bool shown(const CView* view) const { return frame && frame->isChild(view); }
    // Position in the frame's drawing order, -1 when absent.
    int frameIndex(const CView* view) const;
    // Releases the kept controls and the frame as the editor's close does.
    void closeWindow();

    // The bars of a page as the page table names them (page 0: gain ... page 10: feedback amount).
    std::vector<CView*> barsOfPage(int page) const;
    // The controls in the frame only in the bar view, the page's bars aside.
    std::vector<CView*> barViewControls() const;
    // The controls in the frame in both views.
    std::vector<CView*> sharedControls() const;

    HeadlessPlatformFactory windows;
    CFrame* frame = nullptr;
    SilentListener listener;
    FakeEditorEffect effect;
    ReleaseLedger ledger;
    ProductControls controls;
    WindowViews views;
    CentralDisplayView display{controls, views, effect};

private:
    template <class Control, class... Args>
    Control* make(bool inFrame, Args&&... args);
    CBitmap* picture = nullptr;
};
