/*
 * Draws a value as text. valueToText formats it through the user callback or as "%2.2f". drawBack
 * paints the bitmap or a filled and optionally framed rectangle. drawText paints an optional
 * one-pixel shadow and then the text. The font is reference-counted, and each display holds one
 * reference. The setters here mark the display dirty so it redraws; setFont skips a null or
 * unchanged font.
 */
#include "cparam_display.h"

#include <cstdio>

#include "gui/image/cbitmap.h"
#include "gui/image/cdraw_context.h"
#include "gui/image/cfont_desc.h"

CParamDisplay::CParamDisplay(const CRect& rect, CBitmap* bitmap, int32_t displayStyle)
    : CControl(rect, nullptr, -1, bitmap), fontID(kNormalFont), style(displayStyle)
{
    // Takes a reference on the default font, matched by forget in the destructor.
    fontID->remember();
}

CParamDisplay::CParamDisplay(const CParamDisplay& other)
    : CControl(other),
      fontID(other.fontID),
      fontColor(other.fontColor),
      backColor(other.backColor),
      frameColor(other.frameColor),
      shadowColor(other.shadowColor),
      horiTxtAlign(other.horiTxtAlign),
      style(other.style),
      textTransparencyEnabled(other.textTransparencyEnabled),
      antialias(other.antialias),
      backOffset(other.backOffset),
      valueToString(other.valueToString),
      valueToStringUserData(other.valueToStringUserData)
{
    fontID->remember();
}

CParamDisplay::~CParamDisplay()
{
    fontID->forget();
}

void CParamDisplay::valueToText(float displayed, char* text) const
{
    // The text stays empty if the callback writes nothing. The buffer must hold 256 bytes, the
    // size snprintf is given; for example 3.14159 becomes "3.14".
    text[0] = 0;
    if (valueToString)
        valueToString(displayed, text, valueToStringUserData);
    else
        std::snprintf(text, 256, "%2.2f", displayed);
}

void CParamDisplay::draw(CDrawContext* context)
{
    char text[256];
    valueToText(value, text);
    drawBack(context);
    drawText(context, text);
    setDirty(false);
}

void CParamDisplay::drawBack(CDrawContext* context, CBitmap* newBack)
{
    // A replacement bitmap comes first, then the own background, then the back colour. A
    // transparent display with no bitmap draws no background.
    if (newBack) {
        newBack->draw(context, size, backOffset);
    } else if (background) {
        background->draw(context, size, backOffset);
    } else if (!textTransparencyEnabled) {
        context->setFillColor(backColor);
        context->drawRect(size, kDrawFilled);
        if (!(style & kNoFrame)) {
            context->setLineWidth(1);
            context->setFrameColor(frameColor);
            context->drawRect(size, kDrawStroked);
        }
    }
}

void CParamDisplay::drawText(CDrawContext* context, const char* text)
{
    // No text is drawn with kNoTextStyle or for a null or empty string.
    if ((style & kNoTextStyle) || !text || !*text)
        return;
    context->setFont(fontID);
    if (style & kShadowText) {
        // The shadow is drawn one pixel right and down, before the main text, so the text lands on
        // top.
        CRect shadowRect = size;
        shadowRect.offset(1, 1);
        context->setFontColor(shadowColor);
        context->drawString(text, shadowRect, horiTxtAlign, antialias);
    }
    context->setFontColor(fontColor);
    context->drawString(text, size, horiTxtAlign, antialias);
}

void CParamDisplay::setFont(CFontDesc* font)
{
    // The new font is retained before the old one is released, and a display never holds a null
    // font.
    if (!font || font == fontID)
        return;
    font->remember();
    fontID->forget();
    fontID = font;
    setDirty(true);
}

void CParamDisplay::setFontColor(CColor color)
{
    fontColor = color;
    setDirty(true);
}

void CParamDisplay::setBackColor(CColor color)
{
    backColor = color;
    setDirty(true);
}

void CParamDisplay::setFrameColor(CColor color)
{
    frameColor = color;
    setDirty(true);
}

void CParamDisplay::setShadowColor(CColor color)
{
    shadowColor = color;
    setDirty(true);
}

void CParamDisplay::setHoriAlign(CHoriTxtAlign align)
{
    horiTxtAlign = align;
    setDirty(true);
}

void CParamDisplay::setStyle(int32_t newStyle)
{
    style = newStyle;
    setDirty(true);
}

void CParamDisplay::setTextTransparency(bool state)
{
    textTransparencyEnabled = state;
    // The base class's transparency is set too, so both flags stay in step.
    CControl::setTransparency(state);
    setDirty(true);
}

void CParamDisplay::setValueToStringProc(CParamDisplayValueToStringProc proc, void* userData)
{
    valueToString = proc;
    valueToStringUserData = userData;
    setDirty(true);
}
