/*
 * Renders two character lines from bitmap glyph strips, where each byte below 128 picks the frame
 * of that index in a vertical strip. The big line keeps a coded buffer of 23 bytes: characters at
 * even offsets and separator codes at odd ones. It is built from plain or pre-coded text and
 * marked dirty only when it changes. The small line keeps 35 plain characters. Each line holds a
 * reference on its strips from construction or copy until destruction, and each draw goes through
 * one offscreen made and released within that draw.
 */
#include "text_lines.h"

#include <algorithm>
#include <cmath>

#include "gui/image/cbitmap.h"
#include "gui/image/coffscreen_context.h"

namespace {

// code() turns anything outside 0..127 into -1, and such cells draw nothing.
constexpr int kGlyphs = 128;
constexpr CCoord kBigCellPitch = 18;
constexpr CCoord kBigSeparatorX = 12;
constexpr CCoord kSmallCellPitch = 6;
constexpr int32_t kSmallGlyphHeight = 7;

void rememberStrip(CBitmap* bitmap)
{
    if (bitmap)
        bitmap->remember();
}

void forgetStrip(CBitmap* bitmap)
{
    if (bitmap)
        bitmap->forget();
}

// Frame `index` of a vertical strip of frames `height` high, drawn at x only when it lies wholly
// inside the strip: a short strip or a code beyond the strip shows nothing instead of reading
// outside the picture.
void drawFrame(CDrawContext& context, CBitmap& strip, int index, int32_t height, CCoord x)
{
    // Example: frame 5 with height 20 starts at 100 and needs a strip at least 120 high.
    const CCoord top = static_cast<CCoord>(index) * height;
    if (height <= 0 || top + height > strip.getHeight())
        return;
    strip.draw(&context, CRect(x, 0, x + strip.getWidth(), height), CPoint(0, top));
}

// Builds the whole line in an offscreen of the view's size and copies it in one operation. Without
// an offscreen nothing is drawn and the view stays dirty, so the next idle tries again.
template <class Paint>
void drawThroughOffscreen(CControl& view, CDrawContext* context, Paint paint)
{
    const CRect& size = view.getViewSize();
    COffscreenContext* offscreen = COffscreenContext::create(view.getFrame(), size.getWidth(), size.getHeight());
    if (!offscreen)
        return;
    offscreen->beginDraw();
    offscreen->setDrawMode(kAntiAliasing);
    paint(*offscreen);
    offscreen->endDraw();
    offscreen->copyFrom(context, size);
    offscreen->forget();
    view.setDirty(false);
}

// A null text is the empty text.
const char* orEmpty(const char* string)
{
    return string ? string : "";
}

int code(char c)
{
    // Going through unsigned char keeps bytes with the top bit set from turning negative; they
    // become 128..255 and are rejected.
    const int unsignedCode = static_cast<unsigned char>(c);
    return unsignedCode < kGlyphs ? unsignedCode : -1;
}

}  // namespace

CBigText_2::CBigText_2(const CRect& rect, CNewControlListener* owner, int32_t controlTag, CBitmap* bitmap,
                       CBitmap* glyphs, CBitmap* separators)
    : CControl(rect, owner, controlTag, bitmap),
      glyphStrip(glyphs),
      separatorStrip(separators),
      cellHeight(bitmap ? static_cast<int32_t>(std::floor(bitmap->getHeight())) : 0)
{
    rememberStrip(glyphStrip);
    rememberStrip(separatorStrip);
}

CBigText_2::CBigText_2(const CBigText_2& other)
    : CControl(other),
      glyphStrip(other.glyphStrip),
      separatorStrip(other.separatorStrip),
      cellHeight(other.cellHeight),
      text(other.text),
      lastText(other.lastText)
{
    rememberStrip(glyphStrip);
    rememberStrip(separatorStrip);
}

CBigText_2::~CBigText_2()
{
    forgetStrip(glyphStrip);
    forgetStrip(separatorStrip);
}

void CBigText_2::updateValue(float) {}

void CBigText_2::setDisplayText(const char* string)
{
    WorkLine work;
    work.fill(' ');
    int placed = 0;
    // placed may reach 12, one past the last cell. A separator right after the twelfth character
    // then lands at work[23] and a thirteenth character at work[24], and store keeps neither.
    for (const char* c = orEmpty(string); *c && placed <= kCells; ++c) {
        char separator = 0;
        switch (*c) {
        case '.': separator = 3; break;
        case ':': separator = 2; break;
        case ';': separator = 4; break;
        default: work[2 * placed++] = *c; continue;
        }
        // A separator before any character is dropped, and two in a row overwrite each other.
        // Example: "1.5" gives '1', 3, '5'. Gaps keep the space filler, which draw treats as no
        // separator.
        if (placed > 0)
            work[2 * placed - 1] = separator;
    }
    store(work);
}

void CBigText_2::setCodedText(const char* string)
{
    WorkLine work;
    work.fill(' ');
    const char* c = orEmpty(string);
    // Even bytes are copied as they are; each odd byte is translated, any other character becoming
    // code 1. Input past 23 bytes is dropped, and shorter input leaves spaces.
    for (size_t i = 0; i < kLineBytes && *c; ++i, ++c) {
        if (i % 2 == 0) {
            work[i] = *c;
            continue;
        }
        switch (*c) {
        case '.': work[i] = 3; break;
        case ':': work[i] = 2; break;
        case ';': work[i] = 4; break;
        default: work[i] = 1; break;
        }
    }
    store(work);
}

void CBigText_2::store(const WorkLine& work)
{
    // text has one byte more than the line, kept 0, so getText returns a terminated string.
    std::copy_n(work.begin(), kLineBytes, text.begin());
    text[kLineBytes] = 0;
    // Comparing against the last stored line means setting the same text again causes no redraw.
    if (std::equal(lastText.begin(), lastText.end(), text.begin()))
        return;
    std::copy_n(text.begin(), kLineBytes, lastText.begin());
    setDirty(true);
}

void CBigText_2::draw(CDrawContext* context)
{
    drawThroughOffscreen(*this, context, [&](CDrawContext& offscreen) {
        const CRect& size = getViewSize();
        if (background)
            background->draw(&offscreen, CRect(0, 0, size.getWidth(), size.getHeight()), CPoint());
        if (!glyphStrip || !separatorStrip)
            return;
        for (int k = 0; k < kCells; ++k) {
            const CCoord x = kBigCellPitch * k;
            const char c = text[2 * k];
            // A 0 byte ends the line; the text starts all zeros, so nothing is drawn before the
            // first store.
            if (c == 0)
                break;
            if (code(c) >= 0)
                drawFrame(offscreen, *glyphStrip, code(c), cellHeight, x);
            // The twelfth cell has no separator after it; text[23] is the terminator.
            if (k == kCells - 1)
                break;
            const char s = text[2 * k + 1];
            if (s == 0)
                break;
            // Codes 1..4 pick separator frames 0..3, drawn 12 px into the cell; the space filler
            // and any other byte draw no separator.
            if (s >= 1 && s <= 4)
                drawFrame(offscreen, *separatorStrip, s - 1, cellHeight, x + kBigSeparatorX);
        }
    });
}

CSmallText_2::CSmallText_2(const CRect& rect, CNewControlListener* owner, int32_t controlTag, CBitmap* glyphs)
    : CControl(rect, owner, controlTag), glyphStrip(glyphs)
{
    rememberStrip(glyphStrip);
}

CSmallText_2::CSmallText_2(const CSmallText_2& other)
    : CControl(other), glyphStrip(other.glyphStrip), text(other.text)
{
    rememberStrip(glyphStrip);
}

CSmallText_2::~CSmallText_2()
{
    forgetStrip(glyphStrip);
}

void CSmallText_2::setDisplayText(const char* string)
{
    std::array<char, kCells + 1> line;
    line.fill(' ');
    const char* c = orEmpty(string);
    // Longer text is cut at 35 characters and shorter text is padded with spaces, so the
    // comparison always sees a full line.
    for (size_t i = 0; i < kCells && *c; ++i, ++c)
        line[i] = *c;
    line[kCells] = 0;
    if (line == text)
        return;
    text = line;
    setDirty(true);
}

void CSmallText_2::draw(CDrawContext* context)
{
    drawThroughOffscreen(*this, context, [&](CDrawContext& offscreen) {
        if (!glyphStrip)
            return;
        // Stops at the first 0, which only the initial all-zero text holds.
        for (size_t i = 0; i < kCells && text[i] != 0; ++i) {
            const CCoord x = kSmallCellPitch * static_cast<CCoord>(i);
            if (code(text[i]) >= 0)
                drawFrame(offscreen, *glyphStrip, code(text[i]), kSmallGlyphHeight, x);
        }
    });
}
