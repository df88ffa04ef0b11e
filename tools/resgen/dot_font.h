// The display's own 5 x 7 dot-matrix font for the printable ASCII characters.
#pragma once

#include <array>
#include <cstdint>

using DotGlyph = std::array<uint8_t, 7>;  // rows top to bottom, bit 4 = leftmost column

// Codes 32..126; any other code gives the filled box.
DotGlyph dotGlyph(int code);
bool dotGlyphPixel(const DotGlyph& glyph, int column, int row);
