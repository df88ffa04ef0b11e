// Opens a document or web address with the user's associated program.
#pragma once

#include <string>

namespace platform {

class ShellOpener {
public:
    virtual ~ShellOpener() = default;
    // Answers whether the program could be started.
    virtual bool open(const std::string& target) = 0;
};

}  // namespace platform
