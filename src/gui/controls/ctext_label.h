// A display of a fixed text instead of the value.
#pragma once

#include <string>

#include "cparam_display.h"

class CTextLabel : public CParamDisplay {
public:
    CTextLabel(const CRect& size, const char* text = nullptr, CBitmap* background = nullptr, int32_t style = 0);

    // Stores a copy (none for null) and marks the label dirty when the text changes.
    virtual void setText(const char* text);
    // Null while the label has no text.
    const char* getText() const { return hasText ? text.c_str() : nullptr; }

    void draw(CDrawContext* context) override;

    CLASS_METHODS(CTextLabel, CParamDisplay)

protected:
    std::string text;
    bool hasText = false;
};
