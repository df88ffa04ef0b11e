// Modal messages to the user (a message box on Windows).
#pragma once

#include <string>

namespace platform {

enum class MessageIcon { None, Error };

class MessageSink {
public:
    virtual ~MessageSink() = default;
    // ownerWindow: the window the message belongs to (an HWND on Windows), or null. The message
    // has one OK button.
    virtual void showMessage(void* ownerWindow, const std::string& text, const std::string& caption,
                             MessageIcon icon) = 0;
};

}  // namespace platform
