#include <cstdio>

#include "platform/system_services.h"

namespace platform {
namespace {

// No message box here: the message goes where a host's log usually is.
class StderrMessageSink final : public MessageSink {
public:
    void showMessage(const std::string& text, const std::string& caption) override {
        const std::string line = caption + ": " + text + "\n";
        std::fwrite(line.data(), 1, line.size(), stderr);
    }
};

}  // namespace

MessageSink& systemMessageSink() {
    static StderrMessageSink sink;
    return sink;
}

}  // namespace platform
