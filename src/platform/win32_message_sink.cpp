#include <windows.h>

#include "platform/system_services.h"
#include "platform/win32_text.h"

namespace platform {
namespace {

class MessageBoxSink final : public MessageSink {
public:
    void showMessage(const std::string& text, const std::string& caption) override {
        const std::wstring wideText = toWide(text).value_or(std::wstring());
        const std::wstring wideCaption = toWide(caption).value_or(std::wstring());
        MessageBoxW(nullptr, wideText.c_str(), wideCaption.c_str(), MB_OK);
    }
};

}  // namespace

MessageSink& systemMessageSink() {
    static MessageBoxSink sink;
    return sink;
}

}  // namespace platform
