/*
 * Shows a message as a modal Windows message box with one OK button, converting the UTF-8 text and
 * caption to UTF-16 first.
 */
#include <windows.h>

#include "platform/system_services.h"
#include "platform/win32_text.h"

namespace platform {
namespace {

class MessageBoxSink final : public MessageSink {
public:
    void showMessage(void* ownerWindow, const std::string& text, const std::string& caption,
                     MessageIcon icon) override {
        // Text that cannot be converted shows as empty rather than dropping the message.
        const std::wstring wideText = toWide(text).value_or(std::wstring());
        const std::wstring wideCaption = toWide(caption).value_or(std::wstring());
        const UINT style = icon == MessageIcon::Error ? MB_OK | MB_ICONERROR : MB_OK;
        // The call blocks until the user presses OK; its answer is ignored since there is only one
        // button.
        MessageBoxW(static_cast<HWND>(ownerWindow), wideText.c_str(), wideCaption.c_str(), style);
    }
};

}  // namespace

MessageSink& systemMessageSink() {
    static MessageBoxSink sink;
    return sink;
}

}  // namespace platform
