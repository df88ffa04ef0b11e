// The preset strip's one-line hint, which in its place can show an underlined link: a double
// click inside a fixed horizontal band reports 1.0 while the link is shown.
#pragma once

#include "gui/controls/ctext_label.h"

class CZeqHitHintLabel2 : public CTextLabel {
public:
    CZeqHitHintLabel2(const CRect& size, CControlListener* listener, int32_t tag, const CRect& hitRect,
                      const char* text, CBitmap* background, int32_t style);
    // A copy also takes a font description of its own: its underline must not reach the label
    // it was copied from.
    CZeqHitHintLabel2(const CZeqHitHintLabel2& other);

    void draw(CDrawContext* context) override;
    CMouseEventResult onMouseDown(CPoint& where, const CButtonState& buttons) override;
    // Marks the label dirty only when a component of the colour changes.
    void setFontColor(CColor color) override;
    // Keeps a copy: the link's underline must not reach other views drawing with the same font.
    void setFont(CFontDesc* font) override;

    // Each marks the label dirty for a new text or colour, not for the style alone.
    virtual void setLinkText(const char* text, CColor color);
    virtual void setPlainText(const char* text, CColor color);
    virtual CRect getHitRect() const { return hitRect; }

    CLASS_METHODS(CZeqHitHintLabel2, CTextLabel)

private:
    CRect hitRect;
    bool isLink = false;
};
