// The TrueType face the kit draws all text with, linked into the binary.
#pragma once

#include <span>

std::span<const unsigned char> embeddedFontData();
