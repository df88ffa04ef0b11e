/*
 * Fills a whole picture with one colour and lays a colour over a single straight-alpha RGBA pixel,
 * weighted by a coverage value.
 */
#include "pixel_image.h"

void PixelImage::fill(const CColor& color)
{
    // Steps four bytes at a time, one pixel per pass in R, G, B, A order; an empty picture has no
    // bytes and is left as it is.
    for (size_t i = 0; i < rgba.size(); i += 4) {
        rgba[i] = color.red;
        rgba[i + 1] = color.green;
        rgba[i + 2] = color.blue;
        rgba[i + 3] = color.alpha;
    }
}

void blendPixel(uint8_t* pixel, const CColor& color, uint32_t coverage)
{
    // Integer arithmetic only, so every platform produces the same bytes.
    const uint32_t sa = (static_cast<uint32_t>(color.alpha) * coverage + 127) / 255;
    // The scaled alpha rounds to the nearest value: alpha 128 at coverage 255 gives
    // (32640+127)/255 = 128, while alpha 100 at coverage 1 gives 0, which leaves the pixel
    // untouched.
    if (sa == 0)
        return;
    // A fully opaque source replaces the pixel outright and skips the divisions.
    if (sa == 255) {
        pixel[0] = color.red;
        pixel[1] = color.green;
        pixel[2] = color.blue;
        pixel[3] = 255;
        return;
    }
    // Both weights keep alpha multiplied by 255, so each channel divides only once; for example,
    // sa 128 over an opaque pixel gives dstWeight 255*127 = 32385 and outAlpha255 32640+32385 =
    // 65025, so the result alpha is 255.
    const uint32_t dstWeight = pixel[3] * (255 - sa);  // destination alpha, scaled by 255
    const uint32_t outAlpha255 = sa * 255 + dstWeight;
    const uint8_t source[3] = {color.red, color.green, color.blue};
    // Each channel is the alpha-weighted average of source and destination, rounded by adding half
    // the divisor; outAlpha255 is never zero here because sa is at least 1.
    for (int c = 0; c < 3; ++c)
        pixel[c] = static_cast<uint8_t>((source[c] * sa * 255 + pixel[c] * dstWeight + outAlpha255 / 2) / outAlpha255);
    pixel[3] = static_cast<uint8_t>((outAlpha255 + 127) / 255);
}
