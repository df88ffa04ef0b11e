/*
 * Loads the embedded face once into a singleton, then measures and draws UTF-8 text with
 * stb_truetype. Text is decoded to code points, and each glyph's advance, plus kerning with the
 * next code point, moves a fractional pen. Drawing renders each glyph at its subpixel offset and
 * blends its coverage straight into the picture within the given pixel bounds. If the font data is
 * missing or fails to initialise, measurements return 0 and drawing does nothing.
 */
#include "font_rasterizer.h"

#include <algorithm>
#include <cmath>

#include "embedded_font.h"
#include "pixel_image.h"
#include "stb_truetype.h"

namespace {

const stbtt_fontinfo* info(const std::vector<unsigned char>& storage)
{
    return reinterpret_cast<const stbtt_fontinfo*>(storage.data());
}

}  // namespace

std::vector<uint32_t> decodeUtf8(std::string_view text)
{
    std::vector<uint32_t> out;
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // Length comes from the lead byte's high bits: 0xxxxxxx gives 1, 110xxxxx gives 2,
        // 1110xxxx gives 3, and 11110xxx gives 4. Continuation bytes and other leads give 0.
        int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
        // A bad lead, or a sequence cut off at the end, yields one replacement and consumes one
        // byte, so the loop always advances.
        if (length == 0 || i + length > text.size()) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        // Masks the lead to its payload bits, 5 bits for length 2. The two bytes C3 A9 give 0x03,
        // then (0x03 << 6) | 0x29 = 0xE9.
        uint32_t code = length == 1 ? lead : lead & (0x7F >> length);
        bool valid = true;
        for (int k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            valid = valid && (next & 0xC0) == 0x80;
            code = (code << 6) | (next & 0x3F);
        }
        out.push_back(valid ? code : 0xFFFD);
        // After a bad continuation byte, only the lead is consumed, and the next byte is read
        // again as a possible lead.
        i += valid ? length : 1;
    }
    return out;
}

const FontRasterizer& FontRasterizer::instance()
{
    static const FontRasterizer rasterizer;
    return rasterizer;
}

FontRasterizer::FontRasterizer() : fontInfo(sizeof(stbtt_fontinfo))
{
    const auto data = embeddedFontData();
    if (data.empty())
        return;
    auto* fi = reinterpret_cast<stbtt_fontinfo*>(fontInfo.data());
    ready = stbtt_InitFont(fi, data.data(), stbtt_GetFontOffsetForIndex(data.data(), 0)) != 0;
}

double FontRasterizer::ascent(double size) const
{
    if (!ready)
        return 0;
    int asc = 0, desc = 0, gap = 0;
    stbtt_GetFontVMetrics(info(fontInfo), &asc, &desc, &gap);
    // The scale maps the em square to size pixels. Descent below is negative in font units, so it
    // is negated to give a positive distance under the baseline.
    return asc * stbtt_ScaleForMappingEmToPixels(info(fontInfo), static_cast<float>(size));
}

double FontRasterizer::descent(double size) const
{
    if (!ready)
        return 0;
    int asc = 0, desc = 0, gap = 0;
    stbtt_GetFontVMetrics(info(fontInfo), &asc, &desc, &gap);
    return -desc * stbtt_ScaleForMappingEmToPixels(info(fontInfo), static_cast<float>(size));
}

double FontRasterizer::textWidth(std::string_view utf8, double size) const
{
    // Kerning is added only between neighbouring code points, never after the last one.
    if (!ready || size <= 0)
        return 0;
    const stbtt_fontinfo* fi = info(fontInfo);
    const float scale = stbtt_ScaleForMappingEmToPixels(fi, static_cast<float>(size));
    const std::vector<uint32_t> codes = decodeUtf8(utf8);
    double width = 0;
    for (size_t i = 0; i < codes.size(); ++i) {
        int advance = 0, bearing = 0;
        stbtt_GetCodepointHMetrics(fi, static_cast<int>(codes[i]), &advance, &bearing);
        width += advance * scale;
        if (i + 1 < codes.size())
            width += stbtt_GetCodepointKernAdvance(fi, static_cast<int>(codes[i]), static_cast<int>(codes[i + 1])) * scale;
    }
    return width;
}

void FontRasterizer::drawText(PixelImage& target, std::string_view utf8, double x, double baseline, double size,
                              const CColor& color, bool antialias, const int32_t clip[4]) const
{
    if (!ready || size <= 0)
        return;
    const stbtt_fontinfo* fi = info(fontInfo);
    const float scale = stbtt_ScaleForMappingEmToPixels(fi, static_cast<float>(size));
    const std::vector<uint32_t> codes = decodeUtf8(utf8);
    const int baselineY = static_cast<int>(std::lround(baseline));
    double penX = x;
    std::vector<unsigned char> glyph;
    for (size_t i = 0; i < codes.size(); ++i) {
        const int code = static_cast<int>(codes[i]);
        const double whole = std::floor(penX);
        // The baseline is rounded to a whole row while x stays fractional. A pen at 10.4 renders
        // the glyph shifted 0.4 within column 10.
        const float shift = static_cast<float>(penX - whole);
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        stbtt_GetCodepointBitmapBoxSubpixel(fi, code, scale, scale, shift, 0, &x0, &y0, &x1, &y1);
        const int w = x1 - x0;
        const int h = y1 - y0;
        // Glyphs with an empty box, such as a space, draw nothing but still advance the pen.
        if (w > 0 && h > 0) {
            glyph.assign(static_cast<size_t>(w) * h, 0);
            stbtt_MakeCodepointBitmapSubpixel(fi, glyph.data(), w, h, w, scale, scale, shift, 0, code);
            const int left = static_cast<int>(whole) + x0;
            const int top = baselineY + y0;
            for (int gy = 0; gy < h; ++gy) {
                const int py = top + gy;
                if (py < clip[1] || py >= clip[3])
                    continue;
                for (int gx = 0; gx < w; ++gx) {
                    const int px = left + gx;
                    if (px < clip[0] || px >= clip[2])
                        continue;
                    uint32_t coverage = glyph[static_cast<size_t>(gy) * w + gx];
                    if (!antialias)
                        coverage = coverage >= 128 ? 255 : 0;
                    if (coverage)
                        blendPixel(target.at(px, py), color, coverage);
                }
            }
        }
        int advance = 0, bearing = 0;
        stbtt_GetCodepointHMetrics(fi, code, &advance, &bearing);
        penX += advance * scale;
        if (i + 1 < codes.size())
            penX += stbtt_GetCodepointKernAdvance(fi, code, static_cast<int>(codes[i + 1])) * scale;
    }
}
