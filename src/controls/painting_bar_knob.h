// A bar that belongs to a group of bars: a drag "paints" the value of the pointer's position into
// whichever bar of the group lies under the pointer, each painted bar inside its own edit
// bracket, opened when the pointer reaches it and closed when it moves on or the button is
// released. Only bars of the same class and group are painted; anything else the frame finds under
// the pointer (a picture, an open list over the group) counts as outside the group.
#pragma once

#include "bar_knob_base.h"

class CPaintingBarKnob : public CNewKnob {
public:
    ~CPaintingBarKnob() override;
    CPaintingBarKnob(const CPaintingBarKnob&) = delete;

    CMouseEventResult onMouseMoved(CPoint& where, const CButtonState& buttons) override;
    CMouseEventResult onMouseUp(CPoint& where, const CButtonState& buttons) override;
    // The kit's knob wheel, then a redraw of a changed bar.
    bool onWheel(const CPoint& where, const float& distance, const CButtonState& buttons) override;
    using CKnob::onWheel;

    const CRect& getGroupRect() const { return groupRect; }
    // A drag cut short by leaving the frame (the window closing) ends the painted bar's edit too.
    void removed(CFrame* parent) override;

protected:
    CPaintingBarKnob(const CRect& size, CNewControlListener* listener, int32_t tag, int32_t subPixmaps,
                     int32_t heightOfOneImage, CBitmap* background, const CPoint& offset, Axis axis,
                     int32_t barLength, const CRect& groupRect);

    void startDrag(const CButtonState& buttons) override;

    CRect groupRect;
    // The bar whose edit bracket is open during a drag, starting with this one.
    CControl* editTarget = nullptr;

private:
    // The view under the pointer when it is a bar this drag may paint, else null.
    CPaintingBarKnob* paintableBar(CView* found) const;
    void paint(CPaintingBarKnob& target, float newValue);
    // Another bar is held by a reference while its bracket is open, so it outlives a removal
    // from the frame; this bar holds none on itself.
    void setEditTarget(CControl* target);
};
