#include <cstdio>

#include "platform/system_services.h"

namespace platform {
namespace {

// No message box here: the message goes where a host's log usually is, errors marked as such.
class StderrMessageSink final : public MessageSink {
public:
    void showMessage(void*, const std::string& text, const std::string& caption, MessageIcon icon) override {
        const std::string line = caption + (icon == MessageIcon::Error ? " (error): " : ": ") + text + "\n";
        std::fwrite(line.data(), 1, line.size(), stderr);
    }
};

}  // namespace

MessageSink& systemMessageSink() {
    static StderrMessageSink sink;
    return sink;
}

}  // namespace platform
