// Our UTF-8 text to and from the UTF-16 the Windows API takes. Invalid sequences become U+FFFD
// both ways; nothing only for text too long for the API.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

std::optional<std::wstring> toWide(std::string_view text);
std::string toUtf8(std::wstring_view text);

}  // namespace platform
