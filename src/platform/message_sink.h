// Modal messages to the user (a message box on Windows).
#pragma once

#include <string>

namespace platform {

class MessageSink {
public:
    virtual ~MessageSink() = default;
    virtual void showMessage(const std::string& text, const std::string& caption) = 0;
};

}  // namespace platform
