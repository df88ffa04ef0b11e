/*
 * A text label that owns a private copy of its font, so it can switch between a normal face and an
 * underlined face without affecting views that share the original font. setLinkText and
 * setPlainText change the face, the colour, the text and the isLink flag together. onMouseDown
 * reports only for a left double click within hitRect's horizontal span while isLink is set. Other
 * left presses that have a listener are handled without a report.
 */
#include "hint_label.h"

#include "gui/core/cbutton_state.h"
#include "gui/image/cdraw_context.h"
#include "gui/image/cfont_desc.h"

CZeqHitHintLabel2::CZeqHitHintLabel2(const CRect& rect, CControlListener* owner, int32_t controlTag,
                                     const CRect& band, const char* initialText, CBitmap* bitmap,
                                     int32_t labelStyle)
    : CTextLabel(rect, initialText, bitmap, labelStyle), hitRect(band)
{
    setListener(owner);
    setTag(controlTag);
    // Calls this class's own override, which replaces the inherited font with a copy, so the style
    // set two lines down changes only this label.
    setFont(fontID);
    // The colour is assigned directly rather than through setFontColor, so construction asks for
    // no redraw; setDirty(false) below clears anything the base marked.
    fontColor = CColor{255, 255, 255, 180};
    fontID->setStyle(kNormalFace);
    setDirty(false);
}

CZeqHitHintLabel2::CZeqHitHintLabel2(const CZeqHitHintLabel2& other)
    : CTextLabel(other), hitRect(other.hitRect), isLink(other.isLink)
{
    setFont(fontID);
}

void CZeqHitHintLabel2::setFont(CFontDesc* font)
{
    // A null font is ignored and the current one stays.
    if (!font)
        return;
    auto* own = new CFontDesc(*font);
    CTextLabel::setFont(own);
    // Drops this function's own reference once the label holds the copy, so the copy lives exactly
    // as long as the label keeps it.
    own->forget();
}

void CZeqHitHintLabel2::draw(CDrawContext* context)
{
    drawBack(context);
    context->setDrawMode(kAntiAliasing);
    drawText(context, getText());
    setDirty(false);
}

CMouseEventResult CZeqHitHintLabel2::onMouseDown(CPoint& where, const CButtonState& buttons)
{
    beginEdit();
    // A press from another button, or one with nobody to tell, closes the just-opened bracket and
    // passes the event on.
    if (!(buttons & kLButton) || !listener) {
        endEdit();
        return kMouseEventNotHandled;
    }
    const bool linkDoubleClick = (buttons & kDoubleClick) && isLink && hitRect.getWidth() > 0;
    // The bounds are strict and y is not checked: with hitRect.left 10 and right 50, x = 10 misses
    // and x = 11 hits at any height.
    if (linkDoubleClick && where.x > hitRect.left && where.x < hitRect.right) {
        // The value is set before the report so the listener reads 1.0 from the control.
        value = 1.0f;
        listener->valueChanged(this);
    }
    endEdit();
    return kMouseEventHandled;
}

void CZeqHitHintLabel2::setFontColor(CColor color)
{
    if (color == fontColor)
        return;
    CTextLabel::setFontColor(color);
}

void CZeqHitHintLabel2::setLinkText(const char* newText, CColor color)
{
    setFontColor(color);
    // The style alone asks for no redraw: it shows with the next one, which the link's own text
    // or colour normally brings.
    fontID->setStyle(kUnderlineFace);
    setText(newText);
    isLink = true;
}

void CZeqHitHintLabel2::setPlainText(const char* newText, CColor color)
{
    setFontColor(color);
    fontID->setStyle(kNormalFace);
    setText(newText);
    isLink = false;
}
