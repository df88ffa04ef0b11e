// Opens a document or web address with the user's associated program, the way the Windows shell
// does, and answers with the shell's result code so callers can tell the failures apart.
#pragma once

#include <cstdint>
#include <string>

namespace platform {

// Codes of the shell's "open": above kShellLastError the program started; the rest say why not.
inline constexpr int32_t kShellOutOfResources = 0;
inline constexpr int32_t kShellFileNotFound = 2;  // ERROR_FILE_NOT_FOUND
inline constexpr int32_t kShellNoAssociation = 31;  // SE_ERR_NOASSOC: no program opens this kind of file
inline constexpr int32_t kShellLastError = 32;
inline constexpr int32_t kShellOpened = 42;

class ShellOpener {
public:
    virtual ~ShellOpener() = default;
    // ownerWindow: the window any message of the shell belongs to (an HWND on Windows), or null.
    virtual int32_t open(void* ownerWindow, const std::string& target) = 0;
};

inline bool shellOpened(int32_t code)
{
    return code > kShellLastError;
}

}  // namespace platform
