/*
 * Gives views their base behaviour: drawing the background bitmap, passing repaint requests up to
 * the parent frame, and event handlers that report they did nothing. The background bitmap is
 * counted through remember and forget, taken in setBackground and given back in the destructor.
 */
#include "cview.h"

#include "cframe.h"
#include "gui/image/cbitmap.h"
#include "gui/image/cdraw_context.h"

CView::CView(const CRect& rect) : size(rect), mouseableArea(rect) {}

CView::CView(const CView& other)
    : CBaseObject(other),
      size(other.size),
      mouseableArea(other.mouseableArea),
      dirty(other.dirty),
      mouseEnabled(other.mouseEnabled),
      transparent(other.transparent),
      focusWanted(other.focusWanted),
      visible(other.visible)
{
    // background is still null here, so setBackground takes the copy's own reference rather than
    // skipping as unchanged.
    setBackground(other.background);
}

CView::~CView()
{
    if (background)
        background->forget();
}

void CView::draw(CDrawContext* context)
{
    if (background)
        background->draw(context, size);
    // Drawing clears the dirty flag, so the frame's idle stops asking for this view to be
    // repainted.
    setDirty(false);
}

void CView::drawRect(CDrawContext* context, const CRect&)
{
    draw(context);
}

void CView::invalid()
{
    // The view is marked clean because its repaint is now requested through the frame.
    setDirty(false);
    invalidRect(size);
}

void CView::invalidRect(const CRect& rect)
{
    // Nothing is requested for a view that has no frame or is hidden.
    if (parentFrame && visible)
        parentFrame->invalidRect(rect);
}

CMouseEventResult CView::onMouseDown(CPoint&, const CButtonState&)
{
    return kMouseEventNotImplemented;
}

CMouseEventResult CView::onMouseUp(CPoint&, const CButtonState&)
{
    return kMouseEventNotImplemented;
}

CMouseEventResult CView::onMouseMoved(CPoint&, const CButtonState&)
{
    return kMouseEventNotImplemented;
}

CMouseEventResult CView::onMouseEntered(CPoint&, const CButtonState&)
{
    return kMouseEventNotImplemented;
}

CMouseEventResult CView::onMouseExited(CPoint&, const CButtonState&)
{
    return kMouseEventNotImplemented;
}

bool CView::onWheel(const CPoint&, const float&, const CButtonState&)
{
    return false;
}

bool CView::onWheel(const CPoint& where, const CMouseWheelAxis& axis, const float& distance,
                    const CButtonState& buttons)
{
    // Horizontal distance is negated, so +2 on the X axis reaches the one-axis form as -2.
    const float oneAxis = axis == kMouseWheelAxisX ? -distance : distance;
    return onWheel(where, oneAxis, buttons);
}

int32_t CView::onKeyDown(VstKeyCode&)
{
    return -1;
}

int32_t CView::onKeyUp(VstKeyCode&)
{
    return -1;
}

bool CView::hitTest(const CPoint& where, const CButtonState&)
{
    return mouseableArea.pointInside(where);
}

void CView::setViewSize(const CRect& rect, bool invalidate)
{
    // An unchanged rectangle returns early with no repaint.
    if (rect == size)
        return;
    // The old area is invalidated before the size changes, so the part the view leaves gets
    // repainted too.
    if (invalidate)
        invalidRect(size);
    size = rect;
    mouseableArea = rect;
    if (invalidate)
        invalid();
}

void CView::setVisible(bool state)
{
    if (state == visible)
        return;
    // Hiding invalidates while the view is still visible, because invalidRect skips hidden views;
    // showing invalidates only after visible is set.
    if (!state)
        invalidRect(size);
    visible = state;
    if (state)
        invalid();
}

void CView::setBackground(CBitmap* bitmap)
{
    if (bitmap == background)
        return;
    // The new bitmap is remembered before the old one is forgotten.
    if (bitmap)
        bitmap->remember();
    if (background)
        background->forget();
    background = bitmap;
    setDirty(true);
}
