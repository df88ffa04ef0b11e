// Lays out and rasterizes UTF-8 text with the embedded face (stb_truetype). GUI thread only.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "ccolor.h"

struct PixelImage;
struct CRect;

class FontRasterizer {
public:
    static const FontRasterizer& instance();

    bool isReady() const { return ready; }
    // Advance width of the text in pixels at the given pixel size.
    double textWidth(std::string_view utf8, double size) const;
    double ascent(double size) const;
    double descent(double size) const;
    // Draws the text with its baseline at (x, baseline), clipped to clip (pixel bounds).
    void drawText(PixelImage& target, std::string_view utf8, double x, double baseline, double size,
                  const CColor& color, bool antialias, const int32_t clip[4]) const;

private:
    FontRasterizer();
    bool ready = false;
    std::vector<unsigned char> fontInfo;  // opaque stbtt_fontinfo storage
};

// Decodes UTF-8; malformed bytes become U+FFFD.
std::vector<uint32_t> decodeUtf8(std::string_view text);
