// One group of the window's controls laid out on its own into an empty headless frame, over the
// real effect, with the central display's page and view chosen by the test: what the group puts
// into the frame and what it only keeps, before the display's view adds anything.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#include "controls/cnew_control_listener.h"
#include "decoded_once_pictures.h"
#include "editor/window/layout_context.h"
#include "gui/core/cframe.h"
#include "gui/core/vstgui_editor_interface.h"
#include "gui/platform/headless/headless_platform_factory.h"
#include "product_fixture.h"

class DirectLayoutFixture : public ::testing::Test, protected ProductFixture {
protected:
    DirectLayoutFixture()
    {
        setPlatformFactory(&windows);
        build();
        frame = new CFrame(CRect(0, 0, 870, 583), nullptr, &frameEditor);
    }
    ~DirectLayoutFixture() override
    {
        views.releaseAll(frame);
        frame->close();
        destroy();
        setPlatformFactory(nullptr);
    }

    void layOut(void (*group)(LayoutContext&), int8_t editPage = 0, float graphMode = 0.0f)
    {
        EditorImageSet images(picturesDecodedOnce());
        CentralDisplayView display(controls, views, *effect);
        display.setEditPage(editPage);
        display.setGraphMode(graphMode);
        LayoutContext context{frame, &listener, images, *effect, views, controls, editPage, graphMode, zoom, display};
        group(context);
        images.release();
    }

    // Takes no part: the values the controls report are not this fixture's business.
    struct SilentListener : CNewControlListener {
        void valueChanged(CControl*) override {}
    };

    HeadlessPlatformFactory windows;
    VSTGUIEditorInterface frameEditor;
    SilentListener listener;
    CFrame* frame = nullptr;
    WindowViews views;
    ProductControls controls;
    DelayZoom zoom;
};
