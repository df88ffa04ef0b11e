// Shared behaviour of the vertical and horizontal switches: a left press opens the bracket,
// exactly Left+Ctrl restores the default, otherwise the zone under the pointer picks the
// position while the button is held; the strip frame of the position is drawn.
#pragma once

#include "gui/core/ccontrol.h"
#include "imulti_bitmap_control.h"

class CSwitchBase : public CControl, public IMultiBitmapControl {
public:
    CSwitchBase(const CRect& size, CControlListener* listener, int32_t tag, int32_t subPixmaps,
                CCoord heightOfOneImage, int32_t iMaxPositions, CBitmap* background, const CPoint& offset);

    void draw(CDrawContext* context) override;
    CMouseEventResult onMouseDown(CPoint& where, const CButtonState& buttons) override;
    CMouseEventResult onMouseMoved(CPoint& where, const CButtonState& buttons) override;
    CMouseEventResult onMouseUp(CPoint& where, const CButtonState& buttons) override;

    int32_t getMaxPositions() const { return iMaxPositions; }

protected:
    // The zone under the pointer, counted from 0 and held to the strip's frames.
    virtual int32_t zoneAt(const CPoint& where) const = 0;

    CPoint offset;
    int32_t iMaxPositions;
};

class CVerticalSwitch : public CSwitchBase {
public:
    using CSwitchBase::CSwitchBase;
    CLASS_METHODS(CVerticalSwitch, CControl)

protected:
    int32_t zoneAt(const CPoint& where) const override;
};

class CHorizontalSwitch : public CSwitchBase {
public:
    using CSwitchBase::CSwitchBase;
    CLASS_METHODS(CHorizontalSwitch, CControl)

protected:
    int32_t zoneAt(const CPoint& where) const override;
};
