// Keeps every message the code under test would have shown the user, with its owner window.
#pragma once

#include <string>
#include <vector>

#include "platform/message_sink.h"

class RecordingMessageSink final : public platform::MessageSink {
public:
    struct Message {
        void* owner;
        std::string text;
        std::string caption;
        platform::MessageIcon icon;
        bool operator==(const Message&) const = default;
    };

    void showMessage(void* ownerWindow, const std::string& text, const std::string& caption,
                     platform::MessageIcon icon) override {
        shown.push_back({ownerWindow, text, caption, icon});
    }

    const std::vector<Message>& messages() const { return shown; }

private:
    std::vector<Message> shown;
};
