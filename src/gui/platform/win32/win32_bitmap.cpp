/*
 * Copies a kit bitmap's pixels into a new top-down 32-bit DIB section, converting straight RGBA
 * into premultiplied BGRA.
 */
#include "win32_bitmap.h"

#include "gui/image/cbitmap.h"

HBITMAP createHBitmap(const CBitmap& bitmap)
{
    const PixelImage& image = bitmap.pixels();
    if (image.empty())
        return nullptr;
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = image.width;
    // A negative height makes the rows run top to bottom like the picture's, so the rows copy
    // across without flipping.
    info.bmiHeader.biHeight = -image.height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HBITMAP handle = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (!handle)
        return nullptr;
    // GDI wants BGRA with the colour already weighted by alpha.
    auto* out = static_cast<uint8_t*>(bits);
    for (size_t i = 0; i < image.rgba.size(); i += 4) {
        const uint32_t alpha = image.rgba[i + 3];
        // The premultiply truncates: red 200 at alpha 128 becomes 200*128/255 = 100.
        out[i] = static_cast<uint8_t>(image.rgba[i + 2] * alpha / 255);
        out[i + 1] = static_cast<uint8_t>(image.rgba[i + 1] * alpha / 255);
        out[i + 2] = static_cast<uint8_t>(image.rgba[i] * alpha / 255);
        out[i + 3] = static_cast<uint8_t>(alpha);
    }
    return handle;
}
