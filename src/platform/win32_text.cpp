/*
 * Converts between UTF-8 and UTF-16 with the Win32 converters, each asked twice: once for the
 * output length and once to fill a buffer of exactly that length.
 */
#include "platform/win32_text.h"

#include <windows.h>

#include <climits>

namespace platform {

std::optional<std::wstring> toWide(std::string_view text) {
    // Empty text answers at once, since a zero length would make the length query return 0, which
    // reads as failure below.
    if (text.empty()) return std::wstring();
    // The API counts in int, so longer text cannot be passed.
    if (text.size() > INT_MAX) return std::nullopt;
    const int length = static_cast<int>(text.size());
    const int wideLength = MultiByteToWideChar(CP_UTF8, 0, text.data(), length, nullptr, 0);
    if (wideLength <= 0) return std::nullopt;
    std::wstring wide(static_cast<size_t>(wideLength), L'\0');
    if (MultiByteToWideChar(CP_UTF8, 0, text.data(), length, wide.data(), wideLength) != wideLength) {
        return std::nullopt;
    }
    return wide;
}

std::string toUtf8(std::wstring_view text) {
    // Unlike toWide, failure answers the empty text, so an empty result cannot be told apart from
    // a failed conversion.
    if (text.empty() || text.size() > INT_MAX) return {};
    const int length = static_cast<int>(text.size());
    const int narrowLength = WideCharToMultiByte(CP_UTF8, 0, text.data(), length, nullptr, 0, nullptr, nullptr);
    if (narrowLength <= 0) return {};
    std::string narrow(static_cast<size_t>(narrowLength), '\0');
    if (WideCharToMultiByte(CP_UTF8, 0, text.data(), length, narrow.data(), narrowLength, nullptr, nullptr) !=
        narrowLength) {
        return {};
    }
    return narrow;
}

}  // namespace platform
