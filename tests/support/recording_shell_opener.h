// Stands in for the shell: records what it was asked to open, from which window, and answers
// with the code the test chose.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/shell_opener.h"

class RecordingShellOpener final : public platform::ShellOpener {
public:
    struct Request {
        void* owner;
        std::string target;
        bool operator==(const Request&) const = default;
    };

    int32_t open(void* ownerWindow, const std::string& target) override {
        asked.push_back({ownerWindow, target});
        return answer;
    }

    const std::vector<Request>& requests() const { return asked; }
    int32_t answer = platform::kShellOpened;

private:
    std::vector<Request> asked;
};
