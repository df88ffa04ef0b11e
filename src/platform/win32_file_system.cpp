/*
 * Windows versions of the file helpers: each converts its UTF-8 arguments to UTF-16 and calls the
 * wide C runtime or Win32 function, so paths outside the current code page work.
 */
#include <windows.h>

#include <cstdlib>
#include <memory>
#include <wchar.h>

#include "platform/file_system.h"
#include "platform/win32_text.h"

namespace platform {

std::FILE* openFile(const std::string& path, const char* mode) {
    const auto widePath = toWide(path);
    const auto wideMode = toWide(mode);
    // A path or mode that cannot be converted reads as a failed open.
    return widePath && wideMode ? _wfopen(widePath->c_str(), wideMode->c_str()) : nullptr;
}

bool replaceFile(const std::string& source, const std::string& target) {
    const auto wideSource = toWide(source);
    const auto wideTarget = toWide(target);
    return wideSource && wideTarget &&
           MoveFileExW(wideSource->c_str(), wideTarget->c_str(), MOVEFILE_REPLACE_EXISTING) != 0;
}

bool removeFile(const std::string& path) {
    const auto widePath = toWide(path);
    return widePath && _wremove(widePath->c_str()) == 0;
}

std::string currentDirectory() {
    // _wgetcwd allocates a buffer of the right size when given none.
    const std::unique_ptr<wchar_t, decltype(&std::free)> folder(_wgetcwd(nullptr, 0), &std::free);
    // The wide folder is converted back to UTF-8; a failed call answers the empty text.
    return folder ? toUtf8(folder.get()) : std::string();
}

}  // namespace platform
