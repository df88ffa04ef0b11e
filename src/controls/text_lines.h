// The two lines of the central character display, drawn from bitmap glyph strips indexed by
// character code. They live together because they share the glyph indexing and the offscreen
// draw; neither takes the mouse, the wheel or hover.
#pragma once

#include <array>

#include "cnew_control_listener.h"
#include "gui/core/ccontrol.h"

// Twelve cells with a separator of lit or unlit dots between neighbours.
class CBigText_2 : public CControl {
public:
    // The background's height is the cell height; the strips are referenced, not owned.
    CBigText_2(const CRect& size, CNewControlListener* listener, int32_t tag, CBitmap* background,
               CBitmap* glyphStrip, CBitmap* separatorStrip);
    CBigText_2(const CBigText_2& other);
    ~CBigText_2() override;
    CBigText_2& operator=(const CBigText_2&) = delete;

    void draw(CDrawContext* context) override;
    // The line shows texts only; a value has nothing to show.
    virtual void updateValue(float value);

    // Plain text: a period, colon or semicolon lights the separator after the last character.
    void setDisplayText(const char* string);
    // Text already laid out as character, separator, character, ...
    void setCodedText(const char* string);
    // The coded line: characters at even positions, separator codes at odd ones.
    const char* getText() const { return text.data(); }

    CLASS_METHODS(CBigText_2, CControl)

private:
    static constexpr int kCells = 12;
    static constexpr size_t kLineBytes = 2 * kCells - 1;
    // Two bytes beyond the line: a 13th character and a separator after the 12th land there.
    using WorkLine = std::array<char, kLineBytes + 2>;
    void store(const WorkLine& work);

    CBitmap* glyphStrip;
    CBitmap* separatorStrip;
    int32_t cellHeight;
    std::array<char, kLineBytes + 1> text{};
    std::array<char, kLineBytes> lastText{};
};

// Thirty-five cells without separators and without a background.
class CSmallText_2 : public CControl {
public:
    CSmallText_2(const CRect& size, CNewControlListener* listener, int32_t tag, CBitmap* glyphStrip);
    CSmallText_2(const CSmallText_2& other);
    ~CSmallText_2() override;
    CSmallText_2& operator=(const CSmallText_2&) = delete;

    void draw(CDrawContext* context) override;
    // Every character is shown as it is, the period, colon and semicolon included.
    void setDisplayText(const char* string);
    const char* getText() const { return text.data(); }

    CLASS_METHODS(CSmallText_2, CControl)

private:
    static constexpr size_t kCells = 35;

    CBitmap* glyphStrip;
    std::array<char, kCells + 1> text{};
};
