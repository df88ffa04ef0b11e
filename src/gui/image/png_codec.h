// PNG files to pictures and back.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "pixel_image.h"

// An empty picture when the bytes are no readable image.
PixelImage decodePng(std::span<const unsigned char> bytes);
std::vector<unsigned char> encodePng(const PixelImage& image);
bool writePngFile(const std::string& path, const PixelImage& image);
PixelImage readPngFile(const std::string& path);
