// Keeps every message the code under test would have shown the user.
#pragma once

#include <string>
#include <vector>

#include "platform/message_sink.h"

class RecordingMessageSink final : public platform::MessageSink {
public:
    struct Message {
        std::string text;
        std::string caption;
        bool operator==(const Message&) const = default;
    };

    void showMessage(const std::string& text, const std::string& caption) override {
        shown.push_back({text, caption});
    }

    const std::vector<Message>& messages() const { return shown; }

private:
    std::vector<Message> shown;
};
