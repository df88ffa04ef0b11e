// A 32-bit RGBA picture (straight alpha, rows top to bottom): what the renderer draws into and
// what bitmaps hold.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "ccolor.h"

struct PixelImage {
    int32_t width = 0;
    int32_t height = 0;
    std::vector<uint8_t> rgba;

    PixelImage() = default;
    // Starts fully transparent.
    PixelImage(int32_t w, int32_t h) : width(w), height(h), rgba(static_cast<size_t>(w) * h * 4, 0) {}

    bool empty() const { return width <= 0 || height <= 0; }
    bool contains(int32_t x, int32_t y) const { return x >= 0 && y >= 0 && x < width && y < height; }
    uint8_t* at(int32_t x, int32_t y) { return rgba.data() + (static_cast<size_t>(y) * width + x) * 4; }
    const uint8_t* at(int32_t x, int32_t y) const { return rgba.data() + (static_cast<size_t>(y) * width + x) * 4; }
    CColor pixel(int32_t x, int32_t y) const
    {
        const uint8_t* p = at(x, y);
        return {p[0], p[1], p[2], p[3]};
    }
    void fill(const CColor& color);

    bool operator==(const PixelImage&) const = default;
};

// Lays a colour over a pixel, its alpha scaled by coverage (0..255): "source over".
void blendPixel(uint8_t* pixel, const CColor& color, uint32_t coverage);
