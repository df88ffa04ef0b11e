/*
 * Stores the label's text with a flag, so that null and empty text stay distinct, and draws the
 * background and then the text.
 */
#include "ctext_label.h"

CTextLabel::CTextLabel(const CRect& rect, const char* initialText, CBitmap* bitmap, int32_t labelStyle)
    : CParamDisplay(rect, bitmap, labelStyle)
{
    setText(initialText);
    // setText above marks the label dirty, so this line makes a new label start clean.
    setDirty(false);
}

void CTextLabel::setText(const char* newText)
{
    if (!newText && !hasText)
        return;
    if (newText && hasText && text == newText)
        return;
    hasText = newText != nullptr;
    text = newText ? newText : "";
    setDirty(true);
}

void CTextLabel::draw(CDrawContext* context)
{
    drawBack(context);
    drawText(context, getText());
    setDirty(false);
}
