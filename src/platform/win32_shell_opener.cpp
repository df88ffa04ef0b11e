#include <windows.h>
#include <shellapi.h>

#include "platform/system_services.h"
#include "platform/win32_text.h"

namespace platform {
namespace {

class Win32ShellOpener final : public ShellOpener {
public:
    bool open(const std::string& target) override {
        const auto wideTarget = toWide(target);
        if (!wideTarget || wideTarget->empty()) return false;
        const HINSTANCE result =
            ShellExecuteW(nullptr, L"open", wideTarget->c_str(), nullptr, nullptr, SW_SHOWNORMAL);
        // Values above 32 mean success; the rest are error codes.
        return reinterpret_cast<INT_PTR>(result) > 32;
    }
};

}  // namespace

ShellOpener& systemShellOpener() {
    static Win32ShellOpener opener;
    return opener;
}

}  // namespace platform
