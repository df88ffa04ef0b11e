/*
 * Maps the pointer to a zone of the bitmap strip and the zone to a value spread evenly over
 * min..max, then draws the strip frame for that value. The vertical and horizontal subclasses
 * differ only in zoneAt, and both pass the zone through holdZone. A left press opens an edit
 * bracket. A press handled by checkDefaultValue closes it at once; otherwise onMouseUp closes it.
 */
#include "cswitch_base.h"

#include <cmath>

#include "gui/image/cbitmap.h"

namespace {

// The zone counted in doubles, held to the strip's frames before it becomes an integer: a pointer
// far outside the switch (or NaN) picks the nearest end instead of an undefined conversion.
int32_t holdZone(double zone, int32_t frames)
{
    // Both NaN and any zone at or below zero give 0.
    if (!(zone > 0.0))
        return 0;
    // With 4 frames, zone 7.0 gives 3 and zone 2.0 gives 2.
    return zone >= frames - 1 ? frames - 1 : static_cast<int32_t>(zone);
}

}  // namespace

CSwitchBase::CSwitchBase(const CRect& rect, CControlListener* owner, int32_t controlTag, int32_t frames,
                         CCoord frameHeight, int32_t maxPositions, CBitmap* bitmap, const CPoint& bitmapOffset)
    : CControl(rect, owner, controlTag, bitmap), offset(bitmapOffset), iMaxPositions(maxPositions)
{
    heightOfOneImage = frameHeight;
    subPixmaps = frames;
}

void CSwitchBase::draw(CDrawContext* context)
{
    if (background) {
        CPoint where = offset;
        where.y += heightOfOneImage * frameForNormalized(getValueNormalized());
        background->draw(context, size, where);
    }
    setDirty(false);
}

CMouseEventResult CSwitchBase::onMouseDown(CPoint& where, const CButtonState& buttons)
{
    if (!(buttons & kLButton))
        return kMouseEventNotHandled;
    beginEdit();
    // When checkDefaultValue handles the press, the bracket closes at once and no drag follows.
    if (checkDefaultValue(buttons)) {
        endEdit();
        return kMouseDownEventHandledButDontNeedMovedOrUpEvents;
    }
    return onMouseMoved(where, buttons);
}

CMouseEventResult CSwitchBase::onMouseMoved(CPoint& where, const CButtonState& buttons)
{
    if (buttons & kLButton) {
        const int32_t frames = getNumSubPixmaps();
        // With 5 frames, zone 2 gives 0.5, which is 5 on a 0..10 range. One frame or none always
        // gives the minimum.
        const double normalized = frames > 1 ? static_cast<double>(zoneAt(where)) / (frames - 1) : 0.0;
        setValue(static_cast<float>(getMin() + normalized * getRange()));
        if (isDirty()) {
            valueChanged();
            invalid();
        }
    }
    return kMouseEventHandled;
}

CMouseEventResult CSwitchBase::onMouseUp(CPoint&, const CButtonState&)
{
    endEdit();
    return kMouseEventHandled;
}

int32_t CVerticalSwitch::zoneAt(const CPoint& where) const
{
    const int32_t frames = getNumSubPixmaps();
    if (frames <= 0 || heightOfOneImage <= 0)
        return 0;
    // A height of 100 over 4 frames gives 25 pixels per zone, so a pointer 60 pixels below the top
    // is zone 2.
    const double zoneHeight = heightOfOneImage / frames;
    return holdZone(std::floor((where.y - size.top) / zoneHeight), frames);
}

int32_t CHorizontalSwitch::zoneAt(const CPoint& where) const
{
    const int32_t frames = getNumSubPixmaps();
    // The bitmap's width is used when there is one, else the control's. A width of 120 over 3
    // frames gives 40 pixels per zone, so 85 pixels from the left is zone 2.
    const CCoord width = background ? background->getWidth() : size.getWidth();
    if (frames <= 0 || width <= 0)
        return 0;
    return holdZone(std::floor((where.x - size.left) / (width / frames)), frames);
}
