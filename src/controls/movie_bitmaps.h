// The display strips: one frame of a vertical strip chosen by the value. They live together
// because the button is the same strip that also reports a click.
#pragma once

#include "cnew_control_listener.h"
#include "gui/controls/cmovie_bitmap.h"

// Shows and hovers; presses are not its business.
class CNewMovieBitmap : public CMovieBitmap {
public:
    CNewMovieBitmap(const CRect& size, CNewControlListener* listener, int32_t tag, int32_t subPixmaps,
                    CCoord heightOfOneImage, CBitmap* background, const CPoint& offset);

    CMouseEventResult onMouseEntered(CPoint& where, const CButtonState& buttons) override;
    CMouseEventResult onMouseExited(CPoint& where, const CButtonState& buttons) override;
    // Shows a value from the effect; never reports it back.
    virtual void updateValue(float newValue);
};

// A strip that also acts as a button: a left press reports 0.0 inside one bracket; the editor
// acts on the report and sets the frame to show again through updateValue.
class CMovieBitmapButton : public CMovieBitmap {
public:
    CMovieBitmapButton(const CRect& size, CNewControlListener* listener, int32_t tag, int32_t subPixmaps,
                       int32_t heightOfOneImage, CBitmap* background, const CPoint& offset);

    CMouseEventResult onMouseDown(CPoint& where, const CButtonState& buttons) override;
    CMouseEventResult onMouseEntered(CPoint& where, const CButtonState& buttons) override;
    CMouseEventResult onMouseExited(CPoint& where, const CButtonState& buttons) override;
    // Shows a value from the effect; never reports it back.
    virtual void updateValue(float newValue);
};
