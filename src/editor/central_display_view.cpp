/*
 * Records the value given to showDelayGraph and the page given to selectEditPage without touching
 * the frame; the indicator and graph calls have no effect.
 */
#include "central_display_view.h"

CentralDisplayView::CentralDisplayView(ProductControls& productControls, WindowViews& windowViews,
                                       EffectForEditor& effectServices)
    : controls(productControls), views(windowViews), effect(effectServices)
{
}

void CentralDisplayView::showDelayGraph(float value)
{
    mode = value;
}

void CentralDisplayView::selectEditPage(int8_t newPage, float)
{
    page = newPage;
}

void CentralDisplayView::setPageIndicator(int8_t) {}

void CentralDisplayView::updateDelayGraph() {}
