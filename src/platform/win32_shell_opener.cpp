#include <windows.h>
#include <shellapi.h>

#include "platform/system_services.h"
#include "platform/win32_text.h"

namespace platform {
namespace {

class Win32ShellOpener final : public ShellOpener {
public:
    int32_t open(void* ownerWindow, const std::string& target) override {
        // Nothing to open, or a text the API cannot take, is a file that cannot be found; the shell
        // is not asked (given an empty name it would open a folder of its own choosing).
        const auto wideTarget = toWide(target);
        if (!wideTarget || wideTarget->empty()) return kShellFileNotFound;
        const auto result = reinterpret_cast<INT_PTR>(ShellExecuteW(static_cast<HWND>(ownerWindow), L"open",
                                                                    wideTarget->c_str(), nullptr, nullptr, SW_SHOW));
        // Success is any value above 32 (an old module handle, possibly wide): one code stands for it.
        return result > kShellLastError ? kShellOpened : static_cast<int32_t>(result);
    }
};

}  // namespace

ShellOpener& systemShellOpener() {
    static Win32ShellOpener opener;
    return opener;
}

}  // namespace platform
