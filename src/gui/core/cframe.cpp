/*
 * Owns the list of top-level views and routes the platform's drawing, mouse, wheel and key events
 * to them. Three held pointers (the focus view, the view holding the press and the view under the
 * mouse) each carry a reference taken through hold. Dispatch walks a snapshot of the list that
 * keeps every view alive, and it checks isChild again for each view, because a handler may remove
 * or re-add views. Mouse and wheel events try the last-added view first. The platform entry points
 * keep the frame alive for the whole call; edit brackets, idle requests and the knob mode go to
 * the editor interface.
 */
#include "cframe.h"

#include <algorithm>

#include "ccontrol.h"
#include "gui/image/cbitmap.h"
#include "gui/image/cdraw_context.h"
#include "iplatform_frame.h"
#include "platform_factory.h"

namespace {

// The views as they were when a dispatch started, each kept alive until it ends, so handlers
// may remove, release or re-add views (their own included).
class ViewSnapshot {
public:
    explicit ViewSnapshot(const std::vector<CView*>& views) : held(views)
    {
        for (CView* view : held)
            view->remember();
    }
    ~ViewSnapshot()
    {
        for (CView* view : held)
            view->forget();
    }
    ViewSnapshot(const ViewSnapshot&) = delete;
    ViewSnapshot& operator=(const ViewSnapshot&) = delete;
    const std::vector<CView*>& views() const { return held; }

private:
    std::vector<CView*> held;
};

// The new view is remembered before the old one is forgotten, and the slot changes in between, so
// the slot never points at a view it no longer holds a reference to. Passing the view already held
// does nothing.
void hold(CView*& slot, CView* view)
{
    if (slot == view)
        return;
    if (view)
        view->remember();
    CView* old = slot;
    slot = view;
    if (old)
        old->forget();
}

}  // namespace

// createFrame may return null; every later use of platformFrame checks for that.
CFrame::CFrame(const CRect& rect, void* systemWindow, VSTGUIEditorInterface* owner) : CView(rect), editor(owner)
{
    parentFrame = this;
    platformFrame = getPlatformFactory().createFrame(this, rect, systemWindow);
}

// Unlike close, this drops the focus view without calling its looseFocus.
CFrame::~CFrame()
{
    hold(focusView, nullptr);
    hold(mouseDownView, nullptr);
    hold(mouseOverView, nullptr);
    removeAll(true);
    if (platformFrame)
        platformFrame->forget();
    parentFrame = nullptr;
}

// looseFocus runs first so a focused text edit can still report its text. The views go next, then
// the platform frame, and last the frame's own reference; after that the caller must not use the
// frame unless it holds its own reference.
void CFrame::close()
{
    setFocusView(nullptr);
    hold(mouseDownView, nullptr);
    hold(mouseOverView, nullptr);
    removeAll(true);
    if (platformFrame) {
        platformFrame->forget();
        platformFrame = nullptr;
    }
    forget();
}

// Null and views already in the list are refused. No reference is added here; the caller's
// reference is handed over, and removeView with forget releases it.
bool CFrame::addView(CView* view)
{
    if (!view || isChild(view))
        return false;
    views.push_back(view);
    view->attached(this);
    view->invalid();
    return true;
}

// Order matters. The view is erased before its focus and press are dropped, so handlers run from
// looseFocus no longer find it. removed then runs while the frame can still pass an open edit's
// end on, and forget comes last.
bool CFrame::removeView(CView* view, bool withForget)
{
    const auto it = std::find(views.begin(), views.end(), view);
    if (it == views.end())
        return false;
    view->invalid();
    views.erase(it);
    dropViewReferences(view);
    view->removed(this);
    if (withForget)
        view->forget();
    return true;
}

// Removes from the back, so the view added last goes first.
bool CFrame::removeAll(bool withForget)
{
    while (!views.empty())
        removeView(views.back(), withForget);
    return true;
}

// The hover view is left alone here; updateMouseOver and onMouseExited drop it once it is no
// longer a child.
void CFrame::dropViewReferences(CView* view)
{
    if (focusView == view)
        setFocusView(nullptr);
    if (mouseDownView == view)
        hold(mouseDownView, nullptr);
}

bool CFrame::isChild(const CView* view) const
{
    return std::find(views.begin(), views.end(), view) != views.end();
}

CView* CFrame::getView(int32_t index) const
{
    // Indexes out of range, negative ones included, give null.
    return index >= 0 && index < getNbViews() ? views[static_cast<size_t>(index)] : nullptr;
}

// Tests only the rectangle and visibility, starting from the view added last.
CView* CFrame::getViewAt(const CPoint& where, bool) const
{
    for (auto it = views.rbegin(); it != views.rend(); ++it) {
        if ((*it)->isVisible() && where.isInside((*it)->getViewSize()))
            return *it;
    }
    return nullptr;
}

// Unlike getViewAt, this also requires the view to be mouse-enabled and to pass its own hitTest.
CView* CFrame::topmostViewAt(const CPoint& where, const CButtonState& buttons) const
{
    for (auto it = views.rbegin(); it != views.rend(); ++it) {
        CView* view = *it;
        if (view->isVisible() && view->getMouseEnabled() && view->hitTest(where, buttons))
            return view;
    }
    return nullptr;
}

// old is remembered so it outlives hold's forget until its looseFocus has run. takeFocus goes to
// the new view only if looseFocus did not move the focus elsewhere. The result is false only when
// the view already has the focus.
bool CFrame::setFocusView(CView* view)
{
    if (view == focusView)
        return false;
    CView* old = focusView;
    if (old)
        old->remember();
    hold(focusView, view);
    if (old) {
        old->looseFocus();
        old->forget();
    }
    if (focusView && focusView == view)
        focusView->takeFocus();
    return true;
}

// Candidates are taken in list order, reversed for Shift. When from is not among them or is the
// last one, the focus wraps to the first; with A, B, C and from C, it goes to A. The result is
// also false when the chosen view already has the focus.
bool CFrame::advanceNextFocusView(CView* from, bool reverse)
{
    std::vector<CView*> candidates;
    for (CView* view : views) {
        if (view->wantsFocus() && view->isVisible() && view->getMouseEnabled())
            candidates.push_back(view);
    }
    if (candidates.empty())
        return false;
    if (reverse)
        std::reverse(candidates.begin(), candidates.end());
    auto it = std::find(candidates.begin(), candidates.end(), from);
    CView* next = (it == candidates.end() || ++it == candidates.end()) ? candidates.front() : *it;
    return setFocusView(next);
}

// Only visible children whose value or mark differs from what was last drawn are invalidated;
// nothing is drawn here.
void CFrame::idle()
{
    const ViewSnapshot snapshot(views);
    for (CView* view : snapshot.views()) {
        if (isChild(view) && view->isVisible() && view->isDirty())
            view->invalid();
    }
}

void CFrame::doIdleStuff()
{
    if (editor)
        editor->doIdleStuff();
}

void CFrame::invalidRect(const CRect& rect)
{
    if (platformFrame)
        platformFrame->invalidRect(rect);
}

// The update area is cut to the frame and to the current clip. Each view then draws only its
// overlap with that area, under a clip set to the overlap; a view at 50,50..200,200 with an update
// of 0,0..100,100 draws 50,50..100,100.
void CFrame::drawRect(CDrawContext* context, const CRect& updateRect)
{
    const CRect savedClip = context->getClipRect();
    CRect area = updateRect;
    area.bound(size).bound(savedClip);
    if (area.isEmpty())
        return;
    context->setClipRect(area);
    if (background) {
        background->draw(context, size);
    } else {
        context->setFillColor(backgroundColor);
        context->drawRect(size, kDrawFilled);
    }
    const ViewSnapshot snapshot(views);
    for (CView* view : snapshot.views()) {
        if (!isChild(view) || !view->isVisible())
            continue;
        CRect viewArea = view->getViewSize();
        viewArea.bound(area);
        if (viewArea.isEmpty())
            continue;
        context->setClipRect(viewArea);
        view->drawRect(context, viewArea);
    }
    // The caller's clip is put back after the views have changed it.
    context->setClipRect(savedClip);
    setDirty(false);
}

bool CFrame::getCurrentMouseLocation(CPoint& where) const
{
    return platformFrame && platformFrame->getCurrentMousePosition(where);
}

CButtonState CFrame::getCurrentMouseButtons() const
{
    CButtonState buttons;
    if (platformFrame)
        platformFrame->getCurrentMouseButtons(buttons);
    return buttons;
}

void CFrame::beginEdit(int32_t tag)
{
    if (editor)
        editor->beginEdit(tag);
}

void CFrame::endEdit(int32_t tag)
{
    if (editor)
        editor->endEdit(tag);
}

int32_t CFrame::getKnobMode() const
{
    return editor ? editor->getKnobMode() : kCircularMode;
}

void* CFrame::getSystemWindow() const
{
    return platformFrame ? platformFrame->getPlatformRepresentation() : nullptr;
}

void CFrame::setMouseDownView(CView* view)
{
    hold(mouseDownView, view);
}

// A hover view that has left the list is dropped without an exit call. The old view is kept alive
// through its onMouseExited. onMouseEntered reaches target only if that exit handler neither
// changed the hover view nor removed target.
void CFrame::updateMouseOver(const CPoint& where, const CButtonState& buttons)
{
    CView* target = topmostViewAt(where, buttons);
    if (mouseOverView && !isChild(mouseOverView))
        hold(mouseOverView, nullptr);
    if (target == mouseOverView)
        return;
    CView* old = mouseOverView;
    if (old)
        old->remember();
    hold(mouseOverView, target);
    CPoint local = where;
    if (old) {
        old->onMouseExited(local, buttons);
        old->forget();
    }
    if (target && target == mouseOverView && isChild(target)) {
        local = where;
        target->onMouseEntered(local, buttons);
    }
}

// Any earlier press holder is dropped first, and views are tried from the top. When a view returns
// handled, it becomes the press holder if it is still a child. A result of handled without moves
// stops the search with no holder, and any other result lets the next view below try.
CMouseEventResult CFrame::onMouseDown(CPoint& where, const CButtonState& buttons)
{
    hold(mouseDownView, nullptr);
    const ViewSnapshot snapshot(views);
    for (auto it = snapshot.views().rbegin(); it != snapshot.views().rend(); ++it) {
        CView* view = *it;
        if (!isChild(view) || !view->isVisible() || !view->getMouseEnabled() || !view->hitTest(where, buttons))
            continue;
        auto* control = dynamic_cast<CControl*>(view);
        // The listener sees only presses that carry a modifier, and it sees them before the view;
        // a non-zero answer ends the search.
        if (control && control->getListener() && (buttons & kModifierButtons)) {
            if (control->getListener()->controlModifierClicked(control, buttons) != 0)
                return kMouseEventHandled;
        }
        // Focus moves before the view's own handler runs.
        if (view->wantsFocus())
            setFocusView(view);
        // Each handler gets its own copy of the point, so a handler that changes it does not move
        // the point for the next view.
        CPoint local = where;
        const CMouseEventResult result = view->onMouseDown(local, buttons);
        if (result == kMouseEventHandled) {
            if (isChild(view))
                setMouseDownView(view);
            return result;
        }
        if (result == kMouseDownEventHandledButDontNeedMovedOrUpEvents)
            return result;
    }
    return kMouseEventNotHandled;
}

CMouseEventResult CFrame::onMouseMoved(CPoint& where, const CButtonState& buttons)
{
    // While a view holds the press, every move goes to that view alone, with the buttons as given,
    // even outside its rectangle.
    if (mouseDownView) {
        const SharedPointerScope<CView> keep(mouseDownView);
        CPoint local = where;
        return mouseDownView->onMouseMoved(local, buttons);
    }
    // No view holds the press (none wanted it, it ended its gesture at once, or it began outside
    // the window), so a button held now drags nothing: the views see a plain hover move. Else a
    // control would take it for a drag it never began, with no release to end its edit.
    const CButtonState hover = buttons.getModifierState();
    updateMouseOver(where, hover);
    if (!mouseOverView)
        return kMouseEventNotHandled;
    CView* view = mouseOverView;
    const SharedPointerScope<CView> keep(view);
    CPoint local = where;
    return view->onMouseMoved(local, hover);
}

CMouseEventResult CFrame::onMouseUp(CPoint& where, const CButtonState& buttons)
{
    CMouseEventResult result = kMouseEventNotHandled;
    if (CView* view = mouseDownView) {
        const SharedPointerScope<CView> keep(view);
        CPoint local = where;
        result = view->onMouseUp(local, buttons);
        // The holder is cleared only if the handler did not hand the press to another view.
        if (mouseDownView == view)
            hold(mouseDownView, nullptr);
    }
    // Hover is updated without button bits, as for a plain move.
    updateMouseOver(where, buttons.getModifierState());
    return result;
}

CMouseEventResult CFrame::onMouseExited(CPoint& where, const CButtonState& buttons)
{
    // While a press is held the exit is ignored, so the holder keeps its drag; every path returns
    // handled.
    if (mouseDownView || !mouseOverView)
        return kMouseEventHandled;
    CView* old = mouseOverView;
    old->remember();
    hold(mouseOverView, nullptr);
    // The hover view is dropped before it is told, and it is told only if it is still a child.
    if (isChild(old)) {
        CPoint local = where;
        old->onMouseExited(local, buttons);
    }
    old->forget();
    return kMouseEventHandled;
}

// The wheel goes first to the topmost view that passes the hit test; a view that returns false
// lets the next one below try. Focus and the press holder are not touched.
bool CFrame::onWheel(const CPoint& where, const CMouseWheelAxis& axis, const float& distance,
                     const CButtonState& buttons)
{
    const ViewSnapshot snapshot(views);
    for (auto it = snapshot.views().rbegin(); it != snapshot.views().rend(); ++it) {
        CView* view = *it;
        if (!isChild(view) || !view->isVisible() || !view->getMouseEnabled() || !view->hitTest(where, buttons))
            continue;
        if (view->onWheel(where, axis, distance, buttons))
            return true;
    }
    return false;
}

int32_t CFrame::onKeyDown(VstKeyCode& keyCode)
{
    int32_t result = -1;
    if (CView* view = focusView) {
        const SharedPointerScope<CView> keep(view);
        result = view->onKeyDown(keyCode);
    }
    // A Tab the focus view did not take moves the focus, backwards with Shift, and counts as taken
    // even when no view can take the focus.
    if (result == -1 && keyCode.virt == VKEY_TAB) {
        advanceNextFocusView(focusView, (keyCode.modifier & MODIFIER_SHIFT) != 0);
        result = 1;
    }
    return result;
}

int32_t CFrame::onKeyUp(VstKeyCode& keyCode)
{
    // Key releases go only to the focus view; with no focus view the result is -1.
    if (CView* view = focusView) {
        const SharedPointerScope<CView> keep(view);
        return view->onKeyUp(keyCode);
    }
    return -1;
}

void CFrame::platformDrawRect(CDrawContext* context, const CRect& rect)
{
    drawRect(context, rect);
}

CMouseEventResult CFrame::platformOnMouseDown(CPoint& where, const CButtonState& buttons)
{
    // Keeps the frame alive for the whole dispatch, so a handler that drops the frame's other
    // references cannot destroy it in the middle of the call.
    const SharedPointerScope<CFrame> keep(this);
    // A press elsewhere ends the focus view's focus (a text edit reports) before it acts.
    if (focusView && !focusView->getMouseableArea().pointInside(where))
        setFocusView(nullptr);
    return onMouseDown(where, buttons);
}

CMouseEventResult CFrame::platformOnMouseMoved(CPoint& where, const CButtonState& buttons)
{
    const SharedPointerScope<CFrame> keep(this);
    return onMouseMoved(where, buttons);
}

CMouseEventResult CFrame::platformOnMouseUp(CPoint& where, const CButtonState& buttons)
{
    const SharedPointerScope<CFrame> keep(this);
    return onMouseUp(where, buttons);
}

CMouseEventResult CFrame::platformOnMouseExited(CPoint& where, const CButtonState& buttons)
{
    const SharedPointerScope<CFrame> keep(this);
    return onMouseExited(where, buttons);
}

bool CFrame::platformOnMouseWheel(const CPoint& where, const CMouseWheelAxis& axis, const float& distance,
                                  const CButtonState& buttons)
{
    const SharedPointerScope<CFrame> keep(this);
    return onWheel(where, axis, distance, buttons);
}

bool CFrame::platformOnKeyDown(VstKeyCode& key)
{
    const SharedPointerScope<CFrame> keep(this);
    // The host gets true when a view took the key or Tab moved the focus.
    return onKeyDown(key) != -1;
}

bool CFrame::platformOnKeyUp(VstKeyCode& key)
{
    const SharedPointerScope<CFrame> keep(this);
    return onKeyUp(key) != -1;
}
