// Shows a value as text over a background: the background bitmap (from backOffset), or a
// filled back colour with a frame unless transparent; then the text in the font colour.
#pragma once

#include "gui/core/ccontrol.h"
#include "gui/core/iplatform_text_edit.h"
#include "gui/image/ccolor.h"

// Only a pointer to the font is held, so a declaration is enough here.
class CFontDesc;

using CParamDisplayValueToStringProc = void (*)(float value, char* utf8String, void* userData);

// Style bits are combined with OR in the style value. COptionMenu reads kPopupStyle to choose
// where its list opens.
enum CParamDisplayStyle : int32_t {
    kShadowText = 1 << 2,
    kNoTextStyle = 1 << 9,
    kNoFrame = 1 << 10,
    kPopupStyle = 1 << 11,
    kCheckStyle = 1 << 12,
};

class CParamDisplay : public CControl {
public:
    // Builds the display with no listener and tag -1; subclasses that need them set both
    // afterwards.
    CParamDisplay(const CRect& size, CBitmap* background = nullptr, int32_t style = 0);
    CParamDisplay(const CParamDisplay& other);
    ~CParamDisplay() override;

    void draw(CDrawContext* context) override;

    // Ignores null and the current font; otherwise it retains the new font and releases the old
    // one.
    virtual void setFont(CFontDesc* font);
    CFontDesc* getFont() const { return fontID; }
    virtual void setFontColor(CColor color);
    CColor getFontColor() const { return fontColor; }
    virtual void setBackColor(CColor color);
    CColor getBackColor() const { return backColor; }
    virtual void setFrameColor(CColor color);
    CColor getFrameColor() const { return frameColor; }
    virtual void setShadowColor(CColor color);
    CColor getShadowColor() const { return shadowColor; }
    virtual void setHoriAlign(CHoriTxtAlign align);
    CHoriTxtAlign getHoriAlign() const { return horiTxtAlign; }
    virtual void setStyle(int32_t newStyle);
    int32_t getStyle() const { return style; }
    virtual void setTextTransparency(bool state);
    bool getTextTransparency() const { return textTransparencyEnabled; }
    // Routed through setTextTransparency, so the display's own flag and the control's stay equal.
    void setTransparency(bool state) override { setTextTransparency(state); }
    // Unlike the colour setters, setBackOffset and setAntialias do not mark the display dirty.
    virtual void setBackOffset(const CPoint& offset) { backOffset = offset; }
    const CPoint& getBackOffset() const { return backOffset; }
    virtual void setAntialias(bool state) { antialias = state; }
    bool getAntialias() const { return antialias; }
    // userData is passed back unchanged on each call of the procedure.
    void setValueToStringProc(CParamDisplayValueToStringProc proc, void* userData = nullptr);
    bool hasValueToStringProc() const { return valueToString != nullptr; }

    CLASS_METHODS(CParamDisplay, CControl)

protected:
    // The background as the display draws it; a replacement bitmap is drawn in its place.
    virtual void drawBack(CDrawContext* context, CBitmap* newBack = nullptr);
    virtual void drawText(CDrawContext* context, const char* text);
    // text must have room for 256 bytes.
    void valueToText(float value, char* text) const;

    // The display holds one reference to this font for as long as it keeps it.
    CFontDesc* fontID;
    CColor fontColor = kWhiteCColor;
    CColor backColor = kBlackCColor;
    CColor frameColor = kBlackCColor;
    CColor shadowColor{64, 64, 64, 255};
    CHoriTxtAlign horiTxtAlign = kCenterText;
    int32_t style;
    // When true and no bitmap is set, neither the fill nor the frame is drawn.
    bool textTransparencyEnabled = false;
    bool antialias = true;
    CPoint backOffset;
    CParamDisplayValueToStringProc valueToString = nullptr;
    void* valueToStringUserData = nullptr;
};
