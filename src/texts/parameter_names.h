// Short name and unit label of each host parameter, as the host asks for them by index.
#pragma once

#include <cstdint>
#include <string_view>

// Longest name is 9 characters ("LinkPanFB"), longest label 3.
inline constexpr int kParameterNameBufferSize = 10;
inline constexpr int kParameterLabelBufferSize = 4;

// Write the zero-terminated text into a buffer of at least the size above; any index outside
// 0..215 gets the empty text.
void copyParameterName(int32_t index, char* text);
void copyParameterLabel(int32_t index, char* text);

std::string_view parameterName(int32_t index);
std::string_view parameterLabel(int32_t index);
