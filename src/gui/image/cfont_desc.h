// A font by face name, pixel size and style. Every face draws with the kit's one embedded
// sans-serif face; the underline style adds a rule under the text.
#pragma once

#include <string>

#include "cbase_object.h"

enum CTxtFace : int32_t {
    kNormalFace = 0,
    kBoldFace = 1 << 1,
    kItalicFace = 1 << 2,
    kUnderlineFace = 1 << 3,
};

class CFontDesc : public CBaseObject {
public:
    CFontDesc(const char* name = "", double size = 0, int32_t style = kNormalFace)
        : fontName(name ? name : ""), fontSize(size), fontStyle(style)
    {
    }

    const char* getName() const { return fontName.c_str(); }
    void setName(const char* name) { fontName = name ? name : ""; }
    double getSize() const { return fontSize; }
    void setSize(double size) { fontSize = size; }
    int32_t getStyle() const { return fontStyle; }
    void setStyle(int32_t style) { fontStyle = style; }

    CLASS_METHODS(CFontDesc, CBaseObject)

private:
    std::string fontName;
    double fontSize;
    int32_t fontStyle;
};

// The kit's shared fonts, alive for the whole process.
extern CFontDesc* const kSystemFont;
extern CFontDesc* const kNormalFontVeryBig;
extern CFontDesc* const kNormalFontBig;
extern CFontDesc* const kNormalFont;
extern CFontDesc* const kNormalFontSmall;
extern CFontDesc* const kNormalFontSmaller;
extern CFontDesc* const kNormalFontVerySmall;
