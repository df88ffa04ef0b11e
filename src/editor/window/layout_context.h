// What the window's open hands each group of controls while it lays them out: the pictures, the
// listener, the engine's first values and the frame, with the creation protocol every control
// follows.
#pragma once

#include <cstdint>

#include "editor/display/central_display_view.h"
#include "editor/display/delay_zoom.h"
#include "editor_image_set.h"
#include "editor_link/effect_for_editor.h"
#include "gui/image/cbitmap.h"
#include "gui/image/crect.h"
#include "editor/frame/product_controls.h"
#include "editor/frame/window_views.h"

class CFrame;
class CNewControlListener;

struct LayoutContext {
    CFrame* frame;
    CNewControlListener* listener;
    const EditorImageSet& images;
    EffectForEditor& effect;
    WindowViews& views;
    ProductControls& controls;
    // The central display's state that the first values depend on.
    int8_t editPage;
    float graphMode;
    const DelayZoom& zoom;
    // Loads the delay graphs with the page's levels once they are made.
    CentralDisplayView& display;

    CBitmap* image(int32_t pictureId, int occurrence = 0) const { return images.get(pictureId, occurrence); }
    float engineValue(int32_t tag) const { return effect.getEngineValue(tag); }

    // A picture's size at (left, top), one frame high.
    static CRect frameRect(CCoord left, CCoord top, const CBitmap* picture, int32_t frames = 1)
    {
        const CCoord width = picture ? picture->getWidth() : 0;
        return CRect(left, top, left + width, top + frameHeight(picture, frames));
    }
    static int32_t frameHeight(const CBitmap* picture, int32_t frames)
    {
        return picture && frames > 0 ? static_cast<int32_t>(picture->getHeight()) / frames : 0;
    }

    // The editor keeps every control it makes; added ones go into the frame at once, the others
    // wait for the view of the central display they belong to.
    template <class Control>
    Control* added(Control* control)
    {
        views.keep(control);
        views.show(frame, control);
        return control;
    }
    template <class Control>
    Control* kept(Control* control)
    {
        return views.keep(control);
    }
};

// The groups in the order the window makes them; each lays out its own table of controls.
void layoutMasterSection(LayoutContext& context);
void layoutTapRows(LayoutContext& context);
void layoutFeedbackRow(LayoutContext& context);
void layoutCentralDisplay(LayoutContext& context);
void layoutEditPageBars(LayoutContext& context);
void layoutModulationSection(LayoutContext& context);
void layoutTextLinesAndGraphs(LayoutContext& context);
void layoutRowResets(LayoutContext& context);
