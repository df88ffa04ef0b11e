/*
 * Keeps exactly one edit bracket open during a drag. startDrag makes this bar the target. Each
 * move onto a bar of the same class and group closes the old target's bracket and opens the new
 * one. Releasing the button or leaving the frame closes the last bracket. editTarget is shared
 * across these calls and holds a reference on any other bar it names, released when the target
 * changes.
 */
#include "painting_bar_knob.h"

#include <typeinfo>

#include "gui/core/cframe.h"
#include "hover_protocol.h"

CPaintingBarKnob::CPaintingBarKnob(const CRect& rect, CNewControlListener* owner, int32_t controlTag,
                                   int32_t frames, int32_t frameHeight, CBitmap* strip, const CPoint& stripOffset,
                                   Axis barAxis, int32_t length, const CRect& group)
    : CNewKnob(rect, owner, controlTag, frames, frameHeight, strip, stripOffset, barAxis, length), groupRect(group)
{
}

CPaintingBarKnob::~CPaintingBarKnob()
{
    setEditTarget(nullptr);
}

void CPaintingBarKnob::setEditTarget(CControl* target)
{
    if (target == editTarget)
        return;
    // No reference is taken on this bar itself, so a bar never keeps itself alive.
    if (target && target != this)
        target->remember();
    // The new target's reference is taken before the old target's is released.
    CControl* old = editTarget;
    editTarget = target;
    if (old && old != this)
        old->forget();
}

void CPaintingBarKnob::startDrag(const CButtonState& buttons)
{
    CNewKnob::startDrag(buttons);
    setEditTarget(this);
}

CPaintingBarKnob* CPaintingBarKnob::paintableBar(CView* found) const
{
    auto* bar = dynamic_cast<CPaintingBarKnob*>(found);
    // The exact dynamic type and the group rectangle must both match, so a bar of a derived class
    // or of another group is not painted.
    if (!bar || typeid(*bar) != typeid(*this) || bar->groupRect != groupRect)
        return nullptr;
    return bar;
}

CMouseEventResult CPaintingBarKnob::onMouseMoved(CPoint& where, const CButtonState& buttons)
{
    // A move the knob does not take is still answered as handled, with no idle work.
    if (!takesMove(where, buttons))
        return kMouseEventHandled;
    const float pointed = pointerValue(where, buttons);
    if (where.isInside(groupRect)) {
        CView* found = getFrame() ? getFrame()->getViewAt(where) : nullptr;
        // A point inside the group with no view under it leaves the move unhandled and skips the
        // idle work.
        if (!found)
            return kMouseEventNotHandled;
        if (CPaintingBarKnob* target = paintableBar(found))
            paint(*target, pointed);
    }
    doIdleStuff();
    return kMouseEventHandled;
}

void CPaintingBarKnob::paint(CPaintingBarKnob& target, float newValue)
{
    // The editor's idle work below may take the target out of the frame.
    const SharedPointerScope<CControl> keep(&target);
    reportPaintedHover(*this, target);
    // Brackets switch only when the pointer reaches a different bar; moves within one bar keep its
    // bracket open.
    if (&target != editTarget) {
        if (editTarget)
            editTarget->endEdit();
        // The idle work runs between closing the old bracket and opening the new one.
        doIdleStuff();
        setEditTarget(&target);
        target.beginEdit();
    }
    target.setValue(newValue);
    // Every painting move is reported, changed or not.
    if (listener)
        listener->valueChanged(&target);
    if (target.isDirty())
        target.invalid();
}

CMouseEventResult CPaintingBarKnob::onMouseUp(CPoint&, const CButtonState&)
{
    if (editTarget)
        editTarget->endEdit();
    setEditTarget(nullptr);
    doIdleStuff();
    return kMouseEventHandled;
}

void CPaintingBarKnob::removed(CFrame* parent)
{
    // Unlike onMouseUp, this ends only another bar's bracket, never this bar's own.
    if (editTarget && editTarget != this)
        editTarget->endEdit();
    setEditTarget(nullptr);
    CNewKnob::removed(parent);
}

bool CPaintingBarKnob::onWheel(const CPoint& where, const float& distance, const CButtonState& buttons)
{
    const bool taken = CKnob::onWheel(where, distance, buttons);
    // A redraw happens only when the event was taken and the bar changed.
    if (taken && isDirty())
        invalid();
    return taken;
}
