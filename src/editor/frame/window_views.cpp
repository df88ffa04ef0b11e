#include "window_views.h"

#include <algorithm>

#include "gui/core/cframe.h"
#include "gui/core/cview.h"

void WindowViews::own(CView* view)
{
    // A control kept twice is still one reference, released once.
    if (view && std::find(views.begin(), views.end(), view) == views.end())
        views.push_back(view);
}

void WindowViews::show(CFrame* frame, CView* view)
{
    if (!frame || !view || frame->isChild(view))
        return;
    // The frame's reference; the kept one stays with the editor.
    view->remember();
    if (!frame->addView(view))
        view->forget();
}

void WindowViews::hide(CFrame* frame, CView* view)
{
    if (frame && view)
        frame->removeView(view, true);
}

bool WindowViews::isShown(const CFrame* frame, const CView* view) const
{
    return frame && view && frame->isChild(view);
}

void WindowViews::releaseAll(CFrame* frame)
{
    if (frame) {
        for (CView* view : views)
            frame->removeView(view, true);
    }
    for (CView* view : views)
        view->forget();
    views.clear();
}
