// UTF-8 <-> UTF-16 for the wide Windows API.
#pragma once

#include <string>
#include <string_view>

namespace zeqhost {

std::wstring widenUtf8(std::string_view text);
std::string narrowToUtf8(std::wstring_view text);

}  // namespace zeqhost
